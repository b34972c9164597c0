/*
 * Generates the named sounds and measures their samples instead of comparing them with stored
 * recordings. A table gives the allowed length of each sound, and shared checks cover loudness,
 * peak and a quiet ending. Further tests cover repeatability by seed, the seam of the looping
 * ambience and the answer to an unknown name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"
#include "engine/platform/Log.h"

using engine::AudioClip;
using engine::SoundSynth;

namespace {

// Root mean square of the samples from from up to, but not including, to. The range must not be
// empty, since the sum is divided by its length; adding up in double limits rounding over long
// clips.
float rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / double(to - from)));
}

struct Expected {
    const char* name;
    double minSeconds, maxSeconds;
};

// Ball contacts and UI are short; stings around a second; crowd reactions last a few seconds.
const Expected kSounds[] = {
    {"kick", 0.15, 0.4}, {"reception", 0.1, 0.3}, {"groundHit", 0.15, 0.5}, {"click", 0.02, 0.1},
    {"coin", 0.3, 0.7},  {"whistle", 0.4, 1.2},   {"goal", 0.8, 2.0},       {"fail", 0.7, 2.0},
    {"cheer", 2.0, 4.5}, {"groan", 1.5, 3.5},     {"ambience", 4.0, 12.0},
};

TEST(SoundSynth, EverySoundHasItsLengthIsAudibleAndNeverClips) {
    SoundSynth synth;
    // A sound added to the synth without a row in the table fails here.
    ASSERT_EQ(SoundSynth::names().size(), std::size(kSounds));
    for (const Expected& e : kSounds) {
        SCOPED_TRACE(e.name);
        auto clip = synth.make(e.name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), e.name);
        EXPECT_EQ(clip->sampleRate(), SoundSynth::kSampleRate);
        EXPECT_GE(clip->length(), e.minSeconds);
        EXPECT_LE(clip->length(), e.maxSeconds);
        const auto& s = clip->samples();
        float peak = 0;
        for (float v : s) {
            // Checked before the peak is updated, because std::max(peak, NaN) keeps the old peak
            // and would hide the bad sample.
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(rms(s, 0, s.size()), 0.03f);
        // one-shots end in silence, so stopping at their last sample never clicks
        if (std::string(e.name) != "ambience") {
            EXPECT_LT(std::abs(s.back()), 0.01f);
        }
    }
}

TEST(SoundSynth, SameSeedSameSamplesOtherSeedOtherNoise) {
    auto a = SoundSynth(7).make("cheer");
    auto b = SoundSynth(7).make("cheer");
    auto c = SoundSynth(8).make("cheer");
    EXPECT_EQ(a->samples(), b->samples());
    // The noise has to depend on the seed, or every cheer would be the same.
    EXPECT_NE(a->samples(), c->samples());
}

TEST(SoundSynth, AmbienceLoopsWithoutAJumpOrALevelChange) {
    auto clip = SoundSynth().make("ambience");
    const auto& s = clip->samples();
    double meanStep = 0;
    // Adds up the size() - 1 steps between neighbours; their mean is the yardstick for the step
    // across the seam.
    for (std::size_t i = 1; i < s.size(); ++i) meanStep += std::abs(s[i] - s[i - 1]);
    meanStep /= double(s.size() - 1);
    // Wrapping from the last sample to the first must look like any other step of the murmur.
    EXPECT_LT(std::abs(s.front() - s.back()), 4 * meanStep);
    // A quarter of a second at each end. Dividing the louder level by the quieter one catches a
    // change in either direction.
    const std::size_t quarter = SoundSynth::kSampleRate / 4;
    const float head = rms(s, 0, quarter), tail = rms(s, s.size() - quarter, s.size());
    EXPECT_LT(std::max(head, tail) / std::min(head, tail), 1.5f);
}

TEST(SoundSynth, UnknownSoundWarnsAndGivesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(SoundSynth().make("trumpet"), nullptr);
    EXPECT_TRUE(log.contains("SoundSynth: unknown sound 'trumpet'", engine::LogLevel::Warning));
}

}  // namespace
