/*
 * Simulates remote configuration in two stages: fetchAsync puts the profile's values into
 * fetched_, and activateAsync copies them into active_, the set callers read. Both return at once
 * and finish through SdkDelivery, where state is updated first, then journaled, then reported to
 * the caller's callback. A fetch alone therefore never alters the active values, and info()
 * already describes the finished fetch when the callback runs.
 */
#include "sdk/remoteconfig/RemoteConfigSdk.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/WallClock.h"
#include "sdk/common/SdkDelivery.h"
#include "sdk/common/SdkJournal.h"

namespace sdk {

namespace {

constexpr const char* kSdk = RemoteConfigSdk::kJournalName;
using Outcome = RemoteConfigProfile::Outcome;

std::unique_ptr<RemoteConfigSdk>& slot() {
    static std::unique_ptr<RemoteConfigSdk> sdk;
    return sdk;
}

const char* taskName(RemoteConfigSdk::TaskStatus status) {
    switch (status) {
        case RemoteConfigSdk::TaskStatus::Completed: return "Completed";
        case RemoteConfigSdk::TaskStatus::Faulted: return "Faulted";
        case RemoteConfigSdk::TaskStatus::Canceled: return "Canceled";
    }
    return "";
}

const char* lastFetchName(RemoteConfigSdk::LastFetchStatus status) {
    switch (status) {
        case RemoteConfigSdk::LastFetchStatus::Success: return "Success";
        case RemoteConfigSdk::LastFetchStatus::Failure: return "Failure";
        case RemoteConfigSdk::LastFetchStatus::Pending: return "Pending";
    }
    return "";
}

const char* reasonName(RemoteConfigSdk::FailureReason reason) {
    switch (reason) {
        case RemoteConfigSdk::FailureReason::Unknown: return "Unknown";
        case RemoteConfigSdk::FailureReason::Error: return "Error";
        case RemoteConfigSdk::FailureReason::Throttled: return "Throttled";
    }
    return "";
}

// Without a current Runtime there is no clock, so the time stays empty and the fetch still
// completes.
std::string wallClockIn(double seconds) {
    if (!engine::Runtime::hasCurrent()) return {};
    const engine::WallClock& clock = engine::Runtime::current().app().clock();
    return engine::WallClock::format(engine::WallClock::plusSeconds(clock.utcNow(), seconds), clock.utcOffset());
}

}  // namespace

RemoteConfigSdk& RemoteConfigSdk::get() {
    // The constructor is private, so std::make_unique could not reach it; the member function
    // calls new itself.
    if (!slot()) slot().reset(new RemoteConfigSdk());
    return *slot();
}

void RemoteConfigSdk::reset() { slot().reset(); }

namespace {
const engine::ProcessState::Registration kProcessState("sdk::RemoteConfigSdk", &sdk::RemoteConfigSdk::reset);
}  // namespace

// The outcome is chosen at the call, but the values and throttle time are read from the profile on
// delivery, so profile changes in between take effect. The cache expiration is only journaled. An
// empty done would throw when invoked.
void RemoteConfigSdk::fetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done) {
    const int attempt = ++fetches_;
    SdkJournal::call(
        kSdk, "FetchAsync",
        {{"attempt", attempt}, {"cacheExpiration", cacheExpirationSeconds}, {"values", profile_.valuesFile}});
    const auto index = static_cast<std::size_t>(attempt - 1);
    // Attempts count from 1 and outcomes from 0: with two scripted outcomes, attempt 3 gives index
    // 2, past the end, and succeeds.
    const Outcome outcome = index < profile_.fetches.size() ? profile_.fetches[index] : Outcome::Success;
    SdkDelivery::later(profile_.fetchSeconds, life_, [this, outcome, done = std::move(done)] {
        TaskStatus task = TaskStatus::Faulted;
        switch (outcome) {
            case Outcome::Success:
                task = TaskStatus::Completed;
                // Replaces the whole record, which also clears an earlier failure reason and
                // throttle end; the other outcomes change single fields and so keep the last
                // successful fetch time.
                info_ = {LastFetchStatus::Success, FailureReason::Unknown, wallClockIn(0.0), {}};
                fetched_ = profile_.values;
                hasFetched_ = true;
                break;
            case Outcome::Pending:
                // The task completes although no values arrived: fetched_ stays as it was, and a
                // reason left by an earlier failure remains in the record.
                task = TaskStatus::Completed;
                info_.lastFetchStatus = LastFetchStatus::Pending;
                break;
            case Outcome::Throttled:
                // The task keeps its initial Faulted state here.
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FailureReason::Throttled;
                info_.throttledEndTime = wallClockIn(profile_.throttleSeconds);
                break;
            case Outcome::Error:
            case Outcome::Canceled:
                task = outcome == Outcome::Canceled ? TaskStatus::Canceled : TaskStatus::Faulted;
                info_.lastFetchStatus = LastFetchStatus::Failure;
                info_.lastFetchFailureReason = FailureReason::Error;
                break;
        }
        std::vector<engine::TraceField> fields{{"task", taskName(task)},
                                               {"lastFetchStatus", lastFetchName(info_.lastFetchStatus)}};
        if (info_.lastFetchStatus == LastFetchStatus::Failure)
            fields.emplace_back("reason", reasonName(info_.lastFetchFailureReason));
        // The status is checked too because a Pending outcome after a throttled one still carries
        // the old Throttled reason.
        if (info_.lastFetchFailureReason == FailureReason::Throttled &&
            info_.lastFetchStatus == LastFetchStatus::Failure)
            fields.emplace_back("throttledUntil", info_.throttledEndTime);
        SdkJournal::callback(kSdk, "FetchCompleted", std::move(fields));
        done(task);
    });
}

void RemoteConfigSdk::activateAsync(std::function<void(bool)> done) {
    SdkJournal::call(kSdk, "ActivateAsync");
    SdkDelivery::later(profile_.activateSeconds, life_, [this, done = std::move(done)] {
        // Must be compared before the assignment below. The sets are ordered vectors, so the same
        // pairs in another order count as a change. hasFetched_ tells "never fetched" from
        // "fetched an empty set", which does replace the active values. Activating again without a
        // new fetch gives false.
        const bool changed = hasFetched_ && fetched_ != active_;
        if (hasFetched_) active_ = fetched_;
        std::string keys;
        for (const auto& [key, value] : active_) keys += (keys.empty() ? "" : ",") + key;
        SdkJournal::callback(kSdk, "Activated", {{"changed", changed}, {"keys", keys}});
        done(changed);
    });
}

}  // namespace sdk
