#pragma once
#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/EngineModules.h"
#include "engine/platform/InputScript.h"
#include "engine/render/Camera.h"
#include "game/data/GameAssets.h"
#include "scenes/BuildList.h"
#include "store/GameConstants.h"
#include "support/TestWorld.h"
#include "support/TraceQuery.h"

namespace testing_support {

// The game scene run headless on the reference screen, with swipes aimed at world points.
class ScenarioWorld : public TestWorld {
  public:
    static constexpr glm::ivec2 kScreen{1080, 1920};

    explicit ScenarioWorld(int level) {
        engine::installEngineModules(runtime);
        velmora::registerBuildList(runtime);
        runtime.input().setScreenSize(kScreen);
        velmora::GameConstants::setLevelNumber(level);
        runtime.loadScene("MainMenu");
        frames(3);
    }

    glm::vec2 screenOf(const glm::vec3& world) const {
        const engine::Camera* cam = engine::Camera::main();
        return cam ? glm::vec2(cam->worldToScreenPoint(world, kScreen)) : glm::vec2(0.0f);
    }

    // A swipe from the screen point of `from` to that of `to`, its middle pushed sideways by
    // `bow` pixels (positive bows to the right on the screen), starting `delay` seconds from now.
    void swipe(const glm::vec3& from, const glm::vec3& to, float bow = 0.0f, double delay = 0.1,
               double duration = 0.35) {
        const glm::vec2 a = screenOf(from), b = screenOf(to);
        const glm::vec2 side = glm::normalize(glm::vec2(-(b - a).y, (b - a).x));
        std::vector<glm::vec2> points;
        for (int i = 0; i <= 8; ++i) {
            const float t = static_cast<float>(i) / 8.0f;
            points.push_back(a + (b - a) * t + side * (bow * 4.0f * t * (1.0f - t)));
        }
        auto samples = engine::InputScript::expandSwipe(runtime.time().realTime + delay, points, duration);
        runtime.input().setScript(std::move(samples));
    }

    // Levels are found by name so the list can grow in any order.
    static int levelNamed(const std::string& name) {
        const auto levels =
            velmora::GameAssets::loadLevelList(velmora::GameAssets::defaultFolder() / "levels" / "levels.json");
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (levels[i].name == name) return static_cast<int>(i);
        ADD_FAILURE() << "no level named " << name;
        return 0;
    }

    std::vector<std::string> events() { return traceEvents(runtime.trace()); }
    bool saw(const std::string& event) { return !traceLines(runtime.trace(), event).empty(); }
};

}  // namespace testing_support
