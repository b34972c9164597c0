/*
 * Plays one named clip at a time: play selects it and resets the clock, onFrame advances the clock
 * by frame time and speed, and both write the sampled pose to the entity. The clip is looked up by
 * name at each use, so no pointer into clips is held.
 */
#include "engine/ui/UiClipPlayer.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"

namespace engine {

const UiClip* UiClipPlayer::find(const std::string& name) const {
    for (const UiClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

void UiClipPlayer::play(const std::string& clip) {
    if (clip.empty()) return;
    // An unknown name is logged and the current clip carries on untouched.
    if (!find(clip)) {
        std::string names;
        for (const UiClip& c : clips) names += (names.empty() ? "" : ", ") + c.name;
        Log::error("UiClipPlayer on \"" + entity().name() + "\" has no clip \"" + clip +
                   "\"; its clips: " + (names.empty() ? "none (add them to its clips)" : names));
        return;
    }
    current_ = clip;
    time_ = 0.0;
    // Applied at once, so the first pose does not wait for the next frame.
    applyPose();
}

bool UiClipPlayer::finished() const {
    const UiClip* c = find(current_);
    // No clip counts as finished; a looping one does not finish.
    return !c || (!c->loop && time_ >= c->length());
}

void UiClipPlayer::onEnable() {
    if (playOnEnable) play(defaultClip);
}

void UiClipPlayer::onFrame() {
    // Zero speed holds the pose; a negative one runs the clock backwards.
    if (current_.empty() || speed == 0.0f) return;
    time_ += runtime().time().delta * speed;
    applyPose();
}

void UiClipPlayer::applyPose() {
    const UiClip* c = find(current_);
    if (!c || c->keys.empty()) return;
    const UiClipKey k = c->sample(time_);
    // Replaces the whole local scale and rotation, which RectTransform reads for its layout, so
    // other values set there are lost.
    transform().setLocalScale(glm::vec3(k.scale, k.scale, 1.0f));
    transform().setLocalEulerAngles({0.0f, 0.0f, k.angle});
    if (c->animatesAlpha)
        if (auto* image = entity().get<Image>()) image->setAlpha(k.alpha);
}

}  // namespace engine
