#include "app/ExitStatus.h"
#include "app/RunModes.h"
#include "app/StopSignal.h"
#include "engine/core/Runtime.h"

namespace velmora::app {

int runHeadless(engine::Runtime& runtime, const LaunchOptions& options) {
    // Fixed frames make the run a pure function of seed and input; the clock is the frame count.
    const double end = options.seconds ? *options.seconds - 1e-9 : -1.0;
    while (!runtime.app().quitRequested() && !stopRequested()) {
        if (options.seconds && runtime.time().realTime >= end) break;
        runtime.app().playScriptedStates(runtime.time().realTime);
        runtime.frame(kFixedFrameSeconds);
        // A script that cannot be played as written would test nothing from here on.
        if (const std::string& failure = runtime.input().scriptFailure(); !failure.empty()) {
            printError(failure);
            return kExitFailure;
        }
    }
    return kExitOk;
}

}  // namespace velmora::app
