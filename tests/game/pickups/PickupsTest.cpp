/*
 * Builds small level layouts and checks what becomes of their coins and keys. PickupWorld supplies
 * the engine, an audio manager and a ball without gravity; build() creates the pickups and runs
 * one frame, after which a test sends the ball through them or raises a ball event. Results are
 * read from the static coin counter, the stored key count, the audio journal and the visibility of
 * each pickup's look. Since the counter and the key count are reached through static members and
 * not through the world, tests set starting values before they build.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/EngineModules.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/replay/ReplayTarget.h"
#include "game/ball/BallController.h"
#include "game/feedback/AudioManager.h"
#include "game/pickups/CoinScript.h"
#include "game/pickups/KeySpownerScript.h"
#include "game/pickups/RewardkeyController.h"
#include "scenes/level/Layers.h"
#include "scenes/level/PickupFactory.h"
#include "store/GameConstants.h"
#include "support/TestWorld.h"

using velmora::CoinScript;
using velmora::GameConstants;
using velmora::LevelLayout;

namespace {

// A level root with a layout's pickups, the scene's audio manager and a ball that flies
// wherever it is sent.
struct PickupWorld : testing_support::TestWorld {
    engine::Entity* root = nullptr;
    // The ball's body, set by the constructor; `root` by contrast stays null until build() has
    // run.
    engine::Rigidbody* ball = nullptr;

    PickupWorld() {
        engine::installEngineModules(runtime);
        // Physics steps by the same length as a test frame.
        runtime.time().fixedDelta = kFrame;
        engine::Entity& speaker = create("AudioManager");
        speaker.add<engine::AudioSource>();
        // The clip's name matters: coinSounds() finds its plays in the journal by "coin".
        speaker.add<velmora::AudioManager>().coinHit =
            std::make_shared<const engine::AudioClip>("coin", std::vector<float>(80, 0.1f), 8000);
        ball = &body("Ball", "ball", {0.0f, 0.0f, 0.0f});
    }

    // Makes a small sphere that keeps the velocity it is given, as gravity is off. The tag is what
    // tells the ball from a mate here, since both get the same collider and body.
    engine::Rigidbody& body(const std::string& name, const std::string& tag, const glm::vec3& at) {
        engine::Entity& e = create(name);
        e.setTag(tag);
        e.transform().setPosition(at);
        e.add<engine::SphereCollider>(0.11f);
        auto& rb = e.add<engine::Rigidbody>();
        rb.setUseGravity(false);
        return rb;
    }

    // Builds the pickups as the level template does, inside one activation batch (`more` adds
    // the rest of the level), then runs a frame.
    void build(const LevelLayout& layout, const std::function<void(engine::Entity&)>& more = {}) {
        {
            engine::ActivationBatch batch(runtime);
            root = &create("Level");
            // Pickups are built before `more` runs, so mates or defenders created there do not
            // exist yet at this point. Whatever depends on them, such as a carried key, has to be
            // attached later, by the time build() returns.
            velmora::buildPickups(runtime, *root, layout, velmora::LevelContext{});
            if (more) more(*root);
        }
        frame();
    }

    // Counts plays over the world's whole life. Keys are heard through the same clip, so the key
    // tests use this count too.
    int coinSounds() const {
        int n = 0;
        for (const auto& e : runtime.module<engine::AudioModule>()->journal())
            if (e.clip == "coin") ++n;
        return n;
    }
    // A null entity counts as hidden, but an existing one must have a child named Look. Only that
    // child is switched off on pickup; the coin entity stays, which lets its particles be checked
    // afterwards.
    static bool lookVisible(const engine::Entity* e) { return e && e->findChild("Look")->activeSelf(); }
    bool visible(const std::string& child) const { return lookVisible(root->findChild(child)); }
};

TEST(Coins, CountOnceEachFromZeroAndOnlyForTheBall) {
    PickupWorld world;
    // A value other than zero shows that building the level is what resets the counter.
    CoinScript::coinCollected = 7;  // the previous level's
    LevelLayout layout;
    layout.coins = {{2.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 6.0f}};
    world.build(layout);
    EXPECT_EQ(CoinScript::coinCollected, 0);

    world.ball->setVelocity({10.0f, 0.0f, 0.0f});                                       // the first two coins
    world.body("Mate", "Player", {0.0f, 0.0f, 6.0f}).setVelocity({10.0f, 0.0f, 0.0f});  // the third
    // At 10 units per second, 0.7 s covers 7 units: the ball passes x = 2 and x = 4, and the mate
    // passes x = 3 in its own lane at z = 6. The third coin is therefore touched by the mate alone
    // and has to stay.
    world.seconds(0.7);
    EXPECT_EQ(CoinScript::coinCollected, 2);
    EXPECT_FALSE(world.visible("Coin0"));
    EXPECT_FALSE(world.visible("Coin1"));
    EXPECT_TRUE(world.visible("Coin2"));
    EXPECT_TRUE(world.root->findChild("Coin0")->get<engine::ParticleSystem>()->isAlive());
    EXPECT_EQ(world.coinSounds(), 2);

    world.ball->setVelocity({-10.0f, 0.0f, 0.0f});  // back through both: their colliders are off
    world.seconds(0.7);
    EXPECT_EQ(CoinScript::coinCollected, 2);
}

TEST(Coins, ALevelWithoutCoinsStartsTheCounterFromZero) {
    PickupWorld world;
    CoinScript::coinCollected = 4;
    // The layout is empty, so the reset cannot depend on a coin being there to do it.
    world.build(LevelLayout{});
    EXPECT_EQ(CoinScript::coinCollected, 0);
}

TEST(Keys, APlacedKeyIsStoredAtOnceAndTheCountStopsAtThree) {
    // Pairs of the count before and after: 0 becomes 1, 2 becomes 3, and 3 stays 3.
    for (const auto& [stored, after] : std::vector<std::pair<int, int>>{{0, 1}, {2, 3}, {3, 3}}) {
        SCOPED_TRACE(stored);
        PickupWorld world;
        GameConstants::SetCollectedRewardKeys(stored);
        LevelLayout layout;
        layout.keys = {{2.0f, 0.0f, 0.0f}};
        world.build(layout);
        world.ball->setVelocity({10.0f, 0.0f, 0.0f});
        // Half a second takes the ball 5 units, well past the key at x = 2.
        world.seconds(0.5);
        EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), after);
        EXPECT_FALSE(world.visible("Key0")) << "hidden even when the count is full";
        // The sound is expected in the full case too, where the count does not move.
        EXPECT_EQ(world.coinSounds(), 1);
    }
}

TEST(Keys, ACarriedKeyIsTakenOnceWhenItsMateReceivesAndAPlacedKeyIgnoresThat) {
    PickupWorld world;
    LevelLayout layout;
    layout.mates.resize(2);
    layout.mates[1].hasKey = true;
    // This key lies 20 units from the resting ball, so only the raised event could take it, and it
    // must not.
    layout.keys = {{0.0f, 0.0f, 20.0f}};
    world.build(layout, [&](engine::Entity& root) {
        world.create("Mate0", &root);
        world.create("Mate1", &root);
    });
    // Only the second mate has hasKey set, so the first must come out without a key.
    ASSERT_EQ(world.root->findChild("Mate0")->findChild("CarriedKey"), nullptr);
    engine::Entity* carried = world.root->findChild("Mate1")->findChild("CarriedKey");
    ASSERT_NE(carried, nullptr);

    velmora::BallController::onkeycollect.raise();
    EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 1);
    EXPECT_FALSE(PickupWorld::lookVisible(carried));
    EXPECT_TRUE(world.visible("Key0"));
    velmora::BallController::onkeycollect.raise();  // the same mate receives again
    EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 1);
    EXPECT_EQ(world.coinSounds(), 1);
}

TEST(KeySpowner, PlacesTheKeyAtTheDrawnPointOfAHalfOpenRange) {
    const std::vector<glm::vec3> points{{-14.0f, 0.8f, -22.0f}, {-14.0f, 0.8f, -29.0f}, {-9.0f, 0.8f, -25.0f}};
    // The draw is clamped into the requested range: a range of [0, 3) turns 7 into the last point.
    for (const auto& [draw, expected] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {7, 2}}) {
        SCOPED_TRACE(draw);
        PickupWorld world;
        // Replaces the random draw with a fixed number, so each case knows which point to expect.
        world.runtime.random().script([d = draw] { return d; });
        LevelLayout layout;
        layout.keySpawnPoints = points;
        world.build(layout);
        engine::Entity* key = world.runtime.findEntity("SpawnedKey");
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->transform().position(), points[static_cast<std::size_t>(expected)]);
        EXPECT_EQ(key->transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

TEST(KeySpowner, EachPointComesUpAboutAThirdOfTheTime) {
    PickupWorld world;
    world.runtime.random().seed(42);
    std::array<int, 3> hits{};
    velmora::KeySpownerScript& spawner = world.create("Spawner").add<velmora::KeySpownerScript>();
    for (int i = 0; i < 3; ++i) {
        engine::Entity& p = world.create("P");
        p.transform().setPosition({static_cast<float>(i), 0.0f, 0.0f});
        spawner.keyTransforms.emplace_back(&p);
    }
    spawner.Keyprefab = engine::Prefab("K", [](engine::Runtime& rt) -> engine::Entity& { return rt.create("K"); });
    for (int i = 0; i < 3000; ++i) {
        // Calls the start step directly, once per draw, instead of building 3000 worlds.
        spawner.onStart();
        engine::Entity* k = world.runtime.findEntity("K");
        // Each point's x is its own index, so the placed key's position names the counter to
        // raise.
        ++hits[static_cast<std::size_t>(k->transform().position().x)];
        // Renamed so that the next lookup by name finds the new key and not this one.
        k->setName("placed");
    }
    // With 3000 draws the expected count is 1000 per point and the standard deviation about 26, so
    // 90 allows roughly 3.5 deviations. The fixed seed makes the outcome repeatable.
    for (int h : hits) EXPECT_NEAR(h, 1000, 90);
}

TEST(KeySpowner, NoPointsPlaceNothingAndSayWhy) {
    PickupWorld world;
    // Neither points nor a prefab are set; the start step has to log a warning and go on.
    world.create("Spawner").add<velmora::KeySpownerScript>();
    world.frame();
    EXPECT_TRUE(world.log.contains("KeySpownerScript on 'Spawner': no key points or no key; no key placed",
                                   engine::LogLevel::Warning));
}

TEST(BonusKey, AppearsOnNonZeroMultiplesOfThirteenUnlessThreeKeysAreHeld) {
    struct Case {
        int level, keys;
        bool bonus;
    };
    // Level 0 is a multiple of 13 but gets no key, 12 and 27 are not multiples, and 39 appears
    // twice: with 3 keys held there is no bonus, with 2 there is.
    for (const Case& c : {Case{0, 0, false}, Case{12, 0, false}, Case{13, 0, true}, Case{26, 1, true},
                          Case{27, 1, false}, Case{39, 3, false}, Case{39, 2, true}}) {
        SCOPED_TRACE(c.level);
        PickupWorld world;
        GameConstants::setLevelNumber(c.level);
        GameConstants::SetCollectedRewardKeys(c.keys);
        world.build(LevelLayout{});
        engine::Entity* key = world.runtime.findEntity("BonusKey");
        ASSERT_EQ(key != nullptr, c.bonus);
        if (!c.bonus) continue;
        EXPECT_EQ(key->transform().position(), glm::vec3(-1.93f, 1.99f, -28.0f));

        auto* controller = world.root->findChild("RewardKey")->get<RewardkeyController>();
        controller->KeyCollected();
        // The controller's own number stays at the count from before the pickup, while the stored
        // count goes up: with 2 held, it reads 2 and the store reads 3.
        EXPECT_EQ(controller->KeysCollected, c.keys);
        EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), c.keys + 1);
        EXPECT_EQ(controller->chestBoxState, KeyCollectState::collected);
        // The key is looked up again only after a frame has passed since it was collected.
        world.frame();
        EXPECT_EQ(world.runtime.findEntity("BonusKey"), nullptr);
        controller->KeyPositionSetter();  // nothing left to place
    }
}

TEST(ReplayCast, PlayersAndTheirPartsAreMarkedForTheReplayAndPickupsAreNot) {
    PickupWorld world;
    LevelLayout layout;
    layout.coins = {{5.0f, 0.0f, 5.0f}};
    // The cast is created after the pickups, so the marking must take place once all of it exists.
    // Mate0 is recognised by tag, Leg through its parent, and Defender0 and Keeper by layer; the
    // post has a tag of another kind.
    world.build(layout, [&](engine::Entity& root) {
        engine::Entity& mate = world.create("Mate0", &root);
        mate.setTag("Player");
        mate.add<engine::SphereCollider>(0.3f);
        world.create("Leg", &mate);
        world.create("Defender0", &root).setLayer(velmora::layers::kDefenders);
        world.create("Keeper", &root).setLayer(velmora::layers::kKeeper);
        world.create("Post", &root).setTag("pole");
    });
    // False for a missing entity as well as for an unmarked one.
    auto marked = [&](const std::string& name) {
        engine::Entity* e = world.runtime.findEntity(name);
        return e && e->get<engine::ReplayTarget>() != nullptr;
    };
    EXPECT_TRUE(marked("Mate0"));
    EXPECT_TRUE(marked("Leg"));
    EXPECT_TRUE(marked("Defender0"));
    EXPECT_TRUE(marked("Keeper"));
    EXPECT_FALSE(marked("Post"));
    EXPECT_FALSE(marked("Coin0"));
}

}  // namespace
