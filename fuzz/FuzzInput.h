#pragma once
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/data/AssetError.h"

// What every fuzz target shares: the input as text or as a file on disk, and the one outcome a bad
// input may have besides loading. Any other exception escapes to libFuzzer, which reports it as a
// crash, so an error that is not an AssetError naming its file fails the run.
namespace fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder of this process's own under the temporary folder, made once; parallel jobs get their own.
inline const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        const auto f = std::filesystem::temp_directory_path() / ("velmora-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

// Writes the input to `name` in the scratch folder, for the loaders that read only files.
inline std::filesystem::path file(const std::uint8_t* data, std::size_t size, const std::string& name) {
    const auto path = scratchFolder() / name;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, out) != size) std::abort();
    std::fclose(out);
    return path;
}

// Runs `load`; a rejected input must say which file it was and why.
template <class Load>
void expectLoadOrAssetError(const std::string& name, Load load) {
    try {
        load();
    } catch (const engine::AssetError& e) {
        if (e.file() != name || e.reason().empty()) {
            std::fprintf(stderr, "an AssetError that does not name the file %s: %s\n", name.c_str(), e.what());
            std::abort();
        }
    }
}

// Aborts with `what` when `ok` is false: a loaded value outside what the loader promises.
inline void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "loaded but wrong: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzz
