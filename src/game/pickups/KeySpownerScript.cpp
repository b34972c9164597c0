/*
 * Instantiates the key prefab at one randomly picked point, or logs a warning and places nothing
 * when there are no points or no prefab.
 */
#include "game/pickups/KeySpownerScript.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace velmora {

void KeySpownerScript::onStart() {
    if (keyTransforms.empty() || !Keyprefab) {
        engine::Log::warning("KeySpownerScript on '" + entity().name() + "': no key points or no key; no key placed");
        return;
    }
    const int index = runtime().random().range(0, static_cast<int>(keyTransforms.size()));
    engine::Entity* point = keyTransforms[static_cast<std::size_t>(index)].get();
    // An empty handle at the picked index means no key; no other point is tried.
    if (!point) return;
    Keyprefab.instantiate(runtime(), point->transform().position());
}

}  // namespace velmora
