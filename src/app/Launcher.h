#pragma once
#include "app/LaunchOptions.h"

namespace velmora::app {

// Sets up the runtime the options describe, runs the chosen loop and returns the exit status.
int launch(const LaunchOptions& options);

}  // namespace velmora::app
