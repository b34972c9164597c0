#pragma once
#include <string>

#include "engine/EngineModules.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/pickups/CoinScript.h"
#include "game/screens/LevelCompleteScript.h"
#include "game/screens/LevelFailScript.h"
#include "scenes/BuildList.h"
#include "store/GameConstants.h"
#include "support/TestWorld.h"
#include "support/TraceQuery.h"

namespace testing_support {

// The shipped game scene at a stored level, coin balance and key count, with its screens built
// as the game builds them; times are seconds since the world was made.
struct ResultScreensWorld : TestWorld {
    explicit ResultScreensWorld(int level = 0, int coins = 0, int keys = 0) {
        engine::installEngineModules(runtime);
        velmora::registerBuildList(runtime);
        runtime.input().setScreenSize({1080, 1920});
        velmora::GameConstants::setLevelNumber(level);
        velmora::GameConstants::SetCoins(coins);
        velmora::GameConstants::SetCollectedRewardKeys(keys);
        runtime.loadScene("MainMenu");
        frame();
    }

    velmora::GameManager& gm() { return *velmora::GameManager::instance.get(); }
    engine::Entity& passedPanel() { return *gm().uiElements.levelPassedPanel.get(); }
    velmora::LevelCompleteScript& complete() { return *passedPanel().get<velmora::LevelCompleteScript>(); }
    velmora::LevelFailScript& failed() { return *gm().uiElements.levelFailedPanel->get<velmora::LevelFailScript>(); }
    engine::Image& fade() { return *gm().fadeImage.get(); }

    // The level won with `picked` coins picked up: the passed screen opens.
    velmora::LevelCompleteScript& win(int picked) {
        velmora::CoinScript::coinCollected = picked;
        gm().SwitchState(velmora::GameState::passed);
        return complete();
    }

    std::size_t count(const std::string& event) { return traceLines(runtime.trace(), event).size(); }
    double firstAt(const std::string& event) {
        const auto lines = traceLines(runtime.trace(), event);
        return lines.empty() ? -1.0 : traceTime(lines.front());
    }
    static std::string text(const engine::Handle<engine::Text>& t) { return t ? t->text : "<none>"; }
    static bool shown(const engine::Handle<engine::Entity>& e) { return e && e->activeInHierarchy(); }
};

}  // namespace testing_support
