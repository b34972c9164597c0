#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::app {

// $XDG_DATA_HOME/velmora, else ~/.local/share/velmora, else ./velmora-data.
std::filesystem::path defaultDataFolder();

// The files the game keeps in its data folder.
std::filesystem::path settingsStoreFile(const std::filesystem::path& dataDir);
std::filesystem::path logFilePath(const std::filesystem::path& dataDir);
std::filesystem::path lockFilePath(const std::filesystem::path& dataDir);
// Why the game cannot keep the player's progress in `dataDir` (a read-only or full disk, no
// permission), found by writing and syncing a small file there; empty when it can. Asked at
// start-up: the game refuses to start rather than play on without saving.
std::string dataFolderWriteError(const std::filesystem::path& dataDir);
// Every file above with the store's companions: what an output file must never overwrite.
std::vector<std::filesystem::path> keptFiles(const std::filesystem::path& dataDir);

}  // namespace velmora::app
