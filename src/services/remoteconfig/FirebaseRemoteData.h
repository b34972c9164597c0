#pragma once
#include <string>

#include "engine/core/Event.h"

// One named item of the analytics hub's remote values. Every fetched key found inside `name`
// fills the value field of the item's type; the fields hold the scene's values until then.
struct FirebaseRemoteData {
    enum class DataType { NUMBER = 0, STRING = 1, BOOLEAN = 2, JSON = 3 };
    using RemoteEvent = engine::Event<const FirebaseRemoteData&>;

    std::string name;
    DataType type = DataType::NUMBER;
    int DefaultValue_Number = 0;
    std::string DefaultValue_String;
    bool DefaultValue_Boolean = false;
    std::string DefaultValue_Json;  // the JSON text as fetched
    // Raised with the item after each fill.
    RemoteEvent onFetched;
};
