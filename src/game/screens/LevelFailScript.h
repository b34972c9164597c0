#pragma once
#include "engine/core/Component.h"

namespace velmora {

// The level-failed screen, on the level-failed panel: its one way on is the retry, which plays
// the same level again. It pays nothing and changes no player data.
class LevelFailScript : public engine::Component {
  public:
    // The retry button: fade out, then load the game scene again after 1 s.
    void ReloadlevelButton();

    const engine::OpTable* operations() const override;
};

}  // namespace velmora
