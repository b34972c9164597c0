/*
 * Checks the scene's logo list, then builds one sequence for the first three logos whose
 * completion starts the fades of the rest. The checks come before the first tween, so an
 * incomplete scene logs an error, animates nothing and emits neither splash event.
 */
#include "game/screens/SplashLogoScript.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace velmora {

void SplashLogoScript::onStart() {
    // The size check comes first because it makes the fixed indices 0 to 5 valid, here and in
    // fadeInTheRest. Entries past the sixth are not animated, but the loop below still wants them
    // set.
    if (static_cast<int>(logoSprites.size()) < kLogoCount) {
        engine::Log::error("SplashLogoScript needs " + std::to_string(kLogoCount) + " logo images, the scene gave " +
                           std::to_string(logoSprites.size()) + ": add them to logoSprites");
        return;
    }
    for (const auto& logo : logoSprites)
        if (!logo) {
            engine::Log::error("SplashLogoScript: a logo image is missing: every entry of logoSprites must be set");
            return;
        }

    engine::Entity& pop = logoSprites[0]->entity();
    auto* drop = logoSprites[1]->entity().get<engine::RectTransform>();
    auto* spring = logoSprites[2]->entity().get<engine::RectTransform>();
    if (!drop || !spring) {
        engine::Log::error("SplashLogoScript: logos 1 and 2 move by their anchored position and need a RectTransform");
        return;
    }
    engine::Sequence& seq = engine::Tweens::sequence(runtime());
    seq.append(engine::Tweens::scale(pop, 1.0f, 0.3).setDelay(0.3).setEase(engine::Ease::OutBounce));
    seq.append(engine::Tweens::anchorMoveY(*drop, 0.0f, 0.5).setDelay(0.5).setEase(engine::Ease::Linear));
    seq.append(
        engine::Tweens::anchorMoveY(*spring, kThirdLogoY, 0.4).setDelay(0.3).setEase(engine::Ease::InOutElastic));
    seq.onComplete([this] { fadeInTheRest(); });
}

void SplashLogoScript::fadeInTheRest() {
    runtime().emit("splashLogosPlaced");
    for (int i = 3; i < kLogoCount; ++i) {
        engine::Tween& fade = engine::Tweens::fade(*logoSprites[static_cast<std::size_t>(i)], 1.0f, kFadeSeconds);
        // The fades start together and last equally long, so the end of the last one stands for
        // all three.
        if (i == kLogoCount - 1) fade.onComplete([this] { runtime().emit("splashLogosShown"); });
    }
}

}  // namespace velmora
