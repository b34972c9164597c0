#pragma once
#include <filesystem>

#include "sdk/remoteconfig/RemoteConfigValue.h"

namespace sdk {

// The values the remote-configuration stand-in serves: a JSON object of key → value, kept in the
// file's order. A string is served as it is, a number or boolean in its JSON spelling, an object
// or array as its compact JSON text, null as "".
class RemoteConfigValuesFile {
  public:
    // Throws AssetError naming the file and the reason.
    static RemoteConfigValues load(const std::filesystem::path& file);
    static RemoteConfigValues parse(const std::string& text, const std::string& name);
    static std::filesystem::path defaultFile();
};

}  // namespace sdk
