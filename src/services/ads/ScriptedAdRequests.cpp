/*
 * Replays a list of ad requests at fixed times. load reads and sorts the list, set stores it, and
 * onStart launches a routine that walks it through the ad controller.
 */
#include "services/ads/ScriptedAdRequests.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/data/JsonReader.h"
#include "engine/platform/Log.h"
#include "services/ads/AdController.h"

namespace {
const engine::ProcessState::Registration kProcessState("ScriptedAdRequests", [] { ScriptedAdRequests::set({}); });
}  // namespace

std::vector<ScriptedAdRequests::Request> ScriptedAdRequests::load(const std::filesystem::path& profile) {
    const engine::JsonReader root(engine::JsonReader::parseFile(profile), profile.string());
    std::vector<Request> out;
    if (!root.isObject()) return out;
    auto list = root.find("adRequests");
    if (!list) return out;
    std::vector<std::string> names(kAdTypeNames.begin(), kAdTypeNames.end());
    for (const engine::JsonReader& r : list->items())
        out.push_back({r.number("at", 0.0, 1e6), *adTypeNamed(r.choice("type", names))});
    // requestInTurn only ever waits forward, so the list must ascend; the stable sort keeps file
    // order for equal times.
    std::stable_sort(out.begin(), out.end(), [](const Request& a, const Request& b) { return a.at < b.at; });
    return out;
}

void ScriptedAdRequests::onStart() {
    runtime().markPersistent(entity());
    if (!pending_.empty()) startRoutine(requestInTurn());
}

engine::Routine ScriptedAdRequests::requestInTurn() {
    // A copy, because set may replace the list while the routine is suspended.
    const std::vector<Request> requests = pending_;
    for (const Request& r : requests) {
        // With requests at 5 and 8 and a start at 6, the first goes out at once and the second
        // waits 2 seconds.
        const double wait = r.at - runtime().time().realTime;
        if (wait > 0.0) co_await engine::waitRealSeconds(wait);
        if (AdController* controller = AdController::instance.get()) {
            engine::Log::info(std::string("Scripted ad request: ") + adTypeName(r.type));
            controller->ShowAd(r.type);
        }
    }
}
