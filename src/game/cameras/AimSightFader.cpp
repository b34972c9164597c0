/*
 * Rebuilds the list of players blocking the view of the ball every late frame and compares it with
 * those already faded. Players who left the list get their saved look back, and newcomers have
 * theirs saved and lowered. The saved values in faded_ are the only record of the original look,
 * so a player must not be faded again before being restored.
 */
#include "game/cameras/AimSightFader.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/ball/BallController.h"
#include "game/cameras/SightLine.h"
#include "game/players/PlayerManager.h"

namespace velmora {

bool AimSightFader::isFaded(const engine::Entity& player) const {
    return std::any_of(faded_.begin(), faded_.end(), [&](const Faded& f) { return f.player.get() == &player; });
}

void AimSightFader::onLateFrame() {
    // The level's ball comes after the camera rig: found once it is there.
    if (!ballController) ballController = runtime().findFirst<BallController>();
    const BallController* bc = ballController.get();
    // Finding the main camera walks every component of the scene: the one found is kept for as
    // long as it would still be the one found.
    if (!mainCamera_ || !mainCamera_->isActiveAndEnabled() || !mainCamera_->entity().compareTag("MainCamera"))
        mainCamera_ = engine::Camera::main();
    const engine::Camera* cam = mainCamera_.get();
    const bool aiming = cam && bc && bc->myCurrentState == BallCurrentState::grabByPlayer;
    const PlayerManager* pm = PlayerManager::Instance.get();
    const engine::Entity* kicker = pm ? pm->playerWithBall.get() : nullptr;
    // When nobody is aiming this stays empty, which restores everyone still faded.
    std::vector<engine::Entity*> inTheWay;
    if (aiming) {
        const glm::vec3 eye = cam->transform().position();
        const glm::vec3 target = bc->transform().position();
        // Players are recognised by having an Animator. The kicker is left out, and with no
        // manager nobody is excluded.
        for (engine::Animator* a : runtime().findAll<engine::Animator>()) {
            engine::Entity& player = a->entity();
            if (&player != kicker && player.activeInHierarchy() &&
                bodyBlocksSight(player.transform().position(), eye, target))
                inTheWay.push_back(&player);
        }
    }
    for (Faded& f : faded_)
        if (std::find(inTheWay.begin(), inTheWay.end(), f.player.get()) == inTheWay.end()) restore(f);
    // restore empties parts, and that marks the entry for removal here.
    std::erase_if(faded_, [](const Faded& f) { return f.parts.empty(); });
    // Without the isFaded check a second fade would save the lowered alpha as the original, and
    // the player would stay see-through after restoring.
    for (engine::Entity* player : inTheWay)
        if (!isFaded(*player)) fade(*player);
}

void AimSightFader::fade(engine::Entity& player) {
    Faded f;
    f.player = &player;
    for (engine::MeshRenderer* r : player.getAllInChildren<engine::MeshRenderer>(true)) {
        // The three lists share one index, so they must grow together, and the values are saved
        // before the material changes.
        f.parts.emplace_back(r);
        f.alphas.push_back(r->material.color.a);
        f.transparent.push_back(r->material.transparent);
        r->material.transparent = true;
        // Taking the minimum keeps a part that is already fainter than 0.3 from becoming more
        // solid.
        r->material.color.a = std::min(r->material.color.a, kSeeThrough);
    }
    faded_.push_back(std::move(f));
}

void AimSightFader::restore(Faded& f) {
    for (std::size_t i = 0; i < f.parts.size(); ++i) {
        // A renderer that no longer exists is skipped, while the rest still get their values back.
        if (engine::MeshRenderer* r = f.parts[i].get()) {
            r->material.color.a = f.alphas[i];
            r->material.transparent = f.transparent[i];
        }
    }
    f.parts.clear();
}

}  // namespace velmora
