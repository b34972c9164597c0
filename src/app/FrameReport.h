#pragma once
#include <ostream>

#include "app/LaunchOptions.h"

namespace engine {
class Runtime;
}

namespace velmora::app {

// --frame-report: profiles every frame from here on, each engine module's hooks counted as
// physics, navigation, animation or other. Call once the modules are installed.
void startFrameReport(engine::Runtime& runtime);

// Writes the report as lines beginning "frame-report: ": frames, mean, p99 and worst frame time
// in all and per phase, then the start-up marks. Times "after start" count from ProcessStart; the
// steady-clock stamp beside each lets a caller measure from its own exec of the game.
void writeFrameReport(engine::Runtime& runtime, const LaunchOptions& options, std::ostream& out);

}  // namespace velmora::app
