#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "game/feedback/SoundBank.h"
#include "game/feedback/SoundSynth.h"

using velmora::SoundBank;
using velmora::SoundSynth;

namespace {

// The bank times its clips before rendering them: each stated length must be the recipe's, and a
// clip asked for renders only when its samples are, to the synthesiser's samples exactly.
TEST(SoundBank, ClipsKeepTheirRecipesLengthAndRenderOnlyWhenHeard) {
    ASSERT_EQ(SoundBank::frameCounts().size(), SoundSynth::names().size());
    for (const std::string& name : SoundSynth::names()) {
        SCOPED_TRACE(name);
        const auto made = SoundSynth().make(name);
        ASSERT_TRUE(made);
        const auto known = SoundBank::frameCounts().find(name);
        ASSERT_NE(known, SoundBank::frameCounts().end());
        EXPECT_EQ(known->second, made->frameCount()) << "update SoundBank's length of '" << name << "'";
        const auto clip = SoundBank::clip(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->length(), made->length());
        if (name != "ambience") continue;  // one is rendered; the rest stay unheard
        EXPECT_FALSE(clip->rendered());
        EXPECT_EQ(clip->samples(), made->samples());
        EXPECT_TRUE(clip->rendered());
    }
    EXPECT_EQ(SoundBank::clip("kick"), SoundBank::clip("kick"));
    EXPECT_FALSE(SoundBank::clip("no such sound"));
}

}  // namespace
