#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Easing curves by name. A tween that sets none uses kDefaultEase (OutQuad): quick out of the
// blocks and settling gently, the usual feel for UI motion.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in 0..1 (clamped); 0 maps to 0 and 1 to 1, overshoots in between allowed.
float applyEase(Ease ease, float t);
// "Linear", "OutBounce", "InOutElastic"… (exact case); nullopt for unknown names.
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine
