/*
 * Checks that clip keys blend into a pose, that a player carries that pose onto a live element as
 * time passes, and that a card's half turn shows as a change of width. The sampling and turning
 * tests call the functions directly with hand-worked numbers. The player tests step a small world
 * instead and read the results back from the element's transform and image, so clip time there
 * depends on both the world's time scale and the player's own speed.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CardFlip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiClipPlayer.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

UiClip pop(bool loop) {
    UiClip c;
    c.name = "Pop";
    c.loop = loop;
    c.animatesAlpha = true;
    // Each key is time, scale, angle, alpha. A quarter second in is halfway between the first two
    // keys, which gives scale 1.5, angle 45 and alpha 0.75.
    c.keys = {{0.0f, 1.0f, 0.0f, 1.0f}, {0.5f, 2.0f, 90.0f, 0.5f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    return c;
}

TEST(UiClip, SamplesBetweenKeysAndWrapsOnlyWhenLooping) {
    struct Case {
        bool loop;
        double t;
        float scale, angle;
    };
    // Looping wraps time into the one-second clip: 1.25 becomes 0.25, and -0.25 becomes 0.75,
    // halfway down from the middle key. Without looping, 3.0 holds the last key and -1.0 the
    // first.
    const Case cases[] = {{false, 0.25, 1.5f, 45.0f}, {false, 0.5, 2.0f, 90.0f},  {false, 3.0, 1.0f, 0.0f},
                          {true, 1.25, 1.5f, 45.0f},  {true, -0.25, 1.5f, 45.0f}, {false, -1.0, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const UiClipKey k = pop(c.loop).sample(c.t);
        EXPECT_FLOAT_EQ(k.scale, c.scale);
        EXPECT_FLOAT_EQ(k.angle, c.angle);
    }
}

struct ClipWorld : testing_support::TestWorld {
    Entity& canvas = create("Canvas");
    Entity& element = create("Chest", &canvas);
    UiClipPlayer* player = nullptr;
    ClipWorld() {
        canvas.add<Canvas>();
        element.add<RectTransform>();
        element.add<Image>();
        player = &element.add<UiClipPlayer>();
        UiClip idle;
        idle.name = "Idle";
        idle.keys = {{0.0f, 1.0f, 0.0f, 1.0f}};
        player->clips = {pop(false), idle};
        player->defaultClip = "Pop";
    }
};

TEST(UiClipPlayer, PlaysNamedClipsOnTheElementInScaledTime) {
    ClipWorld w;
    w.player->play("Pop");
    w.seconds(0.25);
    EXPECT_NEAR(w.element.transform().localScale().x, 1.5f, 0.05f);
    EXPECT_NEAR(w.element.transform().localEulerAngles().z, 45.0f, 2.0f);
    EXPECT_NEAR(w.element.get<Image>()->alpha(), 0.75f, 0.02f);
    w.runtime.time().timeScale = 0.0;
    w.seconds(0.5);
    EXPECT_NEAR(w.element.transform().localScale().x, 1.5f, 0.05f);
    w.runtime.time().timeScale = 1.0;
    // Clip time stood still at about 0.25 while the scale was zero, so this second carries it past
    // the end at 1.0 and the last key's scale holds exactly.
    w.seconds(1.0);
    EXPECT_TRUE(w.player->finished());
    EXPECT_FLOAT_EQ(w.element.transform().localScale().x, 1.0f);
    w.player->play("Idle");
    EXPECT_EQ(w.player->current(), "Idle");
}

TEST(UiClipPlayer, SpeedZeroFreezesAndAnUnknownClipIsReportedAndIgnored) {
    ClipWorld w;
    // With no name given, the default clip plays.
    w.player->play();
    w.seconds(0.25);
    w.player->speed = 0.0f;
    const float held = w.element.transform().localScale().x;
    w.seconds(0.5);
    EXPECT_FLOAT_EQ(w.element.transform().localScale().x, held);
    w.player->play("Open");
    EXPECT_EQ(w.player->current(), "Pop");
    bool reported = false;
    for (const LogLine& line : w.log.lines()) reported |= line.text.find("no clip \"Open\"") != std::string::npos;
    EXPECT_TRUE(reported);
}

// A half turn about the vertical axis narrows the element to nothing at the quarter and gives it
// back its whole width, the right way round.
TEST(CardFlip, AHalfTurnNarrowsThenRestoresTheWidthWithoutMirroring) {
    const glm::quat flat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::quat over = CardFlip::halfTurn(flat);
    EXPECT_NEAR(glm::dot(over * glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)), 1.0f, 1e-5f);
    EXPECT_NEAR(CardFlip::across(CardFlip::towards(flat, over, 0.0f)), 1.0f, 1e-5f);
    EXPECT_NEAR(CardFlip::across(CardFlip::towards(flat, over, 0.5f)), 0.0f, 1e-5f);
    EXPECT_NEAR(CardFlip::across(CardFlip::towards(flat, over, 1.0f)), 1.0f, 1e-5f);
    float last = 1.0f;
    for (float t = 0.05f; t <= 0.5f; t += 0.05f) {
        const float a = CardFlip::across(CardFlip::towards(flat, over, t));
        EXPECT_LE(a, last);
        last = a;
    }
    testing_support::TestWorld world;
    Entity& canvas = world.create("Canvas");
    canvas.add<Canvas>();
    auto& rect = world.create("Card", &canvas).add<RectTransform>();
    rect.place({0.5f, 0.5f}, {0, 0}, {200, 300});
    const UiRect before = rect.resolve({1080, 1920});
    rect.across = 0.5f;
    const UiRect half = rect.resolve({1080, 1920});
    // The determinant is the signed area scale: halving the width halves it, and a mirrored
    // element would flip its sign.
    EXPECT_NEAR(glm::determinant(half.toScreen), 0.5f * glm::determinant(before.toScreen), 1e-4f);
}

}  // namespace
