/*
 * Turns the speech bubble towards a target, sets the face for the requested state, reports the
 * event and starts the timed pop-up. The animation chains two tweens and ends by scaling both
 * parts to zero, which leaves them hidden for the next pop-up.
 */
#include "game/effects/EmojiDilaugeScript.h"

#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/effects/EmojiesSO.h"

namespace velmora {

void EmojiDilaugeScript::EmojiePopUp(EmojieState state, engine::Transform& target) {
    // Dropping the height difference keeps the bubble upright. The length check skips the turn
    // when the target is directly above or below, where no direction is left.
    glm::vec3 dir = target.position() - transform().position();
    dir.y = 0.0f;
    if (glm::length(dir) > 1e-5f) transform().setRotation(engine::Transform::lookRotation(dir));

    const auto index = static_cast<std::size_t>(state);
    if (emoji && _emojies && index < _emojies->sprites.size()) {
        if (auto* image = emoji->get<engine::Image>()) image->sprite = _emojies->sprites[index];
    }
    runtime().emit("emoji", {{"player", entity().name()}, {"state", static_cast<long long>(index)}});
    startRoutine(popUp());
}

engine::Routine EmojiDilaugeScript::popUp() {
    co_await engine::waitSeconds(1.0);
    if (!dilaugeBox || !emoji) co_return;
    // The callbacks run after this routine has ended, so they capture copies of the handles and
    // test them again before use.
    engine::Handle<engine::Entity> box = dilaugeBox, face = emoji;
    engine::Tweens::scale(*box, 1.0f, 0.7).setEase(engine::Ease::OutBounce).onComplete([box, face] {
        if (!face) return;
        engine::Tweens::scale(*face, 1.0f, 0.7).setEase(engine::Ease::InOutElastic).onComplete([box, face] {
            if (box) box->transform().setLocalScale(glm::vec3(0.0f));
            if (face) face->transform().setLocalScale(glm::vec3(0.0f));
        });
    });
}

}  // namespace velmora
