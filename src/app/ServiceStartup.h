#pragma once
#include "app/LaunchOptions.h"

namespace engine {
class Runtime;
}

namespace velmora::app {

// Sets the wall clock and the SDK stand-ins up as the options say and checks the deployment
// settings, before the first scene. A bad profile or deployment file throws AssetError.
void setUpServices(engine::Runtime& runtime, const LaunchOptions& options);

}  // namespace velmora::app
