#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "game/ball/BallController.h"
#include "game/cameras/AimSightFader.h"
#include "game/cameras/SightLine.h"
#include "game/players/PlayerManager.h"
#include "levelrun/StoredSolutions.h"

using namespace velmora;

namespace {

constexpr int kLevelCount = 40;
const glm::vec2 kScreen(LevelRun::kScreen);

// Inside the picture with a margin, and below the level title's strip at the top.
bool onScreen(const engine::Camera& cam, const glm::vec3& world) {
    const glm::vec3 p = cam.worldToScreenPoint(world, LevelRun::kScreen);
    return p.z > 0.0f && p.x > 0.04f * kScreen.x && p.x < 0.96f * kScreen.x && p.y > 0.12f * kScreen.y &&
           p.y < 0.96f * kScreen.y;
}

// The first player (other than `except`) in the way of a look from `eye` at `target` and drawn
// solid: a see-through one hides nothing.
const engine::Entity* blocker(engine::Runtime& rt, const glm::vec3& eye, const glm::vec3& target,
                              const engine::Entity* except) {
    const AimSightFader* fader = rt.findFirst<AimSightFader>();
    for (const engine::Animator* a : rt.findAll<engine::Animator>()) {
        const engine::Entity& body = a->entity();
        if (&body == except || !body.activeInHierarchy() || (fader && fader->isFaded(body))) continue;
        if (bodyBlocksSight(body.transform().position(), eye, target)) return &body;
    }
    return nullptr;
}

class ShippedViewTest : public testing::TestWithParam<int> {};

// Just before every stored swipe the aim camera has settled: the ball at the kicker's feet, where
// the swipe starts, must be in the picture and in plain sight. After the goal the celebration
// camera must show the scorer from the moment it has blended in until it ends.
TEST_P(ShippedViewTest, BallInTheAimViewAndScorerInTheCelebration) {
    const int level = GetParam();
    engine::LogCapture quiet;
    const auto swipes = LevelRun::fromFile(StoredSolutions::fileFor(level).string());
    ASSERT_FALSE(swipes.empty());
    LevelRun run(level);
    run.setSwipes(swipes);
    for (std::size_t i = 0; i < swipes.size(); ++i) {
        run.runUntil(swipes[i].t - LevelRun::kFrame);
        SCOPED_TRACE("swipe " + std::to_string(i + 1));
        const engine::Camera* cam = engine::Camera::main();
        const BallController* ball = run.runtime().findFirst<BallController>();
        ASSERT_TRUE(cam && ball);
        const glm::vec3 at = ball->transform().position();
        EXPECT_TRUE(onScreen(*cam, at)) << "the ball at " << at.x << ", " << at.z << " is out of the aim view";
        // The swipe starts on the ground near the kicker: that ground must be in the picture too.
        const glm::vec2 start = swipes[i].points.front();
        EXPECT_TRUE(start.x > 0.04f * kScreen.x && start.x < 0.96f * kScreen.x && start.y > 0.12f * kScreen.y &&
                    start.y < 0.96f * kScreen.y)
            << "the swipe starts at the edge of the picture";
        const engine::Entity* inTheWay = blocker(run.runtime(), cam->transform().position(), at, nullptr);
        EXPECT_EQ(inTheWay, nullptr) << (inTheWay ? inTheWay->name() : "") << " hides the ball in the aim view";
    }
    run.runToOutcome(swipes.back().t + 20.0);
    ASSERT_TRUE(run.passed());
    const double goal = run.time();
    const PlayerManager* pm = PlayerManager::Instance.get();
    ASSERT_TRUE(pm && pm->playerWithBall);
    const engine::Entity* scorer = pm->playerWithBall.get();
    // The celebration camera takes over 0.75 s after the goal and blends in over 0.8 s.
    for (double after = 1.6; after <= 4.5; after += 0.25) {
        run.runUntil(goal + after);
        const engine::Camera* cam = engine::Camera::main();
        ASSERT_TRUE(cam);
        const glm::vec3 chest = scorer->transform().position() + glm::vec3(0.0f, 1.1f, 0.0f);
        EXPECT_TRUE(onScreen(*cam, chest))
            << scorer->name() << " is out of the celebration view " << after << " s after the goal";
        const engine::Entity* inTheWay = blocker(run.runtime(), cam->transform().position(), chest, scorer);
        EXPECT_EQ(inTheWay, nullptr) << (inTheWay ? inTheWay->name() : "") << " hides " << scorer->name() << " "
                                     << after << " s after the goal";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShippedViewTest, testing::Range(0, kLevelCount),
                         [](const testing::TestParamInfo<int>& p) { return "Level" + std::to_string(p.param + 1); });

}  // namespace
