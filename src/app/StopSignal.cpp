/*
 * The handler only raises a flag, which the frame loops poll, because very little else may be done
 * inside a signal handler.
 */
#include "app/StopSignal.h"

#include <csignal>

namespace velmora::app {

namespace {
// volatile sig_atomic_t is the plain type the language lets a handler write.
volatile std::sig_atomic_t g_stop = 0;
void onStopSignal(int) { g_stop = 1; }
}  // namespace

void installStopSignalHandlers() {
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
}

bool stopRequested() { return g_stop != 0; }

}  // namespace velmora::app
