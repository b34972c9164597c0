#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class RectTransform;

// A horizontal value picker from minValue (left) to maxValue (right). Dragging the pointer over
// it sets the value; onValueChanged fires only when the value actually changes. The optional
// fill and handle rectangles are re-anchored to follow the value, so its look stays scene data.
class Slider : public Component {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    Event<float> onValueChanged;
    Handle<RectTransform> fillRect;    // stretched from the left edge to the value
    Handle<RectTransform> handleRect;  // centred on the value

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    // Pointer at a screen point while dragging: sets the value under it.
    void dragTo(glm::vec2 screenPoint);

    void onEnable() override { updateVisuals(); }

  private:
    float constrain(float v) const;
    void updateVisuals();
    float value_ = 0.0f;
};

}  // namespace engine
