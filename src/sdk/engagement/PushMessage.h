#pragma once
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// One incoming push message as the push-messaging service hands it to its listeners.
struct PushMessage {
    std::string From;  // the sender id; may be empty
    std::string MessageId;
    std::vector<std::pair<std::string, std::string>> Data;
};

}  // namespace sdk
