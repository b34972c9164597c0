/*
 * Clamps the fill and sizes the element to its sprite; without a RectTransform or a known sprite
 * the size stays.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

void Image::setFillAmount(float f) { fillAmount = std::clamp(f, 0.0f, 1.0f); }

void Image::setNativeSize() {
    auto* rt = entity().get<RectTransform>();
    const SpriteDef* def = SpriteLibrary::shared().find(sprite);
    if (!rt || !def) return;
    rt->sizeDelta = def->size;
    // Both anchors become one point.
    rt->anchorMax = rt->anchorMin;
}

}  // namespace engine
