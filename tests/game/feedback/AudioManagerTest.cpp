/*
 * Checks how AudioManager sets its volumes from stored switches and which clip each game event
 * plays on which speaker. A test builds the manager, runs a frame, raises static events and reads
 * the audio module's journal, where one-shots appear as source and clip names. Because the events
 * are static, the last test also checks that a destroyed manager no longer answers them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "game/ball/BallController.h"
#include "game/feedback/AudioManager.h"
#include "game/level/GameManager.h"
#include "game/screens/LevelCompleteScript.h"
#include "store/GameConstants.h"
#include "support/TestWorld.h"

using velmora::AudioManager;
using velmora::BallController;
using velmora::GameConstants;
using Kind = engine::AudioJournalEntry::Kind;

namespace {

// A stand-alone buffer of 800 samples at 8000 per second, so 0.1 seconds long. The tests compare
// names, not sound.
std::shared_ptr<const engine::AudioClip> clip(const std::string& name) {
    return std::make_shared<const engine::AudioClip>(name, std::vector<float>(800, 0.1f), 8000);
}

// A world with the audio manager as the game scene builds it, the scene volumes at 0.7.
struct AudioWorld : testing_support::TestWorld {
    engine::AudioModule& module = runtime.addModule<engine::AudioModule>();

    // Call this before the first frame: the speakers and clips must be assigned by the time the
    // manager starts. The entity names matter as well, because the journal reports them as the
    // source, as in "Crowd:cheer".
    AudioManager& build() {
        engine::Entity& e = create("AudioManager");
        e.add<engine::AudioSource>().setVolume(0.7f);
        auto& crowd = create("Crowd", &e).add<engine::AudioSource>();
        crowd.setVolume(0.7f);
        auto& ambience = create("Ambience", &e).add<engine::AudioSource>();
        ambience.clip = clip("ambience");
        ambience.loop = true;
        ambience.playOnStart = true;
        auto& audio = e.add<AudioManager>();
        audio.crowedSpeaker = &crowd;
        audio.ambience = &ambience;
        audio.passed = clip("goal");
        audio.crowedGoal = clip("cheer");
        audio.failed = clip("fail");
        audio.crowedFailed = clip("groan");
        audio.groungHit = clip("groundHit");
        audio.kick = clip("kick");
        audio.button = clip("click");
        audio.coinAdd = clip("coinAdd");
        audio.recieveBall = clip("reception");
        return audio;
    }

    // "source:clip" of every one-shot since the last call.
    std::vector<std::string> oneShots() {
        // Reading empties the whole journal, including entries of other kinds that are filtered
        // out here. Each call therefore covers only what was played since the one before.
        std::vector<std::string> out;
        for (const auto& e : module.journal())
            if (e.kind == Kind::OneShot) out.push_back(e.source + ":" + e.clip);
        module.clearJournal();
        return out;
    }
};

using Shots = std::vector<std::string>;

TEST(AudioManagerStart, StoredSwitchesSetTheVolumes) {
    // An empty optional means the switch was never stored. Unset sound leaves the effects at the
    // scene's 0.7, zero mutes them, and 1 or 3 raises them to 1.0. Music sets the ambience to 0.6
    // when unset or positive and to 0 when zero or negative, so the scene's 0.7 does not survive
    // there.
    struct Case {
        const char* name;
        std::optional<int> sound, music;
        float effects, ambience;
    };
    for (const Case& c : {Case{"fresh install", {}, {}, 0.7f, 0.6f}, Case{"music off", 1, 0, 1.0f, 0.0f},
                          Case{"music on", {}, 5, 0.7f, 0.6f}, Case{"music negative", {}, -1, 0.7f, 0.0f},
                          Case{"sound off", 0, 1, 0.0f, 0.6f}, Case{"sound on", 3, {}, 1.0f, 0.6f}}) {
        SCOPED_TRACE(c.name);
        AudioWorld world;
        // The switches are stored before the manager is built, since its start is what reads them.
        if (c.sound) GameConstants::SetSound(*c.sound);
        if (c.music) GameConstants::SetBgmusic(*c.music);
        AudioManager& audio = world.build();
        world.frame();
        EXPECT_FLOAT_EQ(audio.speaker->volume(), c.effects);
        EXPECT_FLOAT_EQ(audio.crowedSpeaker->volume(), c.effects);
        EXPECT_FLOAT_EQ(audio.ambience->volume(), c.ambience);
        // Switching music off only brings the volume to zero; the loop keeps running.
        EXPECT_TRUE(audio.ambience->isPlaying());
        // A stored value is kept as it is, so the "sound on" case still reads 3 and is not
        // normalised to 1.
        EXPECT_EQ(GameConstants::GetSound(), c.sound.value_or(1)) << "a fresh install stores sound = 1";
    }
}

TEST(AudioManagerEvents, MatchEventsPlayTheirClipsOnTheirSpeakers) {
    AudioWorld world;
    world.build();
    world.frame();
    // Drops whatever the start put in the journal, so the lists below hold event sounds alone.
    world.oneShots();

    BallController::Onpassed.raise();
    EXPECT_EQ(world.oneShots(), (Shots{"AudioManager:goal", "Crowd:cheer"}));
    BallController::Onfailed.raise();
    EXPECT_EQ(world.oneShots(), (Shots{"AudioManager:fail", "Crowd:groan"}));
    BallController::kickEvent.raise(glm::vec3(1.0f));
    velmora::GameManager::ButtonClicke.raise();
    velmora::LevelCompleteScript::addCoins.raise();
    engine::Entity& mate = world.create("Mate");
    BallController::onGrabtheball.raise(nullptr, mate.transform());
    EXPECT_EQ(world.oneShots(),
              (Shots{"AudioManager:kick", "AudioManager:click", "AudioManager:coinAdd", "AudioManager:reception"}));
}

TEST(AudioManagerEvents, APlayerPushOnTheBallPlaysTheGroundHit) {
    AudioWorld world;
    world.build();
    world.frame();
    world.oneShots();
    auto& ball = world.create("Ball").add<BallController>();
    // The sound is reached through the ball's own method here, not by raising an event from the
    // test, so the link from push to ground hit is covered as well.
    ball.ApplayAlitBitofForce({1.0f, 0.0f, 0.0f}, 2.0f);
    EXPECT_EQ(world.oneShots(), (Shots{"AudioManager:groundHit"}));
}

TEST(AudioManagerEvents, TheNextLevelsManagerTakesOverAndTheOldOneFallsSilent) {
    AudioWorld world;
    AudioManager& first = world.build();
    world.frame();
    EXPECT_EQ(AudioManager::instance.get(), &first);
    world.runtime.destroy(first.entity());
    // This frame lets the requested destruction finish before the second manager is built, so the
    // two do not overlap.
    world.frame();
    AudioManager& second = world.build();
    world.frame();
    EXPECT_EQ(AudioManager::instance.get(), &second);
    world.oneShots();
    BallController::Onpassed.raise();
    // One goal gives two shots, the sting and the cheer. If the first manager were still
    // subscribed, its own pair would be added to them.
    EXPECT_EQ(world.oneShots().size(), 2u) << "only the live copy plays";
}

}  // namespace
