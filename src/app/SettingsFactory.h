#pragma once
#include <filesystem>
#include <memory>

#include "engine/platform/SettingsStore.h"

namespace velmora::app {

// The one place the executable chooses its settings store. Null when none can be opened.
std::unique_ptr<engine::SettingsStore> openSettingsStore(const std::filesystem::path& dataDir);

}  // namespace velmora::app
