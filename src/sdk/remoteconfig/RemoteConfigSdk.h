#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "sdk/common/SdkProfile.h"
#include "sdk/remoteconfig/RemoteConfigValue.h"

namespace sdk {

// In-process stand-in of the remote-configuration service that comes with the analytics service:
// an asynchronous fetch (its task's end, then the record of the last fetch), an asynchronous
// activation that makes the fetched values the active ones, and the active values in the server's
// order. What the server answers and serves is the profile's. Every call and answer is journaled
// under "remoteConfig". Process-wide; reset() starts a fresh process.
class RemoteConfigSdk {
  public:
    static constexpr const char* kJournalName = "remoteConfig";

    enum class TaskStatus { Completed, Faulted, Canceled };
    enum class LastFetchStatus { Success, Failure, Pending };
    enum class FailureReason { Unknown, Error, Throttled };

    // The service's record of the last fetch.
    struct FetchInfo {
        LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
        FailureReason lastFetchFailureReason = FailureReason::Unknown;
        std::string fetchTime;         // ISO-8601 wall clock of the last successful fetch ("" before one)
        std::string throttledEndTime;  // when a throttled fetch may be tried again
    };

    static RemoteConfigSdk& get();
    static void reset();

    void setProfile(RemoteConfigProfile profile) { profile_ = std::move(profile); }
    RemoteConfigProfile& profile() { return profile_; }

    // Answers on the main thread after the profile's fetch time.
    void fetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done);
    const FetchInfo& info() const { return info_; }
    // The fetched values become the active ones; answers whether anything changed.
    void activateAsync(std::function<void(bool changed)> done);
    const RemoteConfigValues& allValues() const { return active_; }

    int fetches() const { return fetches_; }

  private:
    RemoteConfigSdk() = default;

    RemoteConfigProfile profile_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    FetchInfo info_;
    RemoteConfigValues fetched_, active_;
    bool hasFetched_ = false;
    int fetches_ = 0;
};

}  // namespace sdk
