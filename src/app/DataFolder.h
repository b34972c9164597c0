#pragma once
#include <filesystem>

namespace velmora::app {

// $XDG_DATA_HOME/velmora, else ~/.local/share/velmora, else ./velmora-data.
std::filesystem::path defaultDataFolder();

}  // namespace velmora::app
