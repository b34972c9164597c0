#include <SDL.h>

#include <algorithm>

#include "app/DisplayCheck.h"
#include "app/ExitStatus.h"
#include "app/RunModes.h"
#include "app/StopSignal.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Runtime.h"
#include "engine/haptics/HapticsModule.h"
#include "engine/render/Display.h"
#include "engine/render/FontAtlas.h"
#include "engine/ui/UiOverlay.h"

namespace velmora::app {

int runWindowed(engine::Runtime& runtime, const LaunchOptions& options) {
    if (const auto why = missingDisplay()) {
        printError(*why);
        return kExitNoDisplay;
    }
    auto display = engine::Display::openWindow(runtime.app().productName(), viewSize(options));
    if (!display) {
        printError("no window could be opened (try --headless, or --screenshot for an offscreen image)");
        return kExitNoDisplay;
    }
    if (const auto shown = display->firstShown()) runtime.frameProfile().markFirstShown(*shown);
    display->watchForContent(runtime.frameProfile().recording());
    runtime.input().setScreenSize(display->size());
    runtime.app().setFramesShown(true);
    engine::UiOverlay ui([] { return engine::FontAtlas::forPixelSize(64.0f); });
    display->addOverlay(&ui);
    // Sound and rumble belong to the played game only; headless runs and screenshots stay silent.
    // Rumble first: SDL's subsystems may not start on two threads at once. The sound drivers'
    // probe (a tenth of a second, more without a sound card) runs on its own thread while the
    // game goes on; the audio module takes the device over the frame after it is done and starts
    // what was asked for meanwhile, so no frame waits for it.
    if (auto* haptics = runtime.module<engine::HapticsModule>()) haptics->openDevice();
    if (auto* audio = runtime.module<engine::AudioModule>()) audio->openDeviceInBackground();
    // One whole frame before the scene is built: the driver prepares what every frame draws
    // with, so the scene's first frame does not pay for it.
    display->present(runtime);

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!runtime.app().quitRequested() && !stopRequested()) {
        if (!display->pollEvents(runtime)) break;
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        runtime.app().playScriptedStates(runtime.time().realTime);
        runtime.frame(static_cast<double>(frameStart - last) / frequency);
        last = frameStart;
        display->present(runtime);
        runtime.frameProfile().lap(engine::FramePhase::Render);
        if (options.seconds && runtime.time().realTime >= *options.seconds) break;

        const int fps = runtime.app().targetFrameRate();
        if (fps > 0) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
            const double left = 1.0 / fps - spent;
            if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
    }
    if (const auto content = display->firstContentShown()) runtime.frameProfile().markFirstContent(*content);
    return kExitOk;
}

}  // namespace velmora::app
