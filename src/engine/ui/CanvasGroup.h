#pragma once
#include "engine/core/Component.h"

namespace engine {

// Fades and gates a whole panel: its alpha multiplies every element below it, and it can stop
// the panel's buttons and sliders from reacting or from taking the pointer at all.
class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
