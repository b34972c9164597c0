#pragma once
#include <glm/glm.hpp>

#include "app/LaunchOptions.h"

namespace engine {
class Runtime;
}

namespace velmora::app {

// Each loop drives a runtime whose first scene load is already requested and returns the
// exit status.
int runHeadless(engine::Runtime& runtime, const LaunchOptions& options);
int runWindowed(engine::Runtime& runtime, const LaunchOptions& options);
int runScreenshot(engine::Runtime& runtime, const LaunchOptions& options);

// Portrait, half the 1080×1920 reference resolution: fits a desktop screen and renders fast.
inline constexpr int kViewWidth = 540;
inline constexpr int kViewHeight = 960;
inline constexpr double kFixedFrameSeconds = 1.0 / 60.0;

// The size asked for with --window-size, else the default view.
inline glm::ivec2 viewSize(const LaunchOptions& options) {
    return options.windowWidth > 0 ? glm::ivec2(options.windowWidth, options.windowHeight)
                                   : glm::ivec2(kViewWidth, kViewHeight);
}

}  // namespace velmora::app
