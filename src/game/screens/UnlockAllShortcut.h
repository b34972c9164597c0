#pragma once
#include "engine/core/Component.h"

namespace velmora {

// A developer's shortcut on the ad test panel: owns every shop item at once, through the shop of
// the level being played. It is no part of the shipped shop, where a free unlock would make the
// coins worthless.
class UnlockAllShortcut : public engine::Component {
  public:
    // Unlocks through the level's shop; with no level loaded (the start-up scenes) it only says so.
    void UnlockAll();

    const engine::OpTable* operations() const override;
};

}  // namespace velmora
