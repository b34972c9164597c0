#pragma once
#include <filesystem>

namespace engine {

// The folder the game's data files are read from: `assets/` beside the executable when it is there (an
// installed game), else the source tree's `assets/` the build was configured with (a build tree, tests, tools).
// Found once, on first use.
const std::filesystem::path& assetFolder();

// The same choice made for a given executable path; empty `executable` means "not known".
std::filesystem::path assetFolderFor(const std::filesystem::path& executable, const std::filesystem::path& fallback);

}  // namespace engine
