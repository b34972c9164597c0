#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"
#include "game/feedback/SoundSynth.h"

using engine::AudioClip;
using velmora::SoundSynth;

namespace {

float rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / double(to - from)));
}

// FNV-1a over the samples' bytes.
std::uint64_t sampleHash(const std::vector<float>& samples) {
    std::uint64_t h = 1469598103934665603ULL;
    for (float v : samples) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        for (int k = 0; k < 4; ++k) h = (h ^ ((bits >> (8 * k)) & 0xffu)) * 1099511628211ULL;
    }
    return h;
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
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::abs(v));
        }
        // Below full scale with room to spare: several of them play over the ambience at once.
        EXPECT_LE(peak, 0.9f);
        EXPECT_GT(rms(s, 0, s.size()), 0.03f);
        // one-shots end in silence, so stopping at their last sample never clicks
        if (std::string(e.name) != "ambience") {
            EXPECT_LT(std::abs(s.back()), 0.01f);
        }
    }
}

// The loudest moments of a level, over the ambience (played at 0.6): a goal's sting and roar, or
// a loss's sting and groan, with the ball landing; every other one-shot alone. Wherever in its loop the ambience is,
// the mix must stay below full scale, or the output clips.
TEST(SoundSynth, WhatPlaysTogetherStaysBelowFullScale) {
    const SoundSynth synth;
    const auto ambience = synth.make("ambience");
    const std::vector<std::vector<const char*>> together = {
        {"goal", "cheer", "groundHit"},
        {"fail", "groan", "groundHit"},
        {"kick"},
        {"reception"},
        {"groundHit"},
        {"coin"},
        {"click"},
        {"whistle"},
    };
    for (const auto& names : together) {
        std::vector<float> mix;
        for (const char* name : names) {
            const auto clip = synth.make(name);
            const auto& s = clip->samples();
            mix.resize(std::max(mix.size(), s.size()), 0.0f);
            for (std::size_t i = 0; i < s.size(); ++i) mix[i] += s[i];
        }
        const auto& bed = ambience->samples();
        float peak = 0.0f;
        for (std::size_t start = 0; start < bed.size(); start += SoundSynth::kSampleRate / 10)
            for (std::size_t i = 0; i < mix.size(); ++i)
                peak = std::max(peak, std::abs(mix[i] + 0.6f * bed[(start + i) % bed.size()]));
        EXPECT_LT(peak, 0.95f) << names.front() << (names.size() > 1 ? " with its crowd" : "") << " peaks at " << peak;
    }
}

TEST(SoundSynth, SameSeedSameSamplesOtherSeedOtherNoise) {
    auto a = SoundSynth(7).make("cheer");
    auto b = SoundSynth(7).make("cheer");
    auto c = SoundSynth(8).make("cheer");
    EXPECT_EQ(a->samples(), b->samples());
    EXPECT_NE(a->samples(), c->samples());
}

// Every sample of every sound, pinned: a change to a recipe or to the engine's synthesis blocks
// that alters how a sound sounds fails here. Re-pin only a change that is meant.
TEST(SoundSynth, EverySoundRendersTheSamplesItAlwaysHas) {
    const struct {
        const char* name;
        std::size_t frames;
        std::uint64_t hash;
    } kPinned[] = {
        {"kick", 12348, 0x859c9399697c426eULL},      {"reception", 8820, 0xf03c9ceb13a0fd60ULL},
        {"groundHit", 15435, 0xd1c549512e409f98ULL}, {"coin", 22050, 0x559695dd027dcf85ULL},
        {"goal", 61740, 0x0e4ea338df50f78cULL},      {"fail", 52920, 0x7b1768fec7e3303cULL},
        {"cheer", 141120, 0xbfaa8dba36e930ddULL},    {"groan", 97020, 0xe068b46bf3d0b5bbULL},
        {"click", 2646, 0x06b50aeea5c0e4d9ULL},      {"whistle", 33075, 0x6cffdcf5723cc029ULL},
        {"ambience", 264600, 0x51bfbd982329ef04ULL},
    };
    ASSERT_EQ(SoundSynth::names().size(), std::size(kPinned));
    const SoundSynth synth;
    for (const auto& p : kPinned) {
        const auto clip = synth.make(p.name);
        ASSERT_TRUE(clip) << p.name;
        EXPECT_EQ(clip->frameCount(), p.frames) << p.name;
        EXPECT_EQ(sampleHash(clip->samples()), p.hash) << p.name << ": 0x" << std::hex << sampleHash(clip->samples());
    }
}

TEST(SoundSynth, AmbienceLoopsWithoutAJumpOrALevelChange) {
    auto clip = SoundSynth().make("ambience");
    const auto& s = clip->samples();
    double meanStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) meanStep += std::abs(s[i] - s[i - 1]);
    meanStep /= double(s.size() - 1);
    // Wrapping from the last sample to the first must look like any other step of the murmur.
    EXPECT_LT(std::abs(s.front() - s.back()), 4 * meanStep);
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
