#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sdk/remoteconfig/RemoteConfigValue.h"

namespace engine {
class JsonReader;
}

namespace sdk {

// How the mediation stand-in behaves. The code defaults are the shipped default profile's values
// (assets/sdk/profile.json); every duration is in real seconds.
struct MediationProfile {
    // One full-screen format: whether loads fill, how long they take, and the ad on screen.
    struct FullScreen {
        bool fill = true;
        double loadSeconds = 1.0;
        bool showFails = false;
        double adSeconds = 5.0;  // the countdown; a rewarded video earns its reward at its end
        // Headless, the card closes by itself this long after it opened: before adSeconds is an
        // early close (no reward).
        double closeAfterSeconds = 5.5;

        // The fields present in `r` over `defaults`; throws AssetError as the profile does.
        static FullScreen read(const engine::JsonReader& r, FullScreen defaults);
    };

    std::string version = "7.9.0-standin";
    bool initSucceeds = true;
    double initSeconds = 0.5;
    std::string initError = "initialisation refused by the SDK profile";
    // Banners: whether loads fill and how long they take.
    struct Banner {
        bool fill = true;
        double loadSeconds = 1.0;
    };

    FullScreen interstitial;
    FullScreen rewarded{true, 2.0, false, 5.0, 5.5};
    Banner banner;
    double rewardedRetrySeconds = 10.0;  // the SDK's own reload after a rewarded video found no fill
    // Whether the "rewarded" notice comes while the video plays (false) or only after its close.
    bool rewardAfterClose = false;
    bool impressionData = true;
    double impressionRevenue = 0.0015;  // per impression, in the profile's currency
};

// How the analytics stand-in answers its dependency check (every start-up attempt asks once).
struct AnalyticsProfile {
    double checkSeconds = 0.3;
    int unavailableChecks = 0;  // the first this many checks answer "unavailable"
    int throwingChecks = 0;     // the first this many checks fail at the call, before any answer
};

// How the second analytics stand-in starts and what its remote configuration holds.
struct SecondAnalyticsProfile {
    bool initialises = true;
    double initSeconds = 0.5;                         // from the initialise call to its library being ready
    double remoteConfigSeconds = 0.5;                 // from a remote-configuration load to its "updated" notice
    std::map<std::string, std::string> remoteValues;  // key → the value's text, as the service keeps it
};

// How the remote-configuration stand-in answers fetches and activations, and what it serves.
struct RemoteConfigProfile {
    // What one fetch comes to: its task's end and the service's record of that fetch.
    enum class Outcome { Success, Error, Throttled, Pending, Canceled };

    double fetchSeconds = 0.5;
    double activateSeconds = 0.1;
    // The n-th fetch of the process takes the n-th outcome; fetches past the list succeed.
    std::vector<Outcome> fetches;
    double throttleSeconds = 60.0;  // a throttled fetch names this much later as the throttle's end
    // Read from the section's "valuesFile" (relative to the profile) or from the shipped default.
    RemoteConfigValues values;
    std::string valuesFile;  // where `values` came from, for the journal ("" when scripted)
};

// The push-messaging stand-in: the registration token it hands out once something listens, and
// the messages it delivers afterwards.
struct PushProfile {
    struct Message {
        std::string from;           // the sender id ("" is a message without a sender)
        double afterSeconds = 5.0;  // real seconds after the registration started
        std::vector<std::pair<std::string, std::string>> data;
    };
    std::string token = "standin-push-token-0000000000000000";
    double tokenSeconds = 1.0;
    std::vector<Message> messages;
};

// The profile of every SDK stand-in: a JSON object with one section per SDK ("mediation",
// "analytics", "secondAnalytics", "remoteConfig", "push"); absent sections and fields keep their
// defaults.
struct SdkProfile {
    MediationProfile mediation;
    AnalyticsProfile analytics;
    SecondAnalyticsProfile secondAnalytics;
    RemoteConfigProfile remoteConfig;
    PushProfile push;

    // Throws AssetError naming the file, the field and the reason.
    static SdkProfile load(const std::filesystem::path& file);
    static SdkProfile parse(const std::string& text, const std::string& name);
    static std::filesystem::path defaultFile();
};

}  // namespace sdk
