/*
 * Keeps one value inside its range and mirrors it into the anchors of the fill and handle. Drags
 * and normalized input pass through setValue, which stores, redraws and then notifies, so
 * listeners see the slider already updated.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::constrain(float v) const {
    // std::clamp needs lo <= hi, so the ends are sorted and a reversed range works too.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::setValueWithoutNotify(float v) {
    value_ = constrain(v);
    updateVisuals();
}

void Slider::setValue(float v) {
    // Compared after constraining, so a drag that rounds to the same whole number raises nothing.
    const float before = value_;
    setValueWithoutNotify(v);
    if (value_ != before) onValueChanged.raise(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Holds for reversed ranges: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::dragTo(glm::vec2 screenPoint) {
    auto* rt = entity().get<RectTransform>();
    if (!rt || !interactable) return;
    const UiRect r = rt->resolve(rt->screenSize());
    const float width = r.size().x;
    if (width <= 0.0f || glm::determinant(r.toScreen) == 0.0f) return;
    // Local x counts from the pivot, so r.min.x is subtracted: width 200, centred pivot, x = 50
    // gives 150 / 200 = 0.75.
    setNormalizedValue((r.localPoint(screenPoint).x - r.min.x) / width);
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        // Only the x anchors move; the vertical layout stays as the scene set it.
        fill->anchorMin = {0.0f, fill->anchorMin.y};
        fill->anchorMax = {t, fill->anchorMax.y};
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = {t, handle->anchorMin.y};
        handle->anchorMax = {t, handle->anchorMax.y};
    }
}

}  // namespace engine
