/*
 * Tests the emoji bubble, the Rotate component and the reactions of a targeted mate inside
 * simulated worlds. The bubble and rotation tests advance simulated time and read transforms at
 * chosen moments. The reaction test scripts the random draws, raises static input and ball events,
 * then reads the animator flag and the trace.
 */
#include <gtest/gtest.h>

#include <deque>

#include "engine/data/AssetError.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/ball/InputManager.h"
#include "game/effects/EmojiDilaugeScript.h"
#include "game/effects/EmojiesSO.h"
#include "game/effects/Rotate.h"
#include "support/MateTestWorld.h"

using mate_test::MateWorld;
using velmora::EmojiDilaugeScript;
using velmora::EmojieState;

namespace {

struct Bubble {
    EmojiDilaugeScript* script = nullptr;
    engine::Entity* box = nullptr;
    engine::Entity* face = nullptr;
};

// Builds the bubble as a child of the mate and wires both directions: the script gets its parts,
// and the mate gets the script. Box and face start at scale zero, the hidden state that the
// animation leaves and returns to.
Bubble bubbleOn(MateWorld& w, velmora::MatePlayer& m) {
    auto& e = w.world.create("bubble", &m.entity());
    Bubble b{&e.add<EmojiDilaugeScript>(), &w.world.create("box", &e), &w.world.create("face", &e)};
    b.face->add<engine::Image>();
    b.script->dilaugeBox = b.box;
    b.script->emoji = b.face;
    b.script->_emojies = velmora::EmojiesSO::shared();
    for (auto* part : {b.box, b.face}) part->transform().setLocalScale(glm::vec3(0.0f));
    m.emojiDilaugeScript = b.script;
    return b;
}

}  // namespace

TEST(EmojiBubble, WaitsASecondBouncesTheBubbleGrowsTheFaceAndHidesBoth) {
    MateWorld w;
    auto& m = w.mate("m", {0, 0, 0});
    Bubble b = bubbleOn(w, m);
    auto& kicker = w.world.create("kicker");
    kicker.transform().setPosition({-10, 3, 0});
    w.world.frame();
    b.script->EmojiePopUp(EmojieState::laugh, kicker.transform());
    // The kicker stands 3 units up, and that height must be ignored. A direction that kept it
    // would have x = -10 / sqrt(109), about -0.96, and miss the tolerance.
    EXPECT_NEAR(b.script->transform().forward().x, -1.0f, 1e-5f);  // faces the kicker, level
    EXPECT_EQ(b.face->get<engine::Image>()->sprite, velmora::EmojiesSO::shared()->sprites[5]);
    // The checks fall at 0.98, 1.68, 2.33 and 2.43 seconds after the pop-up, because each call
    // adds to the time already run.
    w.world.seconds(0.98);
    EXPECT_EQ(b.box->transform().localScale().x, 0.0f);
    w.world.seconds(0.7);
    // At 1.68 seconds the box is nearly full size while the face has hardly begun, which proves
    // that the two grow one after the other.
    EXPECT_GT(b.box->transform().localScale().x, 0.9f);
    EXPECT_LT(b.face->transform().localScale().x, 0.1f);
    w.world.seconds(0.65);
    EXPECT_GT(std::abs(b.face->transform().localScale().x), 0.0f);
    w.world.seconds(0.1);
    EXPECT_EQ(b.box->transform().localScale().x, 0.0f);
    EXPECT_EQ(b.face->transform().localScale().x, 0.0f);
}

TEST(EmojiBubble, TheShippedFacesExistInTheSpriteLibrary) {
    const auto so = velmora::EmojiesSO::shared();
    ASSERT_EQ(so->sprites.size(), velmora::EmojiesSO::kFaces);
    for (const auto& name : so->sprites) EXPECT_NE(engine::SpriteLibrary::shared().find(name), nullptr) << name;
    // A list with one face is rejected, since the parser needs the full set of faces.
    EXPECT_THROW(velmora::EmojiesSO::parse(R"({"sprites": ["a"]})", "emojis"), engine::AssetError);
}

TEST(Rotate, MakesOneFullTurnInEighteenSeconds) {
    testing_support::TestWorld world;
    auto& e = world.create("spinner");
    e.add<velmora::Rotate>();
    // A quarter of 18 seconds is 4.5, so the forward axis has turned 90 degrees from +z to +x. The
    // next 13.5 seconds complete the turn and bring it back to +z.
    world.seconds(4.5);
    EXPECT_NEAR(e.transform().forward().x, 1.0f, 1e-3f);
    world.seconds(13.5);
    EXPECT_NEAR(e.transform().forward().z, 1.0f, 1e-3f);
}

// Draws are scripted: the idle reaction takes 1 (emoji, unless the mate has a key) or 2 (wave),
// the take-position reaction 5 (laugh) or 6 (love).
TEST(PlayerManager, IdleAndTakePositionReactionsOfTheTargetedMate) {
    struct Case {
        const char* name;
        bool targeted, key;
        int draw;
        bool waves, emoji;
    } cases[] = {
        {"no targeted mate", false, false, 1, false, false},
        {"wave drawn", true, false, 2, true, false},
        {"emoji drawn", true, false, 1, false, true},
        {"a key holder always waves", true, true, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps animator flags and trace lines from leaking into the
        // next one.
        MateWorld w;
        auto& m = w.mate("m", {0, 0, 0});
        bubbleOn(w, m);
        m.hasKey = c.key;
        auto& kicker = w.mate("kicker", {-10, 0, 0});
        w.world.frame();
        w.manager->playerWithBall = &kicker.entity();
        if (c.targeted) w.manager->targetedMate = &m;
        // Every draw returns the same number, so the case's result does not depend on how many
        // draws are made. The lambda refers to c, which lives until the end of this loop pass.
        w.world.runtime.random().script([&] { return c.draw; });
        velmora::InputManager::notToughForLong.raise();
        EXPECT_EQ(m.animController->anim->getBool("waving"), c.waves);
        // The emoji drawn in the idle reaction is traced as state 7, so it cannot be confused with
        // the state 6 expected from the later reaction.
        EXPECT_EQ(w.traced("emoji", "\"state\":7"), c.emoji);

        // A tap stops the waving.
        velmora::InputManager::Ontap.raise();
        EXPECT_FALSE(m.animController->anim->getBool("waving"));

        w.world.runtime.random().script([] { return 6; });
        velmora::BallController::OntakingPosition.raise(kicker.transform());
        EXPECT_EQ(w.manager->playerWithBall.get(), &kicker.entity());
        // With 6 drawn, only a targeted mate without a key shows the emoji. The key holder stays
        // without one here too, just as it did in the idle reaction.
        EXPECT_EQ(w.traced("emoji", "\"state\":6"), c.targeted && !c.key);
    }
}
