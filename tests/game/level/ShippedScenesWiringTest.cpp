#include <gtest/gtest.h>

#include <string>

#include "engine/EngineModules.h"
#include "game/data/GameAssets.h"
#include "scenes/BuildList.h"
#include "store/GameConstants.h"
#include "support/TestWorld.h"

// The shipped scenes, built as the game builds them, log no error: every bound operation exists
// and every required reference is wired. The match scene builds its level from data, so each
// level is checked on its own.

namespace {

constexpr int kLevelCount = 40;

std::string errorsOf(const engine::LogCapture& log) {
    std::string out;
    for (const engine::LogLine& line : log.lines())
        if (line.level == engine::LogLevel::Error) out += line.text + "\n";
    return out;
}

struct ShippedWorld : testing_support::TestWorld {
    ShippedWorld() {
        engine::installEngineModules(runtime);
        velmora::registerBuildList(runtime);
        runtime.input().setScreenSize({1080, 1920});
    }
};

TEST(ShippedScenes, StartUpThroughTheGameSceneLogsNoError) {
    ShippedWorld w;
    velmora::GameConstants::setLevelNumber(0);
    w.runtime.loadScene("ConsentScene");
    w.seconds(4.0);  // the consent scene hands over to the plugin scene, which loads the game after 3 s
    EXPECT_EQ(w.runtime.activeSceneName(), "MainMenu");
    EXPECT_EQ(errorsOf(w.log), "");
}

class ShippedLevelWiring : public testing::TestWithParam<int> {};

TEST_P(ShippedLevelWiring, GameSceneBuildsTheLevelWithNoError) {
    ShippedWorld w;
    velmora::GameConstants::setLevelNumber(GetParam());
    w.runtime.loadScene("MainMenu");
    w.seconds(0.5);  // past the level's build and every animator's start
    EXPECT_EQ(errorsOf(w.log), "") << "level " << GetParam() + 1;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShippedLevelWiring, testing::Range(0, kLevelCount));

}  // namespace
