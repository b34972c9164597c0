/*
 * Steps the game at a fixed 1/60 s without presenting, then draws a single offscreen image of the
 * state reached and writes it as a PNG. The steps are not paced to real time, so a late moment is
 * reached as fast as the frames compute.
 */
#include "app/ExitStatus.h"
#include "app/RunModes.h"
#include "app/StopSignal.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/render/Display.h"
#include "engine/render/FontAtlas.h"
#include "engine/ui/UiOverlay.h"

namespace velmora::app {

int runScreenshot(engine::Runtime& runtime, const LaunchOptions& options) {
    auto display = engine::Display::openOffscreen(viewSize(options));
    if (!display) {
        printError("no rendering support: no offscreen surface could be opened");
        return kExitNoDisplay;
    }
    runtime.input().setScreenSize(display->size());
    runtime.app().setFramesShown(true);
    engine::UiOverlay ui([] { return engine::FontAtlas::forPixelSize(64.0f); });
    display->addOverlay(&ui);

    // At least one frame, so the first scene exists even for --at 0.
    const double end = options.screenshotAt - 1e-9;
    // The nanosecond taken off the end absorbs rounding: if 30 steps sum to a hair under 0.5, --at
    // 0.5 still stops there instead of running a 31st.
    do {
        runtime.frame(kFixedFrameSeconds);
    } while (runtime.time().realTime < end && !runtime.app().quitRequested() && !stopRequested());

    // A quit or stop request only ends the stepping early; the state reached is still drawn and
    // saved.
    display->present(runtime);
    runtime.frameProfile().lap(engine::FramePhase::Render);
    if (!display->writePng(options.screenshotFile.string())) {
        printError("could not write the screenshot to " + options.screenshotFile.string());
        return kExitFailure;
    }
    engine::Log::info("Screenshot written to " + options.screenshotFile.string());
    return kExitOk;
}

}  // namespace velmora::app
