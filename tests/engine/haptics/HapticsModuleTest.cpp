/*
 * Plays haptic presets with no device open and judges the outcome by the return value, the
 * module's journal and the log. This covers the built-in presets, the global switch, unknown names
 * and presets defined at run time.
 */
#include <gtest/gtest.h>

#include "engine/haptics/HapticsModule.h"
#include "support/TestWorld.h"

using engine::HapticsModule;

namespace {

class HapticsModuleTest : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    HapticsModule& haptics = world.runtime.addModule<HapticsModule>();
};

TEST_F(HapticsModuleTest, EveryPresetPlaysAndLogsWithoutADevice) {
    // play() still returns true below, so its result means that the preset was accepted, not that
    // a device produced anything.
    EXPECT_FALSE(haptics.openDevice());  // the haptic subsystem never runs in tests
    const std::vector<std::string> presets{"Selection",    "Success",     "Warning",     "Failure",   "LightImpact",
                                           "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact"};
    for (const auto& name : presets) {
        SCOPED_TRACE(name);
        const auto* p = haptics.preset(name);
        // Asserted rather than expected, because the pointer is dereferenced on the next line.
        ASSERT_NE(p, nullptr);
        ASSERT_FALSE(p->pulses.empty());
        for (const auto& pulse : p->pulses) {
            EXPECT_GT(pulse.duration, 0.0f);
            EXPECT_GT(pulse.strength, 0.0f);
            EXPECT_LE(pulse.strength, 1.0f);
        }
        EXPECT_TRUE(haptics.play(name));
        EXPECT_TRUE(world.log.contains("Haptic: " + name, engine::LogLevel::Info));
    }
    // The journal holds the names in the order they were played, so it must equal the whole list.
    EXPECT_EQ(haptics.journal(), presets);
    world.frames(30);  // nothing pending without a device; the loop must not trip over it
}

TEST_F(HapticsModuleTest, GlobalSwitchSilencesEveryPreset) {
    haptics.setEnabled(false);
    EXPECT_FALSE(haptics.play("LightImpact"));
    EXPECT_TRUE(haptics.journal().empty());
    // A switched-off module refuses without a log line, whereas an unknown name also returns false
    // but leaves a warning.
    EXPECT_TRUE(world.log.lines().empty());
    haptics.setEnabled(true);
    EXPECT_TRUE(haptics.play("LightImpact"));
    EXPECT_EQ(haptics.journal(), std::vector<std::string>{"LightImpact"});
}

TEST_F(HapticsModuleTest, UnknownPresetWarnsAndPlaysNothing) {
    EXPECT_FALSE(haptics.play("Earthquake"));
    EXPECT_TRUE(haptics.journal().empty());
    EXPECT_TRUE(world.log.contains("Haptic: unknown preset 'Earthquake'", engine::LogLevel::Warning));
}

TEST_F(HapticsModuleTest, PresetsCanBeRedefined) {
    // Defining a name that already exists replaces what preset() finds: the second number of the
    // pulse, 0.2, is read back as its strength. A new name such as "Goal" becomes playable at
    // once.
    haptics.definePreset({"LightImpact", {{0.0f, 0.2f, 0.01f}}});
    EXPECT_FLOAT_EQ(haptics.preset("LightImpact")->pulses[0].strength, 0.2f);
    haptics.definePreset({"Goal", {{0.0f, 1.0f, 0.1f}}});
    EXPECT_TRUE(haptics.play("Goal"));
}

}  // namespace
