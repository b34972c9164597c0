#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace velmora {

// What the tutorial hints show (assets/ui/tutorial.json). Positions are reference units from the
// bottom centre of the 1080×1920 canvas.
struct TutorialLook {
    std::string swipeText;  // when the hand shows a pass to a mate
    std::string shootText;  // when it shows a shot at the goal
    std::string dragText;
    glm::vec2 handRest{0.0f, 520.0f};  // where the swipe hand rests when no kicker is in view
    glm::vec2 dragHandAt{0.0f, 760.0f};
    float dragSway = 220.0f;  // how far the camera hand swings each side
    glm::vec3 goalPoint{0.0f, 0.0f, -28.0f};
};

// A link button of the settings panel (assets/ui/settings.json).
struct SettingsLink {
    std::string name;  // the button's object name, which a script taps
    std::string caption;
    std::string url;  // http or https
};

// One image of the splash animation in its start state (assets/ui/splash.json).
struct SplashLogo {
    std::string sprite;
    std::string caption;  // drawn on the image; empty for none
    float captionSize = 64.0f;
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
    glm::vec4 colour{1.0f};
    float scale = 1.0f;
};

struct SplashLook {
    glm::vec4 backdrop{0.0f, 0.0f, 0.0f, 1.0f};
    std::string footer;
    std::vector<SplashLogo> logos;
};

}  // namespace velmora
