#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Hides its own object when a clip or a screen event asks by name.
class DisAbleScript : public engine::Component {
  public:
    void DisableIT();
    const engine::OpTable* operations() const override;
};

}  // namespace velmora
