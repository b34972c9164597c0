/*
 * Plays tweens and sequences in a small test world and compares the animated values, the callbacks
 * and the number still playing at chosen moments. Frames last a sixtieth of a second, so 30 frames
 * are half of a one-second tween. The tests share one fixture, whose callbacks write a label and
 * the current frame number into a list, which makes both the order and the timing of calls
 * checkable. Halfway values are compared with a tolerance, while end values mostly have to match
 * exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/TweenModule.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class Tweening : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    // Members are initialised in the order they are declared, so the world has to stay above the
    // module and the canvas, which are both made from it.
    TweenModule& tweens = world.runtime.addModule<TweenModule>();
    Entity& canvas = world.create("canvas");
    std::vector<std::string> calls;

    void SetUp() override { canvas.add<Canvas>(); }
    // Runs frames until `t` seconds of real time have passed since the start.
    void until(double t) { world.seconds(t - world.runtime.time().realTime); }
    // Puts a 100 by 100 element at the middle of the canvas with a zero offset, so a test that
    // animates the anchored position starts from 0 unless it sets another value.
    RectTransform& uiElement(const std::string& name) {
        Entity& e = world.create(name, &canvas);
        auto& rt = e.add<RectTransform>();
        rt.place({0.5f, 0.5f}, {0, 0}, {100, 100});
        return rt;
    }
    // The label is copied into the callback, but the list and the clock are reached through the
    // fixture. The frame number is read when the callback runs, not when it is made, so "start@30"
    // means it ran in frame 30.
    Tween::Callback record(std::string what) {
        return [this, what] { calls.push_back(what + "@" + std::to_string(world.runtime.time().frame)); };
    }
};

TEST_F(Tweening, PropertyTweensFollowTheirEaseAndLandOnTheEndValues) {
    Entity& ball = world.create("ball");
    ball.transform().setPosition({0, 0, 0});
    RectTransform& rt = uiElement("header");
    Image& img = rt.entity().add<Image>();
    Text& txt = rt.entity().add<Text>();
    CanvasGroup& group = canvas.add<CanvasGroup>();

    Tweens::move(ball, {10, 0, -20}, 1.0).setEase(Ease::Linear);
    Tweens::anchorMoveY(rt, 300.0f, 1.0);  // default ease: OutQuad
    Tweens::scale(rt.entity(), 2.0f, 1.0).setEase("Linear");
    Tweens::fade(img, 0.0f, 1.0).setEase(Ease::Linear);
    Tweens::fade(txt, 0.5f, 1.0).setEase(Ease::Linear);
    Tweens::fade(group, 0.0f, 1.0).setEase(Ease::Linear);
    Tweens::fill(img, 0.25f, 1.0).setEase(Ease::Linear);
    // Half of the second has passed. The linear tweens are midway: the fill going from 1 to 0.25
    // stands at 0.625. OutQuad is already at 0.75 of its way, which gives 300 * 0.75 = 225 for the
    // anchored move.
    world.frames(30);
    EXPECT_NEAR(ball.transform().position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(rt.anchoredPosition.y, 225.0f, 1e-2f);
    EXPECT_NEAR(rt.transform().localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(img.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(img.fillAmount, 0.625f, 1e-4f);
    world.frames(30);
    // From here on the comparisons are exact: the last frame must leave the requested end value
    // itself, not one that is a rounding error away.
    EXPECT_EQ(ball.transform().position(), glm::vec3(10, 0, -20));
    EXPECT_EQ(rt.anchoredPosition.y, 300.0f);
    EXPECT_EQ(rt.transform().localScale(), glm::vec3(2.0f));
    EXPECT_EQ(img.color.a, 0.0f);
    EXPECT_EQ(txt.color.a, 0.5f);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_EQ(img.fillAmount, 0.25f);
    EXPECT_EQ(tweens.playingCount(), 0u);

    // A UI element moved "in the world" moves its pivot in screen pixels.
    Tweens::moveX(rt.entity(), -300.0f, 0.5);
    world.frames(30);
    EXPECT_NEAR(rt.position().x, -300.0f, 1e-3f);
}

TEST_F(Tweening, StartValuesAreReadWhenTheDelayEnds) {
    RectTransform& rt = uiElement("button");
    rt.anchoredPosition.x = 0;
    Tweens::anchorMoveX(rt, 250.0f, 0.5).setDelay(0.5).setEase(Ease::Linear).onStart(record("start"));
    // The delay takes frames 1 to 30 and the move the next 30. With the start read as 100 at the
    // end of the delay, the midpoint is 100 + (250 - 100) / 2 = 175; a start of 0 read at creation
    // would give 125 instead.
    world.frames(15);
    rt.anchoredPosition.x = 100;  // moved by something else before the tween starts
    world.frames(15);
    EXPECT_EQ(rt.anchoredPosition.x, 100.0f);
    world.frames(15);
    EXPECT_NEAR(rt.anchoredPosition.x, 175.0f, 1e-2f);
    EXPECT_EQ(calls, std::vector<std::string>{"start@30"});
}

TEST_F(Tweening, SequencePlaysStepsWithTheirDelaysOneAfterAnother) {
    // Three logo steps: (0.3 s delay, 0.3 s), (0.5 s, 0.5 s), (0.3 s, 0.4 s): 2.3 s in all.
    RectTransform& a = uiElement("a");
    RectTransform& b = uiElement("b");
    RectTransform& c = uiElement("c");
    a.transform().setLocalScale(glm::vec3(0.0f));
    b.anchoredPosition.y = 500;
    c.anchoredPosition.y = 500;
    Image& fadeIn = a.entity().add<Image>();
    fadeIn.color.a = 0.0f;

    Sequence& s = Tweens::sequence(world.runtime);
    // On the sequence's clock the first step ends at 0.6 s. The second waits until 1.1 s and moves
    // until 1.6 s, so its midpoint is 1.35 s. The third waits until 1.9 s and ends at 2.3 s. The
    // joined fade runs from 1.6 s to 2.3 s and is half done at 1.95 s.
    s.append(Tweens::scale(a.entity(), 1.0f, 0.3).setDelay(0.3).setEase(Ease::OutBounce))
        .append(Tweens::anchorMoveY(b, 0.0f, 0.5).setDelay(0.5).setEase(Ease::Linear))
        .append(Tweens::anchorMoveY(c, 83.8f, 0.4).setDelay(0.3).setEase("InOutElastic"))
        .join(Tweens::fade(fadeIn, 1.0f, 0.7).setEase(Ease::Linear))
        .appendCallback(record("callback"));
    s.onStart(record("start")).onComplete(record("complete"));

    until(0.6);  // first step just done
    EXPECT_EQ(a.transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(b.anchoredPosition.y, 500.0f);
    until(1.35);  // halfway through the second step's move
    EXPECT_NEAR(b.anchoredPosition.y, 250.0f, 1.0f);
    EXPECT_EQ(c.anchoredPosition.y, 500.0f);
    EXPECT_EQ(fadeIn.color.a, 0.0f);
    until(1.95);  // the joined fade starts with the third step (not after its delay)
    EXPECT_NEAR(fadeIn.color.a, 0.5f, 1e-3f);
    until(2.3);
    EXPECT_NEAR(c.anchoredPosition.y, 83.8f, 1e-3f);
    EXPECT_EQ(fadeIn.color.a, 1.0f);
    // The sequence reports its start in the first frame, although its first step is still waiting
    // out a delay. The end falls in frame 2.3 * 60 = 138, where the appended callback must run
    // before the sequence's own completion.
    EXPECT_EQ(calls, (std::vector<std::string>{"start@1", "callback@138", "complete@138"}));
}

TEST_F(Tweening, LoopsRestartOrYoyoAndEndlessLoopsNeverComplete) {
    Entity& hand = world.create("hand");
    Tweens::move(hand, {60, 0, 0}, 1.0).setEase(Ease::Linear).setLoops(-1).onComplete(record("never"));
    Entity& pulse = world.create("pulse");
    int pulses = 0;
    // Each direction of a yoyo counts as one loop, so two loops of 0.5 s go from 1 to 2 and back
    // to 1 within a second, and completion is reported once, after the way back.
    Tweens::scale(pulse, 2.0f, 0.5).setEase(Ease::Linear).setLoops(2, LoopMode::Yoyo).onComplete([&] { ++pulses; });

    world.frames(30);
    EXPECT_NEAR(pulse.transform().localScale().x, 2.0f, 1e-4f);
    world.frames(15);
    EXPECT_NEAR(hand.transform().position().x, 45.0f, 1e-3f);
    EXPECT_NEAR(pulse.transform().localScale().x, 1.5f, 1e-4f);  // on the way back
    world.frames(15);
    EXPECT_EQ(pulse.transform().localScale().x, 1.0f);
    EXPECT_EQ(pulses, 1);
    world.frames(15);  // each loop starts again from where the first one began
    EXPECT_NEAR(hand.transform().position().x, 15.0f, 1e-3f);
    // The endless move has gone through more than eleven rounds by now without reporting
    // completion, and it is the one tween still playing.
    world.frames(600);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(tweens.playingCount(), 1u);
}

TEST_F(Tweening, LoopingSequenceStartsEachRoundFromItsFirstValues) {
    RectTransform& banner = uiElement("banner");
    banner.anchoredPosition.x = -1000;
    Sequence& s = Tweens::sequence(world.runtime);
    // One round lasts 1.5 s: in from the left, a pause, then out to the right. At 1.75 s the
    // second round is 0.25 s old, so the banner is halfway from -1000 to 0. If the first step read
    // its start again, it would begin at 1000 and show 500 here.
    s.append(Tweens::anchorMoveX(banner, 0.0f, 0.5).setEase(Ease::Linear))
        .appendInterval(0.5)
        .append(Tweens::anchorMoveX(banner, 1000.0f, 0.5).setEase(Ease::Linear));
    s.setLoops(2);
    until(1.25);
    EXPECT_NEAR(banner.anchoredPosition.x, 500.0f, 1e-2f);
    until(1.75);  // second round, halfway in from the left again
    EXPECT_NEAR(banner.anchoredPosition.x, -500.0f, 1e-2f);
    until(3.0);
    EXPECT_EQ(banner.anchoredPosition.x, 1000.0f);
    EXPECT_EQ(tweens.playingCount(), 0u);
}

TEST_F(Tweening, KillByTargetStopsOrCompletes) {
    RectTransform& rt = uiElement("panel");
    Image& img = rt.entity().add<Image>();
    Entity& other = world.create("other");
    Tweens::fade(img, 0.0f, 1.0).onComplete(record("fade"));
    Tweens::anchorMoveX(rt, 100.0f, 1.0).onComplete(record("move"));
    Tweens::scale(other, 3.0f, 1.0);
    world.frames(10);

    // The entity stands for its components' tweens too; others are left alone.
    EXPECT_EQ(tweens.kill(rt.entity()), 2);
    const float alphaAtKill = img.color.a;
    world.frames(60);
    EXPECT_EQ(img.color.a, alphaAtKill);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(other.transform().localScale(), glm::vec3(3.0f));

    // This tween is still in its five-second delay when it is killed, yet completing it sets the
    // end value and runs the callback without another frame. That is why the label carries frame
    // 70, from the 10 and 60 frames run before. The second kill finds nothing left and returns 0.
    Tweens::fill(img, 0.0f, 1.0).setDelay(5.0).onComplete(record("fill"));
    EXPECT_EQ(tweens.kill(img, true), 1);  // completing a kill writes the end value at once
    EXPECT_EQ(img.fillAmount, 0.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"fill@70"});
    EXPECT_EQ(tweens.kill(img), 0);
}

TEST_F(Tweening, DestroyedTargetEndsQuietly) {
    RectTransform& coin = uiElement("coin");
    Image& img = coin.entity().add<Image>();
    Tweens::fade(img, 0.0f, 1.0).onComplete(record("fade"));
    // A counter has no animated object of its own, so the image is passed as the last argument to
    // tie the counter's life to it.
    Tweens::counter(
        world.runtime, 0, 100, 1.0, [this](int) { calls.push_back("count"); }, &img)
        .onComplete(record("counter"));
    Sequence& s = Tweens::sequence(world.runtime);
    s.append(Tweens::scale(coin.entity(), 1.0f, 0.5)).append(Tweens::move(world.create("x"), {1, 1, 1}, 0.5));
    s.onComplete(record("sequence"));
    world.frame();
    world.runtime.destroy(coin.entity());
    world.frame();  // destruction happens at the end of this frame
    // The counter may still report while the coin exists, so the list is emptied only once the
    // destruction has taken place. Whatever is recorded afterwards would come from a tween that
    // outlived its target.
    calls.clear();
    world.frames(120);
    EXPECT_TRUE(calls.empty());
    // The sequence must end too, without its completion callback, even though the entity moved by
    // its second step still exists.
    EXPECT_EQ(tweens.playingCount(), 0u);
}

TEST_F(Tweening, TimeScaleZeroHoldsScaledTweensOnly) {
    Entity& game = world.create("game");
    Entity& menu = world.create("menu");
    Tweens::moveX(game, 10.0f, 1.0).setEase(Ease::Linear);
    Tweens::moveX(menu, 10.0f, 1.0).setEase(Ease::Linear).setRealTime();
    world.frames(30);
    // Both moves are halfway at this point. The scaled one stays at 5 for the next 30 frames while
    // the real-time one finishes, and once the scale is back at 1 the held move needs just its
    // remaining 30 frames.
    world.runtime.time().timeScale = 0.0;
    world.frames(30);
    EXPECT_NEAR(game.transform().position().x, 5.0f, 1e-3f);
    EXPECT_EQ(menu.transform().position().x, 10.0f);
    world.runtime.time().timeScale = 1.0;
    world.frames(30);
    EXPECT_EQ(game.transform().position().x, 10.0f);
}

TEST_F(Tweening, CountersReportEachChangeAndEndOnTheExactInteger) {
    struct Run {
        int from, to;
        double duration, delay;
    };
    const Run runs[] = {
        {154, 0, 1.5, 0.5}, {1000, 1154, 1.2, 0.5}, {0, 25, 2.0, 0.0}, {75, 100, 2.0, 0.0}, {7, 7, 1.0, 0.0}};
    for (const Run& r : runs) {
        SCOPED_TRACE(std::to_string(r.from) + " to " + std::to_string(r.to));
        std::vector<int> seen;
        bool done = false;
        // The callbacks refer to variables of this loop pass, so the tween has to be finished
        // before the pass ends; running for the delay plus the duration sees to that.
        Tweens::counter(world.runtime, r.from, r.to, r.duration, [&](int v) { seen.push_back(v); })
            .setDelay(r.delay)
            .setEase(Ease::Linear)
            .onComplete([&] { done = true; });
        world.seconds(r.delay + r.duration);
        ASSERT_TRUE(done);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.front(), r.from);
        EXPECT_EQ(seen.back(), r.to);
        // Neighbouring reports must differ and keep moving towards the end value. For the run from
        // 7 to 7 this leaves exactly one report, since a second 7 would equal the first.
        for (std::size_t i = 1; i < seen.size(); ++i) {
            EXPECT_NE(seen[i], seen[i - 1]);
            EXPECT_EQ(seen[i] < seen[i - 1], r.to < r.from);
        }
    }
}

TEST_F(Tweening, RotationShakeSwingsAndReturnsExactlyHome) {
    // Seeding the runtime's generator before each shake makes the swings repeatable: equal seeds
    // must give identical lists of angles, different seeds different ones.
    auto shakeRun = [this](std::uint64_t seed) {
        world.runtime.random().seed(seed);
        Entity& e = world.create("banner");
        e.transform().setLocalEulerAngles({0, 0, 5});
        const glm::quat home = e.transform().localRotation();
        Tweens::shakeRotation(e, 1.0, {0, 0, 15}, 30, 90.0f, true);
        std::vector<float> z;
        float widest = 0.0f;
        for (int i = 0; i < 60; ++i) {
            world.frame();
            // Undoing the home rotation first leaves the shake alone, so the banner's resting tilt
            // of 5 degrees does not count as swing. Angles above 180 are folded to negative ones:
            // 350 becomes -10.
            const glm::vec3 offset = Transform::toEuler(glm::inverse(home) * e.transform().localRotation());
            const float dz = offset.z > 180 ? offset.z - 360 : offset.z;
            widest = std::max(widest, std::abs(dz));
            EXPECT_NEAR(offset.x > 180 ? offset.x - 360 : offset.x, 0.0f, 1e-3f);
            z.push_back(dz);
        }
        EXPECT_GT(widest, 5.0f);
        EXPECT_LE(widest, 15.0f + 1e-3f);
        EXPECT_EQ(e.transform().localRotation(), home);
        return z;
    };
    EXPECT_EQ(shakeRun(3), shakeRun(3));
    EXPECT_NE(shakeRun(3), shakeRun(4));
}

}  // namespace
