#pragma once
#include <string>

// One typed variable of the remote-configuration store, filled from the fetched key of exactly
// its name.
struct RemoteConfigVariable {
    enum class FetchVariableType { INT = 0, TEXT = 1, BOOL = 2, JASON = 3 };

    std::string variableName;
    bool isSynced = false;  // a fetched value was stored
    FetchVariableType fetchVariableType = FetchVariableType::INT;
    int fetchVariableInt = 0;
    bool fetchVariableBoal = false;
    std::string fetchVariableString;
    std::string fetchVariableJson;
};
