/*
 * Walks through a fixed table of minute marks with a routine that wakes once per real second. At
 * each mark whose switch is on, it sends the milestone to the two services, updates the minute
 * count and raises the milestone's event. The table is the one place that links tick, switch,
 * threshold, event and name. The instance handle and the events are static, so they outlast a
 * component and have a reset of their own.
 */
#include "services/engagement/TavixSessionAnalyticsManager.h"

#include <exception>

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/analytics/AttributionSdk.h"
#include "services/analytics/TavixAnalysisManager.h"

namespace {

using Manager = TavixSessionAnalyticsManager;

// One row of the table. The switch is a pointer to member because it belongs to each component,
// while the event is static and a plain pointer reaches it.
struct Milestone {
    int tick;
    bool Manager::*on;
    SessionThreshold threshold;
    int minutes;
    engine::Event<>* event;
    const char* name;
};

// Ticks are minutes times 60. The largest must not exceed kLastTick, or the routine ends before
// reaching it.
const Milestone kMilestones[] = {
    {60, &Manager::for1minutes, SessionThreshold::Session_1_Minutes, 1, &Manager::on1minuteMethod, "Session_1_Minutes"},
    {120, &Manager::for2minutes, SessionThreshold::Session_2_Minutes, 2, &Manager::on2minuteMethod,
     "Session_2_Minutes"},
    {180, &Manager::for3minutes, SessionThreshold::Session_3_Minutes, 3, &Manager::on3minuteMethod,
     "Session_3_Minutes"},
    {240, &Manager::for4minutes, SessionThreshold::Session_4_Minutes, 4, &Manager::on4minuteMethod,
     "Session_4_Minutes"},
    {300, &Manager::for5minutes, SessionThreshold::Session_5_Minutes, 5, &Manager::on5minuteMethod,
     "Session_5_Minutes"},
    {600, &Manager::for10minutes, SessionThreshold::Session_10_Minutes, 10, &Manager::on10minuteMethod,
     "Session_10_Minutes"},
    {900, &Manager::for15minutes, SessionThreshold::Session_15_Minutes, 15, &Manager::on15minuteMethod,
     "Session_15_Minutes"},
    {1200, &Manager::for20minutes, SessionThreshold::Session_20_Minutes, 20, &Manager::on20minuteMethod,
     "Session_20_Minutes"},
    {1500, &Manager::for25minutes, SessionThreshold::Session_25_Minutes, 25, &Manager::on25minuteMethod,
     "Session_25_Minutes"},
    {1800, &Manager::for30minutes, SessionThreshold::Session_30_Minutes, 30, &Manager::on30minuteMethod,
     "Session_30_Minutes"},
    {2100, &Manager::for35minutes, SessionThreshold::Session_35_Minutes, 35, &Manager::on35minuteMethod,
     "Session_35_Minutes"},
    {2400, &Manager::for40minutes, SessionThreshold::Session_40_Minutes, 40, &Manager::on40minuteMethod,
     "Session_40_Minutes"},
};

}  // namespace

std::string TavixSessionAnalyticsManager::thresholdName(SessionThreshold threshold) {
    for (const Milestone& m : kMilestones)
        if (m.threshold == threshold) return m.name;
    // A threshold without a row gives an empty name.
    return {};
}

void TavixSessionAnalyticsManager::onWake() { Instance = this; }

void TavixSessionAnalyticsManager::onStart() { startRoutine(track()); }

void TavixSessionAnalyticsManager::onDestroy() {
    // Another component may have taken the handle since; its entry must stay.
    if (Instance.get() == this) Instance.reset();
}

// Every wait is in real time. The tick counts completed waits, however long each really took.
engine::Routine TavixSessionAnalyticsManager::track() {
    // The short wait comes before the hub check below, which is made only once: a hub that appears
    // after it does not start the tracking.
    co_await engine::waitRealSeconds(0.5);
    currentMinutes = 0;
    if (!TavixAnalysisManager::instance()) co_return;  // no hub: this process is not tracked
    // The upper bound is inclusive because the 40-minute mark sits exactly on tick 2400. Ticks
    // count from 0 and each is evaluated after its wait, so tick 60 comes after 61 waits, about
    // 61.5 s from the start at the earliest.
    for (int tick = 0; tick <= kLastTick; ++tick) {
        co_await engine::waitRealSeconds(1.0);
        evaluate(tick);
    }
}

void TavixSessionAnalyticsManager::evaluate(int tick) {
    for (const Milestone& m : kMilestones) {
        // Each tick value comes up once per run, so a mark cannot be sent twice by one routine. A
        // switch is read only at its own tick: turning it on later has no effect for that mark.
        if (m.tick != tick || !(this->*m.on)) continue;
        sendSessionAnalytics(m.threshold);
        // Set before the event is raised, so a listener that reads it sees the new milestone's
        // minutes.
        currentMinutes = m.minutes;
        m.event->raise();
    }
}

void TavixSessionAnalyticsManager::sendSessionAnalytics(SessionThreshold threshold) {
    const std::string name = thresholdName(threshold);
    // The milestone goes by real time while game time may stand still: the line says both.
    runtime().emit("sendSessionAnalytics",
                   {{"name", name}, {"real", runtime().time().realTime}, {"sent", TavixAnalysisManager::ready()}});
    // Returning here skips only the sending; the caller still updates the minutes and raises the
    // event.
    if (!TavixAnalysisManager::instance() || !TavixAnalysisManager::ready()) return;
    // A failing service costs this milestone only, never the routine and the later ones.
    try {
        // Both services share one try block: if the attribution call throws, the analytics call is
        // skipped for this milestone too.
        sdk::AttributionSdk::get().trackEvent("SESSION", {{"SESSION", name}});
        sdk::AnalyticsSdk::get().logEvent(name);
    } catch (const std::exception& e) {
        engine::Log::info(std::string("Session event ") + name + " not logged: " + e.what());
    }
}

void TavixSessionAnalyticsManager::resetProcessState() {
    Instance.reset();
    // The events are static and would otherwise keep listeners from before the reset. The switches
    // need nothing here, as they belong to the component.
    for (const Milestone& m : kMilestones) m.event->clear();
}

namespace {
// Constructed during static initialisation, which registers the reset without any call from the
// class.
const engine::ProcessState::Registration kProcessState("TavixSessionAnalyticsManager",
                                                       &TavixSessionAnalyticsManager::resetProcessState);
}  // namespace
