#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace velmora {

// The splash screen's logo animation: the first three logos pop, drop and spring into place one
// after another, then the other three fade in together. It only animates; what comes after the
// splash is the start-up's business.
class SplashLogoScript : public engine::Component {
  public:
    static constexpr int kLogoCount = 6;
    static constexpr double kFadeSeconds = 0.35;
    // Where the third logo settles, in reference units above its anchor.
    static constexpr float kThirdLogoY = 83.8f;

    // Screen-overlay images; their start scale, positions and transparency are the scene's.
    std::vector<engine::Handle<engine::Image>> logoSprites;

    void onStart() override;

  private:
    void fadeInTheRest();
};

}  // namespace velmora
