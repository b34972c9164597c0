#pragma once

namespace velmora::app {

// Ctrl-C and SIGTERM end a run at the next frame, so traces and logs are flushed.
void installStopSignalHandlers();
bool stopRequested();

}  // namespace velmora::app
