#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// No data or input file of the game comes near this; a larger one is a mistake or an attack, and
// reading it whole could take the machine's memory.
inline constexpr std::size_t kMaxDataFileBytes = 4u * 1024u * 1024u;

// The whole text of a regular file of at most `maxBytes`. Anything else (missing, a folder, a
// device such as /dev/zero that reads forever, a pipe that blocks, too large, unreadable) throws
// AssetError naming the file and the reason.
std::string readBoundedFile(const std::filesystem::path& file, std::size_t maxBytes = kMaxDataFileBytes);

}  // namespace engine
