/*
 * Turns the stored level number into a playable scene. chooseLayout maps the number to a template
 * index; onStart then stores back a changed number, instantiates that template, emits levelBuilt,
 * dresses the pitch and may switch on the tutorial. A missing or empty template list ends onStart
 * with an error before the number is even read.
 */
#include "game/level/LevelSpowner.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "game/level/LevelDetails.h"
#include "store/GameConstants.h"

namespace velmora {

LevelSpowner::Choice LevelSpowner::chooseLayout(int storedLevel, int layoutCount) {
    Choice c{0, storedLevel};
    if (layoutCount <= 0) return c;
    // A stored number below zero can only come from a damaged store: play the first layout
    // and store 0, rather than index before the list.
    if (storedLevel < 0) return Choice{0, 0};
    if (storedLevel < layoutCount) {
        c.index = storedLevel;
        return c;
    }
    // With 10 layouts, 23 gives r = 3 and plays index 3 with 23 kept, while 20 or 21 gives 0 or 1
    // and restarts at index 2 with 2 stored, so the wrap skips the first two layouts.
    const int r = storedLevel % layoutCount;
    if (r <= 1) {
        // Lists shorter than three layouts wrap to their last one.
        c.index = std::min(2, layoutCount - 1);
        c.storedLevel = 2;
    } else {
        c.index = r;
    }
    return c;
}

void LevelSpowner::onStart() {
    if (!levels || levels->Levels.empty()) {
        engine::Log::error("The level builder has no level templates");
        return;
    }
    const int n = GameConstants::getLevelNumber();
    const Choice choice = chooseLayout(n, static_cast<int>(levels->Levels.size()));
    if (choice.storedLevel != n) GameConstants::setLevelNumber(choice.storedLevel);

    engine::Entity& level = levels->Levels[static_cast<std::size_t>(choice.index)].instantiate(runtime());
    built_ = &level;
    runtime().emit("levelBuilt", {{"index", choice.index}, {"level", choice.storedLevel}});

    if (enviromentsData && !enviromentsData->enviromentData.empty()) {
        // The choice repeats every five layouts, and the second modulo keeps it inside a shorter
        // list: with three environments, index 9 gives 4 and then 1.
        const int env = choice.index % 5 % static_cast<int>(enviromentsData->enviromentData.size());
        const engine::Material pitch = enviromentsData->SetUpEnviroment(runtime(), env);
        if (auto* details = level.get<LevelDetails>(); details && details->pitchRenderer)
            details->pitchRenderer->material = pitch;
    }

    if (GameConstants::getLevelNumber() <= 2 && tutrial) tutrial->setActive(true);
}

std::vector<engine::RequiredReference> LevelSpowner::requiredReferences() const {
    return {{"enviromentsData", enviromentsData}, {"levels", levels}};
}

}  // namespace velmora
