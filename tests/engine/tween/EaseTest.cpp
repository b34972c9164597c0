/*
 * Checks easing curves looked up by name against known points within 0.001, then holds the curves
 * reached by number to exact values at both ends.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;

namespace {

TEST(Eases, KnownPointsAndExactEnds) {
    struct Point {
        const char* name;
        float t, expected;
    };
    const Point points[] = {
        {"Linear", 0.5f, 0.5f},         {"OutQuad", 0.5f, 0.75f},       {"InOutSine", 0.5f, 0.5f},
        {"InOutSine", 0.25f, 0.14645f}, {"OutBounce", 0.5f, 0.765625f}, {"OutBounce", 0.2f, 0.3025f},
        {"OutBack", 0.5f, 1.0877f},     {"OutElastic", 0.5f, 1.0156f},  {"InOutElastic", 0.5f, 0.5f},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(std::string(p.name) + " at " + std::to_string(p.t));
        const auto ease = engine::easeFromName(p.name);
        ASSERT_TRUE(ease);
        EXPECT_NEAR(engine::applyEase(*ease, p.t), p.expected, 1e-3f);
    }
    // The cast relies on the enumerators running without gaps from 0 to InOutBounce; an ease
    // placed after InOutBounce would go unchecked here. Equality is exact because a tween's last
    // value comes from the curve at 1.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_EQ(engine::applyEase(static_cast<Ease>(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(engine::applyEase(static_cast<Ease>(e), 1.0f), 1.0f) << e;
        EXPECT_EQ(engine::applyEase(static_cast<Ease>(e), 2.0f), 1.0f) << e;  // clamped
    }
    EXPECT_FALSE(engine::easeFromName("outbounce"));
    EXPECT_FALSE(engine::easeFromName(""));
}

}  // namespace
