/*
 * Finds the two keys around a time and blends them linearly, after wrapping the time for loops and
 * handling clips without keys or length.
 */
#include "engine/ui/UiClip.h"

#include <cmath>

namespace engine {

UiClipKey UiClip::sample(double t) const {
    if (keys.empty()) return {};
    const double len = length();
    // A zero length would make fmod return NaN.
    if (len <= 0.0) return keys.back();
    if (loop) {
        t = std::fmod(t, len);
        // fmod keeps the sign: length 2 and t = -0.5 give -0.5, moved to 1.5.
        if (t < 0.0) t += len;
    }
    if (t <= keys.front().time) return keys.front();
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const UiClipKey& b = keys[i];
        if (t > b.time) continue;
        const UiClipKey& a = keys[i - 1];
        const float span = b.time - a.time;
        const float f = span > 0.0f ? static_cast<float>((t - a.time) / span) : 1.0f;
        UiClipKey k;
        k.time = static_cast<float>(t);
        k.scale = a.scale + (b.scale - a.scale) * f;
        // Blended as a plain number, so 0 to 360 is a full turn.
        k.angle = a.angle + (b.angle - a.angle) * f;
        k.alpha = a.alpha + (b.alpha - a.alpha) * f;
        return k;
    }
    return keys.back();
}

}  // namespace engine
