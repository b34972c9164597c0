/*
 * Tests the vibration manager, which is created on first use and sends named presets to the
 * haptics module while writing a log line for each. The stored "vibrate" setting gates every call,
 * whereas the module has an on/off switch of its own. The last test goes through the ball's
 * callbacks to see which kind of goal contact vibrates.
 */
#include "game/feedback/VibrationsManager.h"

#include <gtest/gtest.h>

#include "engine/haptics/HapticsModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/ball/BallController.h"
#include "store/GameConstants.h"
#include "support/TestWorld.h"

using namespace velmora;

namespace {

class VibrationsManagerTest : public ::testing::Test {
  protected:
    testing_support::TestWorld world;
    // Must stay below world, because members are initialised in declaration order and this one
    // needs the runtime.
    engine::HapticsModule& haptics = world.runtime.addModule<engine::HapticsModule>();

    // The switch-off comes last because it disables the haptics module; presets called after it
    // would no longer test normal playing.
    static void playEvery(VibrationsManager& v) {
        v.ButtonPressed();
        v.LightImpact();
        v.MediumImpact();
        v.HeavyImpact();
        v.FailureVibration();
        v.TurnOnOffVibrations(false);
    }
    int countNamed(const std::string& name) const {
        int n = 0;
        // Adds 1 for each match. Entities waiting to be destroyed are left out, so a replaced
        // manager would not be counted twice.
        for (auto& e : world.runtime.entities()) n += e->name() == name && !e->destroyRequested();
        return n;
    }
};

TEST_F(VibrationsManagerTest, FirstUseCreatesTheManagerAndSwitchesVibrationOn) {
    EXPECT_FALSE(world.runtime.settings().hasKey("vibrate"));
    VibrationsManager::Instance().LightImpact();
    EXPECT_EQ(countNamed("VibrationsManager"), 1);
    EXPECT_EQ(world.runtime.settings().getInt("vibrate"), 1);
    EXPECT_EQ(haptics.journal(), std::vector<std::string>{"LightImpact"});
    EXPECT_TRUE(world.log.contains("Light Impact vibration"));
    // Repeated calls must return the same object, and the count below confirms that no second
    // entity was made.
    EXPECT_EQ(&VibrationsManager::Instance(), &VibrationsManager::Instance());
    EXPECT_EQ(countNamed("VibrationsManager"), 1);
}

TEST_F(VibrationsManagerTest, EachPresetLogsItsLineAndPlays) {
    playEvery(VibrationsManager::Instance());
    // Six calls give five journal entries: the button press plays "Selection", and the on/off call
    // plays nothing and only logs its state.
    const std::vector<std::string> presets{"Selection", "LightImpact", "MediumImpact", "HeavyImpact", "Failure"};
    EXPECT_EQ(haptics.journal(), presets);
    for (const char* line : {"Button pressed vibration", "Light Impact vibration", "Medium Impact vibration",
                             "Heavy Impact vibration", "Failure vibration", "Haptic state: False"})
        EXPECT_TRUE(world.log.contains(line, engine::LogLevel::Info)) << line;
    EXPECT_FALSE(haptics.enabled());
    VibrationsManager::Instance().TurnOnOffVibrations(true);
    EXPECT_TRUE(world.log.contains("Haptic state: True"));
    EXPECT_TRUE(haptics.enabled());
}

TEST_F(VibrationsManagerTest, WithVibrationOffNothingPlaysOrLogs) {
    // Stored before the first Instance() call, so creation finds a value and must keep the 0
    // instead of writing its default of 1.
    GameConstants::SetVibration(0);
    VibrationsManager& v = VibrationsManager::Instance();
    // Creating the manager may log, and the check below wants no lines at all from the calls
    // themselves.
    world.log.clear();
    playEvery(v);
    EXPECT_TRUE(haptics.journal().empty());
    EXPECT_TRUE(world.log.lines().empty());
    EXPECT_TRUE(haptics.enabled());  // the library's switch is left alone too

    GameConstants::SetVibration(1);  // read on every call
    v.HeavyImpact();
    EXPECT_EQ(haptics.journal(), std::vector<std::string>{"HeavyImpact"});
}

TEST_F(VibrationsManagerTest, AGoalOnTheNetGivesALightImpactButAGoalTriggerDoesNot) {
    auto& ball = world.create("Ball").add<BallController>();
    engine::Entity& net = world.create("Net");
    net.setTag("goal");
    auto& netCollider = net.add<engine::BoxCollider>();

    // Entering the goal trigger passes the level without a vibration. The same collider is then
    // used for a solid hit, so only the kind of contact differs.
    ball.onTriggerEnter(netCollider);
    EXPECT_TRUE(ball.levePassed);
    EXPECT_TRUE(haptics.journal().empty());

    // Cleared so that the collision meets a ball that has not scored yet, as the trigger did.
    ball.levePassed = false;
    engine::Collision hit;
    hit.collider = &netCollider;
    ball.onCollisionEnter(hit);
    EXPECT_EQ(haptics.journal(), std::vector<std::string>{"LightImpact"});
}

}  // namespace
