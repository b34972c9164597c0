/*
 * Switches its own entity inactive, and offers that method under its name in an operation table
 * built once and shared by all instances.
 */
#include "game/effects/DisAbleScript.h"

#include "engine/core/NamedOps.h"

namespace velmora {

void DisAbleScript::DisableIT() { entity().setActive(false); }

const engine::OpTable* DisAbleScript::operations() const {
    static const engine::OpTable table = engine::OpTable::of<DisAbleScript>({{"DisableIT", &DisAbleScript::DisableIT}});
    return &table;
}

}  // namespace velmora
