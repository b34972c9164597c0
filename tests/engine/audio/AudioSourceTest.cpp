/*
 * Plays generated tones through sources in a test world and checks three things: what each source
 * reports about itself, what the module's journal recorded, and, with a device open, what
 * SDL_mixer's channels are doing. Without a device, playback still runs its course as the world is
 * stepped, so lengths can be tested silently. Cases that want a device set SDL_AUDIODRIVER first,
 * because the driver is chosen when the device opens, and close it again before they end.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "support/TestWorld.h"

using engine::AudioClip;
using engine::AudioJournalEntry;
using engine::AudioModule;
using engine::AudioSource;
using Kind = engine::AudioJournalEntry::Kind;

namespace {

// The sample count sets the clip's length, which the timed checks rely on: 0.5 s at 8000 samples a
// second is 4000 samples. The sine advances 0.3 radians a sample, about 382 Hz.
std::shared_ptr<const AudioClip> tone(const std::string& name, double seconds) {
    std::vector<float> s(static_cast<std::size_t>(seconds * 8000));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(0.3f * static_cast<float>(i));
    return std::make_shared<const AudioClip>(name, std::move(s), 8000);
}

class Audio : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    // Members are initialised in declaration order, so the module is in the runtime before the
    // speaker's source is added.
    AudioModule& audio = world.runtime.addModule<AudioModule>();
    AudioSource& speaker = world.create("speaker").add<AudioSource>();
    std::shared_ptr<const AudioClip> shortClip = tone("beep", 0.5);

    const std::vector<AudioJournalEntry>& journal() const { return audio.journal(); }
};

TEST_F(Audio, TrackPlaysForItsLengthUnlessItLoops) {
    speaker.clip = shortClip;
    speaker.play();
    EXPECT_TRUE(speaker.isPlaying());
    world.seconds(0.6);
    EXPECT_FALSE(speaker.isPlaying());

    speaker.loop = true;
    speaker.play();
    world.seconds(2.0);
    EXPECT_TRUE(speaker.isPlaying());
    speaker.stop();
    EXPECT_FALSE(speaker.isPlaying());

    // A clip that runs out by itself leaves no entry: the three are the plain play, the looping
    // play and the explicit stop.
    ASSERT_EQ(journal().size(), 3u);
    EXPECT_EQ(journal()[0].kind, Kind::Play);
    EXPECT_FALSE(journal()[0].loop);
    EXPECT_EQ(journal()[1].kind, Kind::Play);
    EXPECT_TRUE(journal()[1].loop);
    EXPECT_EQ(journal()[2].kind, Kind::Stop);
    EXPECT_EQ(journal()[2].source, "speaker");
    EXPECT_EQ(journal()[2].clip, "beep");
}

TEST_F(Audio, OneShotsOverlapEachOtherAndTheTrack) {
    speaker.clip = tone("music", 3.0);
    speaker.play();
    speaker.playOneShot(shortClip);
    // The second one-shot starts at 0.25 s and lasts until 0.75 s. At 0.60 s the first, which
    // ended at 0.5 s, is therefore gone while the second still counts.
    world.seconds(0.25);
    speaker.playOneShot(shortClip, 0.5f);
    EXPECT_EQ(speaker.playingOneShots(), 2);
    EXPECT_TRUE(speaker.isPlaying());
    world.seconds(0.35);  // the first one-shot has ended, the second has not
    EXPECT_EQ(speaker.playingOneShots(), 1);
    ASSERT_EQ(journal().size(), 3u);
    EXPECT_EQ(journal()[1].kind, Kind::OneShot);
    EXPECT_FLOAT_EQ(journal()[2].volume, 0.5f);
}

TEST_F(Audio, VolumeIsClampedAndMuteSilencesWhatIsHeard) {
    speaker.setVolume(1.7f);
    EXPECT_FLOAT_EQ(speaker.volume(), 1.0f);
    speaker.setVolume(-0.2f);
    EXPECT_FLOAT_EQ(speaker.volume(), 0.0f);

    speaker.setVolume(0.6f);
    speaker.playOneShot(shortClip, 0.5f);
    speaker.setMute(true);
    speaker.playOneShot(shortClip);
    ASSERT_EQ(journal().size(), 2u);
    // An entry holds the volume as heard when the sound began, source volume times one-shot
    // volume: 0.6 * 0.5 = 0.3. Muting afterwards does not rewrite it.
    EXPECT_FLOAT_EQ(journal()[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(journal()[1].volume, 0.0f);
    EXPECT_EQ(speaker.playingOneShots(), 2);  // a muted source still plays, just unheard
}

TEST_F(Audio, PlayOnStartAndDisablingStopsEverything) {
    auto& ambience = world.create("ambience").add<AudioSource>();
    ambience.clip = shortClip;
    ambience.loop = true;
    ambience.playOnStart = true;
    // Adding the source starts nothing; the flag is acted on in the first frame, which leaves time
    // to set the fields after add().
    EXPECT_FALSE(ambience.isPlaying());
    world.frame();
    EXPECT_TRUE(ambience.isPlaying());

    ambience.playOneShot(shortClip);
    ambience.entity().setActive(false);
    EXPECT_FALSE(ambience.isPlaying());
    EXPECT_EQ(ambience.playingOneShots(), 0);
    ambience.play();  // a disabled source plays nothing
    EXPECT_FALSE(ambience.isPlaying());
    // The last entry is still a stop, so the refused play() was not recorded as a play.
    EXPECT_EQ(journal().back().kind, Kind::Stop);
}

// No frame is run here: both answers come straight after the calls, from a source that has no
// module to play through.
TEST(AudioWithoutModule, SourcesStillKeepTheirState) {
    testing_support::TestWorld world;
    auto& s = world.create("s").add<AudioSource>();
    s.clip = tone("beep", 0.5);
    s.play();
    s.playOneShot(s.clip);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.playingOneShots(), 1);
}

// Sets an environment variable for one test.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
    ~ScopedEnv() { unsetenv(name_); }

  private:
    // Only the pointer is kept, so the name must outlive this object; the string literals passed
    // here do.
    const char* name_;
};

TEST_F(Audio, NoOutputDeviceWarnsOnceAndPlaysSilently) {
    ScopedEnv env("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_FALSE(audio.openDevice());
    EXPECT_FALSE(audio.deviceOpen());
    ASSERT_EQ(world.log.lines().size(), 1u);
    EXPECT_EQ(world.log.lines()[0].level, engine::LogLevel::Warning);
    speaker.clip = shortClip;
    speaker.play();
    EXPECT_TRUE(speaker.isPlaying());
    // Still the one line from the failed open: playing without a device adds no warning of its
    // own.
    EXPECT_EQ(world.log.lines().size(), 1u);
}

// Opened on a thread while start-up goes on, the device comes out as if opened directly: the
// reason for a missing one is written once, by the call that waits for it.
TEST_F(Audio, ABackgroundOpenReportsAsADirectOne) {
    const struct {
        const char* driver;
        bool opens;
    } cases[] = {{"no-such-driver", false}, {"dummy", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driver);
        ScopedEnv env("SDL_AUDIODRIVER", c.driver);
        // Both passes share one world, so the log is emptied to count only this pass's lines.
        world.log.clear();
        audio.openDeviceInBackground();
        EXPECT_EQ(audio.openDevice(), c.opens);
        EXPECT_EQ(audio.deviceOpen(), c.opens);
        EXPECT_EQ(world.log.lines().size(), c.opens ? 0u : 1u);
        if (c.opens) {
            speaker.clip = shortClip;
            speaker.play();
            EXPECT_EQ(Mix_Playing(-1), 1);
        }
        // Closing lets the next pass open from scratch with its own driver.
        audio.closeDevice();
    }
}

// Nothing waits for the device: what plays while it opens starts once it is open, at the
// volume by then, and a source gone meanwhile is left out.
TEST_F(Audio, WhatPlaysWhileTheDeviceOpensStartsOnceItIsOpen) {
    ScopedEnv env("SDL_AUDIODRIVER", "dummy");
    audio.openDeviceInBackground();
    speaker.clip = tone("music", 5.0);
    speaker.loop = true;
    speaker.play();
    speaker.playOneShot(shortClip);
    auto& gone = world.create("gone").add<AudioSource>();
    gone.playOneShot(shortClip);
    // Destruction is completed by the frame that follows, while the source's one-shot is still
    // waiting for the device.
    world.runtime.destroy(gone.entity());
    world.frame();
    speaker.setVolume(0.5f);
    // The frame hook takes the device over once the thread is done; the clock stands still.
    while (audio.deviceOpening()) {
        // A zero time step keeps the 0.5 s one-shot from running out, however often this loop has
        // to turn.
        audio.onFrame(world.runtime, 0.0);
        std::this_thread::yield();
    }
    ASSERT_TRUE(audio.deviceOpen());
    // The two are the speaker's track and its one-shot; the destroyed source's one-shot would have
    // made three.
    EXPECT_EQ(Mix_Playing(-1), 2);
    int trackChannel = -1;
    for (int c = 0; c < AudioModule::kTrackChannels; ++c)
        if (Mix_Playing(c)) trackChannel = c;
    // SDL_mixer takes channel -1 to mean all channels, so a search that found nothing must end the
    // test before the value is used as a channel.
    ASSERT_GE(trackChannel, 0);
    // A volume of -1 only asks for the current one. MIX_MAX_VOLUME is 128, so a source volume of
    // 0.5 reads as 64.
    EXPECT_EQ(Mix_Volume(trackChannel, -1), MIX_MAX_VOLUME / 2);
    audio.closeDevice();
}

// The dummy driver mixes into nothing: it exercises the real mixer without a sound card.
TEST_F(Audio, OnADeviceTracksKeepTheirChannelAndOneShotsTakeOthers) {
    ScopedEnv env("SDL_AUDIODRIVER", "dummy");
    ASSERT_TRUE(audio.openDevice());
    speaker.clip = tone("music", 5.0);
    speaker.loop = true;
    speaker.play();
    speaker.playOneShot(shortClip);
    speaker.playOneShot(shortClip);
    EXPECT_EQ(Mix_Playing(-1), 3);
    // Tracks use the channels below kTrackChannels, so the one playing there is the music and not
    // a one-shot.
    int trackChannel = -1;
    for (int c = 0; c < AudioModule::kTrackChannels; ++c)
        if (Mix_Playing(c)) trackChannel = c;
    ASSERT_GE(trackChannel, 0);

    speaker.setVolume(0.5f);
    EXPECT_EQ(Mix_Volume(trackChannel, -1), MIX_MAX_VOLUME / 2);
    speaker.setMute(true);
    EXPECT_EQ(Mix_Volume(trackChannel, -1), 0);
    speaker.stop();
    EXPECT_EQ(Mix_Playing(trackChannel), 0);
    // stop() ends the track alone; both one-shots play on.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio.closeDevice();
}

}  // namespace
