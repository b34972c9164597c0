#include "engine/data/BoundedFile.h"

#include <fstream>
#include <system_error>

#include "engine/data/AssetError.h"

namespace engine {

namespace fs = std::filesystem;

std::string readBoundedFile(const fs::path& file, std::size_t maxBytes) {
    const std::string name = file.string();
    std::error_code ec;
    // Asked before opening: opening a pipe blocks until someone writes to it.
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) throw AssetError(name, "", "cannot open the file (it does not exist)");
    if (fs::is_directory(status)) throw AssetError(name, "", "is a folder, not a file");
    if (!fs::is_regular_file(status)) throw AssetError(name, "", "not a regular file (a device, pipe or socket)");

    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(name, "", "cannot open the file");
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    const std::uintmax_t size = fs::file_size(file, ec);
    if (!ec && size > maxBytes) throw AssetError(name, "", tooLarge);

    // Read in pieces up to one byte past the bound: the file may have grown since it was measured,
    // and a small file then costs no more than its size.
    std::string text;
    char piece[16 * 1024];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        text.append(piece, static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxBytes) throw AssetError(name, "", tooLarge);
    }
    if (in.bad()) throw AssetError(name, "", "cannot read the file");
    return text;
}

}  // namespace engine
