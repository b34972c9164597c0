#include <gtest/gtest.h>

#include <string>

#include "engine/EngineModules.h"
#include "game/ball/BallController.h"
#include "game/ball/InputManager.h"
#include "game/ball/LineRendererScript.h"
#include "game/cameras/CamerController.h"
#include "game/level/GameManager.h"
#include "game/screens/LevelCompleteScript.h"
#include "game/screens/MainMenuScript.h"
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
    // The consent form answers by itself (about 1.5 s), the cold-start app-open ad holds the
    // plugin scene for 4.5 s, then the plugin scene loads the game after 3 s of game time.
    w.seconds(11.0);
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

// Handlers on the game's static events, by event, so a failure names the one left over.
std::string handlerCounts() {
    using velmora::BallController;
    using velmora::InputManager;
    const std::pair<const char*, std::size_t> counts[] = {
        {"onGrabtheball", BallController::onGrabtheball.handlerCount()},
        {"kickEvent", BallController::kickEvent.handlerCount()},
        {"Onpassed", BallController::Onpassed.handlerCount()},
        {"Onfailed", BallController::Onfailed.handlerCount()},
        {"OnExitHurdle", BallController::OnExitHurdle.handlerCount()},
        {"onkeycollect", BallController::onkeycollect.handlerCount()},
        {"getcollider", BallController::getcollider.handlerCount()},
        {"OntakingPosition", BallController::OntakingPosition.handlerCount()},
        {"Ontap", InputManager::Ontap.handlerCount()},
        {"OnUntap", InputManager::OnUntap.handlerCount()},
        {"isCameraDrag", InputManager::isCameraDrag.handlerCount()},
        {"notToughForLong", InputManager::notToughForLong.handlerCount()},
        {"OnLineDrawn", velmora::LineRendererScript::OnLineDrawn.handlerCount()},
        {"OnCameraSwitch", velmora::CamerController::OnCameraSwitch.handlerCount()},
        {"ButtonClicke", velmora::GameManager::ButtonClicke.handlerCount()},
        {"OnLevelCompletePanel", velmora::LevelCompleteScript::OnLevelCompletePanel.handlerCount()},
        {"addCoins", velmora::LevelCompleteScript::addCoins.handlerCount()},
        {"canTakeInput", velmora::MainMenuScript::canTakeInput.handlerCount()},
    };
    std::string out;
    for (const auto& [event, n] : counts)
        if (n > 0) out += std::string(out.empty() ? "" : " ") + event + "=" + std::to_string(n);
    return out;
}

TEST(ShippedScenes, LeavingTheGameSceneLeavesNoHandlerOnTheGameEvents) {
    ShippedWorld w;
    velmora::GameConstants::setLevelNumber(kLevelCount - 1);  // the last level has a bit of everything
    w.runtime.loadScene("MainMenu");
    w.seconds(0.5);
    ASSERT_GT(velmora::BallController::kickEvent.handlerCount(), 3u);
    w.runtime.loadScene("ConsentScene");
    w.frame();
    EXPECT_EQ(handlerCounts(), "");
}

}  // namespace
