/*
 * Turns a JSON object into an ordered list of remote values; load reads the file and passes its
 * path to parse as the name used in errors.
 */
#include "sdk/remoteconfig/RemoteConfigValuesFile.h"

#include <nlohmann/json.hpp>

#include "engine/data/AssetError.h"
#include "engine/data/AssetFolder.h"
#include "engine/data/BoundedFile.h"

namespace sdk {

RemoteConfigValues RemoteConfigValuesFile::load(const std::filesystem::path& file) {
    // A profile may name any path: a pipe would block the start-up for good, a device read forever.
    return parse(engine::readBoundedFile(file), file.string());
}

RemoteConfigValues RemoteConfigValuesFile::parse(const std::string& text, const std::string& name) {
    // The ordered variant keeps the file's key order. The flags turn parse exceptions off, so bad
    // input comes back as a discarded value, and allow comments in the JSON.
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false, true);
    if (doc.is_discarded()) throw engine::AssetError(name, "", "is not valid JSON");
    if (!doc.is_object()) throw engine::AssetError(name, "", "expected an object of remote values");
    RemoteConfigValues values;
    for (const auto& [key, value] : doc.items()) {
        if (key.rfind('_', 0) == 0) continue;  // "_comment" and the like
        // dump() would put quotes around a string, so strings are taken directly; a number such as
        // 2.50 is dumped as 2.5.
        if (value.is_string())
            values.emplace_back(key, RemoteConfigValue(value.get<std::string>()));
        else
            values.emplace_back(key, RemoteConfigValue(value.is_null() ? std::string() : value.dump()));
    }
    return values;
}

std::filesystem::path RemoteConfigValuesFile::defaultFile() { return engine::assetFolder() / "remote-values.json"; }

}  // namespace sdk
