#pragma once
#include <functional>
#include <string>

#include "sdk/remoteconfig/RemoteConfigSdk.h"

// One fetch of the remote values, as both the analytics hub and the remote-configuration store
// run it: always asking the server (cache expiration zero; the service's own throttling still
// applies), logging how the task ended, then acting on the service's record of the last fetch.
// A successful fetch is activated before `activated` runs, so the reader sees its values.
// Every reaction runs on the main thread; an exception from one is logged and ends the attempt.
struct RemoteConfigFetch {
    std::function<void(sdk::RemoteConfigSdk::TaskStatus)> completed;
    std::function<void()> activated;
    // Before the reason's own log line.
    std::function<void(sdk::RemoteConfigSdk::FailureReason)> failed;
    std::function<void()> pending;

    // Throws what the service throws when the fetch cannot start.
    void start() const;
};
