#pragma once
#include <string>

// Whether the app's tracking prompt was shown, kept in the settings store. Nothing calls it yet:
// the prompt belongs to a platform the game does not ship on.
class GoogleAppTrackingConstants {
  public:
    static inline const std::string appTrackingKey = "GoogleAppTracking";

    // Stores the value (1: shown) and saves the store.
    static void setAppTracking(int value);
    // The stored value (default 0) is 1.
    static bool hasShownGpAppTrackiing();
};
