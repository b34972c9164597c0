#pragma once
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

// Sits on the root of every level layout; names the pitch surface whose material the level
// builder replaces with the environment's.
class LevelDetails : public engine::Component {
  public:
    engine::Handle<engine::MeshRenderer> pitchRenderer;
};

}  // namespace velmora
