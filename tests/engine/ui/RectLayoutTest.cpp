#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

using engine::Canvas;
using engine::RectTransform;

namespace {

void expectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

class RectLayout : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    engine::Entity& canvas = world.create("canvas");
    RectTransform& add(const std::string& name, engine::Entity* parent = nullptr) {
        return world.create(name, parent ? parent : &canvas).add<RectTransform>();
    }
    void SetUp() override { canvas.add<Canvas>(); }
};

struct Case {
    const char* name;
    glm::ivec2 screen;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    glm::vec2 topLeft, bottomRight;  // screen pixels
};

TEST_F(RectLayout, AnchorsAndPivotOnReferenceAndOtherScreens) {
    const Case cases[] = {
        // Centred 200×100 box on the reference screen.
        {"centre", {1080, 1920}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910}, {640, 1010}},
        // Bottom-left pivot at the top-right anchor, pushed left and down: hangs from the corner.
        {"corner", {1080, 1920}, {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}, {960, 30}, {1060, 80}},
        // Stretched with 50-unit margins left and right, 100 tall at the bottom.
        {"stretch", {1080, 1920}, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-100, 100}, {50, 1820}, {1030, 1920}},
        // Half-size screen: everything halves.
        {"half screen",
         {540, 960},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 0},
         {200, 100},
         {270, 455},
         {370, 505}},
        // Wider phone (1080×2400): the width fits, the extra height goes to the canvas, top anchors follow the top.
        {"tall phone top", {1080, 2400}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {200, 100}, {440, 0}, {640, 100}},
        // Landscape window: the height fits (scale 0.5625), the canvas widens; centre stays centred.
        {"landscape",
         {1920, 1080},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {1080, 1920},
         {656.25f, 0},
         {1263.75f, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = add(c.name);
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.size;
        const auto corners = rt.resolve(c.screen).screenCorners();
        expectNear(corners[0], c.topLeft);
        expectNear(corners[2], c.bottomRight);
    }
}

TEST_F(RectLayout, ChildFollowsParentScaleAndRotation) {
    RectTransform& panel = add("panel");
    panel.place({0.5f, 0.5f}, {0, 0}, {400, 400});
    panel.transform().setLocalScale(glm::vec3(0.5f));
    RectTransform& child = add("child", &panel.entity());
    child.place({1, 1}, {0, 0}, {100, 100});  // centred on the panel's top-right corner
    expectNear(child.resolve({1080, 1920}).screenCenter(), {540 + 100, 960 - 100});

    panel.transform().setLocalScale(glm::vec3(1.0f));
    panel.transform().setLocalEulerAngles({0, 0, 90});  // a quarter turn counter-clockwise
    expectNear(child.resolve({1080, 1920}).screenCenter(), {540 - 200, 960 - 200});
}

TEST_F(RectLayout, ScreenPositionRoundTripsThroughParents) {
    RectTransform& panel = add("panel");
    panel.place({0, 0}, {300, 400}, {500, 500}, {0, 0});
    panel.transform().setLocalScale(glm::vec3(2.0f));
    RectTransform& item = add("item", &panel.entity());
    item.place({0.5f, 0.5f}, {10, 10}, {50, 50});
    world.runtime.input().setScreenSize({540, 960});

    item.setPosition({100, 200});
    expectNear(item.position(), {100, 200});
    // A zero-scaled parent has no inverse: the position is left alone rather than turned into NaN.
    panel.transform().setLocalScale(glm::vec3(0.0f));
    const glm::vec2 before = item.anchoredPosition;
    item.setPosition({5, 5});
    EXPECT_EQ(item.anchoredPosition, before);
}

}  // namespace
