/*
 * Matches fetched keys to items by substring and writes each value into the field of the item's
 * type. bind() finds the matches and fill() converts; a conversion error travels back to bind(),
 * where it costs that one fill. After a good fill the trace entry goes out first, then the item's
 * event.
 */
#include "services/remoteconfig/RemoteDataBinding.h"

#include <exception>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "services/remoteconfig/RemoteNumber.h"

namespace {

void fill(FirebaseRemoteData& item, const sdk::RemoteConfigValue& value) {
    using Type = FirebaseRemoteData::DataType;
    switch (item.type) {
        case Type::NUMBER:
            // The current number is the fallback, so NaN leaves it unchanged.
            item.DefaultValue_Number = RemoteNumber::toInt(value.doubleValue(), item.DefaultValue_Number);
            break;
        case Type::STRING: item.DefaultValue_String = value.stringValue(); break;
        case Type::BOOLEAN: item.DefaultValue_Boolean = value.booleanValue(); break;
        case Type::JSON: item.DefaultValue_Json = value.stringValue(); break;
    }
}

}  // namespace

int RemoteDataBinding::bind(std::vector<FirebaseRemoteData>& items, const sdk::RemoteConfigValues& values) {
    int fills = 0;
    for (const auto& [key, value] : values) {
        // An empty key lies inside every name and would overwrite them all.
        if (key.empty()) continue;
        for (FirebaseRemoteData& item : items) {
            // Key "ad" fills an item named "ad_delay", but key "ad_delay" does not fill "ad".
            if (item.name.find(key) == std::string::npos) continue;
            try {
                fill(item, value);
            } catch (const std::exception& e) {
                engine::Log::error("Remote value " + key + " not bound to " + item.name + ": " + e.what());
                continue;
            }
            ++fills;
            if (engine::Runtime::hasCurrent())
                engine::Runtime::current().emit("onFetched", {{"item", item.name}, {"key", key}});
            item.onFetched.raise(item);
        }
    }
    return fills;
}
