#pragma once
#include <string>

namespace velmora {

// Names of the figures a write group of the player's data notes for the trace, from which the kill
// run checks a store as a whole: coins = start + credits - spends, every item bought or won is
// owned, every key spent paid one prize.
struct MoveFigures {
    static inline const std::string credit = "credit";            // coins added
    static inline const std::string spend = "spend";              // coins paid
    static inline const std::string owned = "owned";              // the key of an item the move made owned
    static inline const std::string keysSpent = "keysSpent";      // chest keys used
    static inline const std::string prizes = "prizes";            // prizes paid for them
    static inline const std::string keysGranted = "keysGranted";  // chest keys given (a refill)
};

}  // namespace velmora
