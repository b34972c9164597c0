#pragma once
#include "engine/render/MeshRenderer.h"
#include "game/screens/CustomizeScript.h"
#include "game/screens/ResultScreensWorld.h"

namespace testing_support {

// The shipped game scene with the shop opened from the main menu.
struct ShopWorld : ResultScreensWorld {
    explicit ShopWorld(int coins = 0, int level = 3) : ResultScreensWorld(level, coins) {}

    velmora::CustomizeScript& open() {
        gm().SwitchState(velmora::GameState::cutomization);
        frame();
        return shop();
    }
    velmora::CustomizeScript& shop() { return *gm().uiElements.customizePanel->get<velmora::CustomizeScript>(); }
    velmora::CardScript& card(int i) { return *shop().cardList[static_cast<std::size_t>(i)].get(); }
    // What the ball in play is drawn with: the worn item's look, named after it.
    std::string ballLook() { return runtime.findEntity("Ball")->get<engine::MeshRenderer>()->drawnMaterial().name; }
    std::string detail(int i) {
        const auto& t = card(i).detailTxt;
        return t->entity().activeSelf() ? t->text : "";
    }
};

}  // namespace testing_support
