#include "engine/core/Runtime.h"
#include "game/level/GameManager.h"
#include "scenes/SceneBuilders.h"
#include "scenes/ui/PrototypeHud.h"

namespace velmora {

// The stored level as the game scene plays it, with only the prototype HUD on top: the full
// screens and the level-end flow that opens them are switched off, so a goal only says so and a
// failure replays the level at once.
void buildPrototypeLevelScene(engine::Runtime& runtime) {
    buildMainMenuScene(runtime);
    if (GameManager* gm = runtime.findFirst<GameManager>()) {
        if (engine::Entity* play = gm->uiElements.gamePlayPanel.get(); play && play->parent())
            play->parent()->setActive(false);
        gm->entity().setActive(false);
    }
    buildPrototypeHud(runtime);
}

}  // namespace velmora
