#include <gtest/gtest.h>

#include <optional>

#include "game/ball/LineRendererScript.h"
#include "levelrun/StoredSolutions.h"

using namespace velmora;

namespace {

struct DrawnLine {
    glm::vec3 target{0.0f};
    float curve = 0.0f;
    float length = 0.0f;
};

// The first swipe of a level's stored input, played at one frame time from the menu start; what the
// line reported when the finger lifted.
std::optional<DrawnLine> firstLine(int level, double frameSeconds) {
    std::optional<DrawnLine> drawn;
    int tag = 0;
    LineRendererScript::OnLineDrawn.add(&tag, [&](glm::vec3 target, float curve, float length) {
        if (!drawn) drawn = DrawnLine{target, curve, length};
    });
    LevelRun run(level);
    run.setSwipes({LevelRun::fromFile(StoredSolutions::fileFor(level).string()).front()});
    while (!drawn && run.time() < 3.0) run.runtime().frame(frameSeconds);
    LineRendererScript::OnLineDrawn.remove(&tag);
    return drawn;
}

// A slow frame carries the pointer through several motion events; the line must take every one
// of them, or the swipe's middle point, and so its curve, shifts with the frame rate. Level 40
// opens with the most curved swipe of the stored inputs; level 24 with a straight one.
TEST(SwipeFrameRate, OneSwipeGivesTheSameTargetAndCurveFromSixtyDownToThirteenFramesASecond) {
    constexpr float kTargetTolerance = 0.25f;  // metres on the pitch
    constexpr float kCurveTolerance = 0.03f;   // of a curve value that runs to 2
    for (int level : {39, 23}) {
        const std::optional<DrawnLine> reference = firstLine(level, 1.0 / 60.0);
        ASSERT_TRUE(reference) << "level " << level + 1 << ": no line at 60 fps";
        for (double fps : {45.0, 30.0, 20.0, 13.0}) {
            SCOPED_TRACE("level " + std::to_string(level + 1) + " at " + std::to_string(fps) + " fps");
            const std::optional<DrawnLine> line = firstLine(level, 1.0 / fps);
            ASSERT_TRUE(line);
            EXPECT_LT(glm::distance(line->target, reference->target), kTargetTolerance);
            EXPECT_NEAR(line->curve, reference->curve, kCurveTolerance);
            EXPECT_NEAR(line->length, reference->length, 0.05f);
        }
    }
}

}  // namespace
