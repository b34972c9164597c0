#include "engine/core/Runtime.h"
#include "scenes/DelayedSceneLoad.h"
#include "scenes/SceneBuilders.h"

namespace velmora {

// For now the hand-over happens at once: nothing is asked of the player yet.
void buildConsentScene(engine::Runtime& runtime) { runtime.create("ConsentManager").add<DelayedSceneLoad>(1, 0.0); }

}  // namespace velmora
