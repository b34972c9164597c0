/*
 * Turns linear tween progress into eased progress and looks curves up by name. applyEase pins the
 * two ends itself and hands the rest to the matching tweeny curve through run. easeFromName
 * searches kNames, a table separate from the switch, so a new curve needs an entry in both.
 * Nothing here keeps state between calls.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>
#include <algorithm>
#include <cstdint>  // tweeny's headers use the fixed-width types without including this
#include <utility>

namespace engine {

namespace {

using E = tweeny::easing;

// A template because tweeny gives each curve its own type. The ends are floats on purpose: tweeny
// deduces the value type from them, and integer ends would yield whole numbers instead of
// fractions.
template <class Curve>
float run(const Curve& c, float t) {
    return c.run(t, 0.0f, 1.0f);
}

constexpr std::pair<std::string_view, Ease> kNames[] = {
    {"Linear", Ease::Linear},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
};

}  // namespace

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The curves must land exactly on their ends: counters and fills rely on it.
    if (t <= 0.0f) return 0.0f;
    // Past this point t lies strictly between 0 and 1. The result is not clamped again, so back
    // and elastic curves can leave that range; OutQuad at 0.5 gives 0.75.
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return run(E::linear, t);
        case Ease::InQuad: return run(E::quadraticIn, t);
        case Ease::OutQuad: return run(E::quadraticOut, t);
        case Ease::InOutQuad: return run(E::quadraticInOut, t);
        case Ease::InCubic: return run(E::cubicIn, t);
        case Ease::OutCubic: return run(E::cubicOut, t);
        case Ease::InOutCubic: return run(E::cubicInOut, t);
        case Ease::InSine: return run(E::sinusoidalIn, t);
        case Ease::OutSine: return run(E::sinusoidalOut, t);
        case Ease::InOutSine: return run(E::sinusoidalInOut, t);
        case Ease::InExpo: return run(E::exponentialIn, t);
        case Ease::OutExpo: return run(E::exponentialOut, t);
        case Ease::InOutExpo: return run(E::exponentialInOut, t);
        case Ease::InBack: return run(E::backIn, t);
        case Ease::OutBack: return run(E::backOut, t);
        case Ease::InOutBack: return run(E::backInOut, t);
        case Ease::InElastic: return run(E::elasticIn, t);
        case Ease::OutElastic: return run(E::elasticOut, t);
        case Ease::InOutElastic: return run(E::elasticInOut, t);
        case Ease::InBounce: return run(E::bounceIn, t);
        case Ease::OutBounce: return run(E::bounceOut, t);
        case Ease::InOutBounce: return run(E::bounceInOut, t);
    }
    // Reached only by a value outside the enumerators, which then moves linearly.
    return t;
}

// A linear scan comparing whole names, so "outquad" or an empty name finds nothing.
std::optional<Ease> easeFromName(std::string_view name) {
    for (const auto& [n, e] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

}  // namespace engine
