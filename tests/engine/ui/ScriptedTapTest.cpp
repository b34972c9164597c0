/*
 * Feeds JSON input scripts to a world with two buttons of the same name and counts the clicks that
 * arrive. A tap names an element instead of a position, and one that finds no element leaves a
 * message on the input object. The last test looks at the parser alone, without a world.
 */
#include <gtest/gtest.h>

#include "engine/EngineModules.h"
#include "engine/data/AssetError.h"
#include "engine/platform/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Two buttons of one name: the first is hidden, so a tap by name must find the visible one.
class ScriptedTap : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    int hiddenClicks = 0, shownClicks = 0;

    ScriptedTap() {
        installEngineModules(world.runtime);
        Entity& canvas = world.create("canvas");
        canvas.add<Canvas>();
        // The hidden button is created first, so a lookup by name that ignored visibility would
        // hit it and raise the wrong counter.
        button(canvas, {300, 400}, hiddenClicks).add<CanvasGroup>().alpha = 0.0f;
        button(canvas, {700, 1500}, shownClicks);
    }
    Entity& button(Entity& canvas, glm::vec2 at, int& clicks) {
        Entity& e = world.create("NextBtn", &canvas);
        // The anchor is the canvas's top-left corner and y grows upwards there, so negating it
        // lets callers give positions measured down from the top.
        e.add<RectTransform>().place({0, 1}, {at.x, -at.y}, {200, 200});
        e.add<Image>();
        e.add<Button>().onClick.add(&clicks, [&clicks] { ++clicks; });
        return e;
    }
    void play(const std::string& script) {
        world.runtime.input().setScript(InputScript::parse(script, "script.json"));
        // Ten frames are about 0.17 s, which covers the latest tap used here, at 0.1 s, together
        // with its release one frame later.
        world.frames(10);
    }
};

TEST_F(ScriptedTap, PressesAndReleasesTheFirstVisibleElementOfThatNameThroughThePointerPath) {
    play(R"({"samples": [{"t": 0.05, "tap": "NextBtn"}]})");
    EXPECT_EQ(shownClicks, 1);
    EXPECT_EQ(hiddenClicks, 0);
    EXPECT_TRUE(world.runtime.input().scriptFailure().empty());
}

TEST_F(ScriptedTap, ATapListMayStandApartFromTheSamples) {
    play(R"({"taps": [{"t": 0.02, "tap": "NextBtn"}, {"t": 0.1, "tap": "NextBtn"}]})");
    EXPECT_EQ(shownClicks, 2);
}

TEST_F(ScriptedTap, ATapNoElementAnswersIsAScriptFailureNamingIt) {
    play(R"({"samples": [{"t": 0.05, "tap": "SkipBtn"}]})");
    EXPECT_NE(world.runtime.input().scriptFailure().find("'SkipBtn'"), std::string::npos);
    EXPECT_EQ(shownClicks, 0);
}

TEST_F(ScriptedTap, AnOverlongUnknownNameIsCutInTheFailure) {
    const std::string name(100000, 'Q');
    // The first raw string ends just after the opening quote of the name and the second begins
    // with the closing one, so the name lands inside a valid JSON string.
    play(R"({"samples": [{"t": 0.05, "tap": ")" + name + R"("}]})");
    const std::string& failure = world.runtime.input().scriptFailure();
    EXPECT_NE(failure.find("'" + name.substr(0, Input::kMaxQuotedTapName) + "...'"), std::string::npos);
    EXPECT_LT(failure.size(), 200u);
}

TEST(ScriptedTapScript, ATapBecomesAPressAndAReleaseOneFrameLater) {
    const auto samples = InputScript::parse(R"({"samples": [{"t": 2.0, "tap": "A"}]})", "s.json");
    // The release carries the name as well as the press, and an empty name is refused while
    // parsing.
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_TRUE(samples[0].down);
    EXPECT_FALSE(samples[1].down);
    EXPECT_EQ(samples[1].tap, "A");
    EXPECT_NEAR(samples[1].t - samples[0].t, InputScript::kSwipeStep, 1e-9);
    EXPECT_THROW(InputScript::parse(R"({"samples": [{"t": 1, "tap": ""}]})", "s.json"), AssetError);
}

}  // namespace
