/*
 * Runs a remote fetch through two nested service callbacks. When the fetch task ends, its outcome
 * is logged and passed to `completed`; the service's record of the last fetch then picks the
 * branch, and only a recorded success goes on to activation. The caller's reactions are captured
 * by value in both callbacks, and each callback body runs inside its own guard.
 */
#include "services/remoteconfig/RemoteConfigFetch.h"

#include <exception>

#include "engine/platform/Log.h"

namespace {

using engine::Log;
using sdk::RemoteConfigSdk;

void guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Log::error(e.what());
    }
}

}  // namespace

void RemoteConfigFetch::start() const {
    // A copy, because the callbacks may run after start() has returned and the caller's object is
    // gone.
    RemoteConfigFetch reactions = *this;
    RemoteConfigSdk::get().fetchAsync(0.0, [reactions](RemoteConfigSdk::TaskStatus task) {
        guarded([&] {
            if (task == RemoteConfigSdk::TaskStatus::Canceled)
                Log::info("Fetch canceled.");
            else if (task == RemoteConfigSdk::TaskStatus::Faulted)
                Log::info("Fetch encountered an error.");
            else
                Log::info("Fetch completed successfully!");
            // Runs for canceled and faulted tasks too. If it throws, the outer guard ends the
            // attempt here and no later reaction runs.
            if (reactions.completed) reactions.completed(task);

            RemoteConfigSdk& service = RemoteConfigSdk::get();
            const RemoteConfigSdk::FetchInfo info = service.info();
            switch (info.lastFetchStatus) {
                case RemoteConfigSdk::LastFetchStatus::Success:
                    service.activateAsync([reactions, info](bool) {
                        // Activation ends in a callback of its own, which the outer guard no
                        // longer covers once it has returned.
                        guarded([&] {
                            Log::info("Remote data loaded and ready (last fetch time " + info.fetchTime + ").");
                            if (reactions.activated) reactions.activated();
                        });
                    });
                    break;
                case RemoteConfigSdk::LastFetchStatus::Failure:
                    if (reactions.failed) reactions.failed(info.lastFetchFailureReason);
                    if (info.lastFetchFailureReason == RemoteConfigSdk::FailureReason::Throttled)
                        Log::info("Fetch throttled until " + info.throttledEndTime);
                    else if (info.lastFetchFailureReason == RemoteConfigSdk::FailureReason::Error)
                        Log::info("Fetch failed for unknown reason");
                    break;
                case RemoteConfigSdk::LastFetchStatus::Pending:
                    Log::info("Latest Fetch call still pending.");
                    if (reactions.pending) reactions.pending();
                    break;
            }
        });
    });
}
