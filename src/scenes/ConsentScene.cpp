#include "engine/core/Runtime.h"
#include "scenes/SceneBuilders.h"
#include "services/consent/GoogleAppTracking.h"

namespace velmora {

namespace {

// Asks for consent when the consent SDK says so and hands over to the plugin scene once. The
// fallback hand-over keeps a form nobody answers from holding the game back: the form stays up
// over the next scenes and its answer still counts.
void addConsentManager(engine::Runtime& runtime) {
    auto& tracking = runtime.create("ConsentManager").add<GpAppTrackingg::GoogleAppTracking>();
    tracking.shouldAutoShift = true;
    tracking.waitForSeconds = 20.0f;
}

}  // namespace

void buildConsentScene(engine::Runtime& runtime) { addConsentManager(runtime); }

}  // namespace velmora
