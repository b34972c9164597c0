#include "app/DataFolder.h"

#include <cstdlib>

namespace velmora::app {

std::filesystem::path defaultDataFolder() {
    // The base directory rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "velmora";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "velmora";
    return std::filesystem::path("velmora-data");
}

}  // namespace velmora::app
