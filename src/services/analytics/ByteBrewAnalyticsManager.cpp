/*
 * Counts launches in the settings store and reports day, foreground, ad, progression and
 * first-launch events to the second analytics service. The first copy to wake claims the shared
 * handle, raises the launch count and, if its scene setting asks for it, initialises the service;
 * a later copy destroys its entity before doing any of that. Once started, the claiming copy waits
 * in a routine and then reports the day count. Events go through one send step, which drops them
 * while the service is not initialised and logs a standard exception instead of passing it on.
 */
#include "services/analytics/ByteBrewAnalyticsManager.h"

#include <cmath>
#include <exception>

#include "engine/core/NamedOps.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"

namespace {

using engine::Log;
using sdk::SecondAnalyticsSdk;

SecondAnalyticsSdk& service() { return SecondAnalyticsSdk::get(); }

constexpr double kSecondsPerDay = 86400.0;

}  // namespace

const engine::OpTable* ByteBrewAnalyticsManager::operations() const {
    // Built on the first call and shared by all copies, so the returned pointer stays valid for
    // the process.
    static const engine::OpTable table = engine::OpTable::of<ByteBrewAnalyticsManager>({
        {"daysAnalysis", &ByteBrewAnalyticsManager::daysAnalysis},
        {"firstJourneyAnalytics", &ByteBrewAnalyticsManager::firstJourneyAnalytics},
    });
    return &table;
}

void ByteBrewAnalyticsManager::onWake() {
    if (ByteBrewAnalyticsManager* live = instance.get(); live && live != this) {
        runtime().destroy(entity());
        return;
    }
    instance = this;
    engine::SettingsStore& store = runtime().settings();
    // Raised once per claimed launch, before later code reads it: the first launch stores 1, the
    // second 2. Saved at once so that the launch counts even if the process ends early.
    store.setInt(LaunchCountKey, store.getInt(LaunchCountKey, 0) + 1);
    store.save();
    if (shouldDoInitilization) service().initialize();
    if (dontDestroyOnLoad) runtime().markPersistent(entity());
}

void ByteBrewAnalyticsManager::onEnable() {
    subscriptions().add(runtime().onApplicationPause, this, &ByteBrewAnalyticsManager::OnApplicationPause);
}

void ByteBrewAnalyticsManager::onStart() {
    if (instance.get() == this) startRoutine(sendDaysLater());
}

void ByteBrewAnalyticsManager::onDestroy() {
    // A duplicate destroyed by onWake also comes through here; the check keeps it from clearing
    // the live copy's handle.
    if (instance.get() == this) instance.reset();
}

engine::Routine ByteBrewAnalyticsManager::sendDaysLater() {
    co_await engine::waitSeconds(kDaysDelaySeconds);
    // The setting is read after the wait, so a change made during those seconds still decides
    // whether the event goes out.
    if (shouldSendDaysAnalysis) daysAnalysis();
}

// A count of 1 is the first launch. A count that was never written reads as 0 and also passes as
// the first session.
bool ByteBrewAnalyticsManager::isFirstSession() const { return runtime().settings().getInt(LaunchCountKey, 0) < 2; }

// The first open is kept as a UTC instant in ISO-8601, so a change of time zone or of daylight
// saving between launches cannot shift it; a stored text that does not read back (an older or a
// damaged one) is replaced by now, and a clock set back never makes the count negative.
void ByteBrewAnalyticsManager::daysAnalysis() {
    engine::SettingsStore& store = runtime().settings();
    const engine::WallClock::Instant now = runtime().app().clock().utcNow();
    const std::optional<std::string> stored = store.findString(FirstOpenKey);
    const auto first = stored ? engine::WallClock::parse(*stored) : std::nullopt;
    if (first) {
        // Whole 24-hour periods are counted, not calendar dates: 47 hours are 169,200 s, which
        // gives 1.96 and floors to 1, sent as "Day1".
        const double days = std::floor(engine::WallClock::secondsBetween(first->utc, now) / kSecondsPerDay);
        store.setInt(DayCountKey, days > 0.0 ? static_cast<int>(days) : 0);
    } else {
        if (stored) Log::warning("First open date \"" + *stored + "\" is unreadable; counting from now");
        store.setString(FirstOpenKey, engine::WallClock::format(now));
        // A fresh start date makes this day zero, so the event below carries "Day0".
        store.setInt(DayCountKey, 0);
    }
    const std::string day = "Day" + std::to_string(store.getInt(DayCountKey, 0));
    send("Days", [&] { service().newCustomEvent("Days", {{"value", day}}); });
}

void ByteBrewAnalyticsManager::OnApplicationPause(bool paused) {
    // Only the return to the foreground is an event; going to the background sends nothing.
    if (paused) return;
    send("user_foreground", [] { service().newCustomEvent("user_foreground"); });
}

bool ByteBrewAnalyticsManager::serviceReady(const std::string& event) const {
    if (service().isInitialized()) return true;
    Log::info("Second analytics service is not initialised; " + event + " not sent");
    return false;
}

// Runs the callable before returning, which is why callers may capture their arguments by
// reference. The event text here serves the log lines only; the name that the service receives is
// chosen inside the callable.
template <class Send>
void ByteBrewAnalyticsManager::send(const std::string& event, Send sendIt) {
    if (!serviceReady(event)) return;
    try {
        sendIt();
    } catch (const std::exception& e) {
        Log::error("Second analytics event " + event + " not sent: " + e.what());
    }
}

void ByteBrewAnalyticsManager::adAnalysis(AdType type) { adAnalysis(type, "Not_set"); }

void ByteBrewAnalyticsManager::adAnalysis(AdType type, const std::string& placements) {
    send("ad", [&] { service().trackAd(type, placements); });
}

void ByteBrewAnalyticsManager::adAnalysis(AdType type, const std::string& placements, const std::string& id) {
    send("ad", [&] { service().trackAd(type, placements, id); });
}

void ByteBrewAnalyticsManager::adAnalysis(AdType type, const std::string& placements, const std::string& id,
                                          const std::string& madiation) {
    send("ad", [&] { service().trackAd(type, placements, id, madiation); });
}

// Levels without an episode are grouped under the fixed episode name "Levels".
void ByteBrewAnalyticsManager::levelAnalytics(ProgressionStatus status, int level) {
    levelAnalytics(status, "Levels", level);
}

void ByteBrewAnalyticsManager::levelAnalytics(ProgressionStatus status, const std::string& episodeName, int level) {
    send("progression", [&] { service().progression(status, episodeName, std::to_string(level)); });
}

// The state text is itself the event name. From the second launch on the call returns before the
// readiness check, so it leaves no log line either.
void ByteBrewAnalyticsManager::firstJourneyAnalytics(const std::string& state) {
    if (!isFirstSession()) return;
    send(state, [&] { service().newCustomEvent(state); });
}

void ByteBrewAnalyticsManager::resetProcessState() { instance.reset(); }

namespace {
const engine::ProcessState::Registration kProcessState("ByteBrewAnalyticsManager",
                                                       &ByteBrewAnalyticsManager::resetProcessState);
}  // namespace
