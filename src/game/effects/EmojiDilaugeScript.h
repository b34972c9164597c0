#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/effects/EmojieState.h"

namespace velmora {

struct EmojiesSO;

// A speech bubble above a player's head. A pop-up waits a second, bounces the bubble in, grows
// the emoji, and both vanish the moment the emoji is full size.
class EmojiDilaugeScript : public engine::Component {
  public:
    engine::Handle<engine::Entity> dilaugeBox;
    engine::Handle<engine::Entity> emoji;
    std::shared_ptr<const EmojiesSO> _emojies;

    void EmojiePopUp(EmojieState state, engine::Transform& target);

  private:
    engine::Routine popUp();
};

}  // namespace velmora
