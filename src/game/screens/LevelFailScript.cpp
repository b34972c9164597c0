/*
 * Hands the retry tap straight to the game manager's level reload, keeping no state, and lists
 * that single handler by name for string-based calls.
 */
#include "game/screens/LevelFailScript.h"

#include "engine/core/NamedOps.h"
#include "engine/core/Runtime.h"
#include "game/level/GameManager.h"

namespace velmora {

void LevelFailScript::ReloadlevelButton() { GameManager::ReloadLevel(runtime()); }

const engine::OpTable* LevelFailScript::operations() const {
    static const engine::OpTable table = engine::OpTable::of<LevelFailScript>({
        {"ReloadlevelButton", &LevelFailScript::ReloadlevelButton},
    });
    return &table;
}

}  // namespace velmora
