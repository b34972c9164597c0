/*
 * Steps the splash animation frame by frame and samples its logos just before and at each
 * checkpoint. Logo 0 grows, logo 1 drops, logo 2 springs to its height and logos 3 to 5 fade in
 * together, after which the script traces that all are shown. The last test gives the script too
 * few images and expects a logged error.
 */
#include "game/screens/SplashLogoScript.h"

#include <gtest/gtest.h>

#include "engine/EngineModules.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameAssets.h"
#include "scenes/ui/SplashLogos.h"
#include "support/TestWorld.h"
#include "support/TraceQuery.h"

using velmora::SplashLogoScript;

namespace {

// The shipped splash, built as the plugin scene builds it; times are from the script's start.
struct SplashWorld : testing_support::TestWorld {
    // Kept in the order of logoSprites, because the tests pick a logo's animation by its index.
    std::vector<engine::Image*> logos;
    double started = 0.0;

    SplashWorld() {
        engine::installEngineModules(runtime);
        runtime.input().setScreenSize({1080, 1920});
        const auto look =
            velmora::GameAssets::loadSplashLook(velmora::GameAssets::defaultFolder() / "ui" / "splash.json");
        runtime.beginBatch();
        engine::Entity& root = velmora::buildSplashLogos(runtime, look);
        runtime.endBatch();
        for (auto& h : root.get<SplashLogoScript>()->logoSprites) logos.push_back(h.get());
        // Read straight after the batch ends, so until() and the trace check measure from the
        // script's start and not from the world's.
        started = runtime.time().time;
    }
    void until(double t) {
        while (runtime.time().time - started < t - 1e-9) frame();
    }
    float scale(int i) const { return logos[i]->entity().transform().localScale().x; }
    float y(int i) const { return logos[i]->entity().get<engine::RectTransform>()->anchoredPosition.y; }
    float alpha(int i) const { return logos[i]->alpha(); }
};

TEST(SplashLogos, EachStepLandsAtItsCheckpoint) {
    SplashWorld w;
    // Resting heights are taken before any wait; later checks compare against them to show that a
    // logo has not yet moved.
    const float dropFrom = w.y(1), springFrom = w.y(2);
    ASSERT_LT(w.scale(0), 0.01f);
    for (int i = 3; i < 6; ++i) ASSERT_LT(w.alpha(i), 0.01f);

    w.until(0.55);
    EXPECT_LT(w.scale(0), 1.0f);
    w.until(0.6);
    EXPECT_FLOAT_EQ(w.scale(0), 1.0f);
    EXPECT_FLOAT_EQ(w.y(1), dropFrom) << "the drop waits out its own delay";

    // The pair of samples brackets the landing: still off 0 at 1.55 s, exactly on it at 1.6 s,
    // while the spring has yet to begin.
    w.until(1.55);
    EXPECT_NE(w.y(1), 0.0f);
    w.until(1.6);
    EXPECT_FLOAT_EQ(w.y(1), 0.0f);
    EXPECT_FLOAT_EQ(w.y(2), springFrom);

    w.until(2.25);
    EXPECT_NE(w.y(2), SplashLogoScript::kThirdLogoY);
    w.until(2.3);
    EXPECT_NEAR(w.y(2), SplashLogoScript::kThirdLogoY, 1e-3);
    for (int i = 3; i < 6; ++i) EXPECT_LT(w.alpha(i), 0.1f) << "logo " << i;

    w.until(2.6);
    for (int i = 3; i < 6; ++i) EXPECT_LT(w.alpha(i), 1.0f) << "logo " << i;
    // The fade is due at 2.65 s, and one extra frame is allowed for the step that completes it.
    w.until(2.65 + 1.0 / 60.0);
    for (int i = 3; i < 6; ++i) EXPECT_FLOAT_EQ(w.alpha(i), 1.0f) << "logo " << i;
    const auto shown = testing_support::traceLines(w.runtime.trace(), "splashLogosShown");
    ASSERT_EQ(shown.size(), 1u);
    // Trace times count from the world's making, so the start is subtracted before comparing with
    // 2.65 s, within one frame.
    EXPECT_NEAR(testing_support::traceTime(shown[0]) - w.started, 2.65, 1.0 / 60.0 + 1e-6);
}

TEST(SplashLogos, TooFewLogosIsAWiringErrorNotACrash) {
    testing_support::TestWorld w;
    engine::installEngineModules(w.runtime);
    auto& script = w.create("Splash").add<SplashLogoScript>();
    // Three empty slots: the script has to check the count before it uses any logo.
    script.logoSprites.resize(3);
    w.frames(2);
    EXPECT_TRUE(w.log.contains("SplashLogoScript needs 6 logo images, the scene gave 3: add them to logoSprites",
                               engine::LogLevel::Error));
}

}  // namespace
