/*
 * Checks the geometry that classifies a finger stroke: how far it bends, whether it counts as a
 * swipe, what length it reports, and whether a point is close enough to the kicker and in front of
 * him. The functions take plain points and values, so no world is set up.
 */
#include <gtest/gtest.h>

#include "game/ball/KickerRange.h"
#include "game/ball/SwipeRules.h"

using namespace velmora;

TEST(SwipeRules, CurveValueByDistanceFromTheChord) {
    const glm::vec3 f(0, 0, 0), l(0, 0, 4);
    // An offset of 0.35 from the chord still counts as straight, the sign gives the side, and the
    // value stops at 2 either way, as 1.2 and -3.0 show.
    const struct {
        float offset, expected;
    } cases[] = {{0.0f, 0.0f}, {0.35f, 0.0f}, {0.5f, 0.9f}, {-0.5f, -0.9f}, {1.2f, 2.0f}, {-3.0f, -2.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(SwipeRules::curveValue({c.offset, 0, 2}, f, l), c.expected, 1e-5f) << c.offset;
}

TEST(SwipeRules, SwipeNeedsFivePointsAndLengthAboveTheThreshold) {
    auto line = [](int n, float length) {
        std::vector<glm::vec3> pts;
        for (int i = 0; i < n; ++i) pts.push_back({0, length * static_cast<float>(i) / static_cast<float>(n - 1), 0});
        return pts;
    };
    EXPECT_FALSE(SwipeRules::isSwipe(line(4, 8.0f), 5.0f));
    EXPECT_FALSE(SwipeRules::isSwipe(line(6, 5.0f), 5.0f));
    EXPECT_TRUE(SwipeRules::isSwipe(line(6, 5.01f), 5.0f));
    // 5.01 is reported as 3, while 1.5 comes back unchanged: the length is capped.
    EXPECT_FLOAT_EQ(SwipeRules::reportedLength(line(6, 5.01f)), 3.0f);
    EXPECT_FLOAT_EQ(SwipeRules::reportedLength(line(6, 1.5f)), 1.5f);
    EXPECT_EQ(SwipeRules::middleIndex(6), 3u);
    EXPECT_EQ(SwipeRules::middleIndex(7), 3u);
}

TEST(KickerRange, DistanceAndAngleDecideASwipe) {
    const glm::vec3 kicker(0, 0, 0);
    const KickerRange::Facing facing{true, kicker, {1, 0, 0}};
    EXPECT_TRUE(KickerRange::inRange({3, 0, 0}, kicker, facing));      // in front
    EXPECT_FALSE(KickerRange::inRange({-3, 0, 0}, kicker, facing));    // behind
    EXPECT_TRUE(KickerRange::inRange({-0.5f, 0, 0}, kicker, facing));  // close behind
    EXPECT_FALSE(KickerRange::inRange({3.5f, 0, 0}, kicker, facing));  // strict bound
    const float a = glm::radians(60.0f);
    // Only 2 away, so distance is no obstacle; being 60 degrees off the facing is what puts it
    // out.
    EXPECT_FALSE(KickerRange::inRange({2 * std::cos(a), 0, 2 * std::sin(a)}, kicker, facing));
    // Without a known kicker facing the angle test passes.
    EXPECT_TRUE(KickerRange::inRange({-3, 0, 0}, kicker, KickerRange::Facing{}));
}
