#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace velmora {

// The level-complete screen. For now only its announcements: the match extras (the replay, the
// reward-coin sound) listen to them before the screen itself is built.
class LevelCompleteScript : public engine::Component {
  public:
    // Raised once when the level-complete screen opens.
    static engine::Event<> OnLevelCompletePanel;
    // Raised when the first reward coin starts flying to the counter.
    static engine::Event<> addCoins;
};

}  // namespace velmora
