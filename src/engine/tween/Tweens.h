#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Entity;
class Image;
class Object;
class RectTransform;
class Runtime;
class Text;

// Makes tweens and hands them to the runtime's TweenModule. Each tween reads its start value
// when it starts (after its delay) and targets the object it animates, so destroying that object
// ends it quietly and TweenModule::kill(object) stops it.
class Tweens {
  public:
    // World position. A UI element (with a RectTransform) moves its pivot in screen pixels
    // (x, y; z is ignored), which is the "world" of a screen overlay.
    static Tween& move(Entity& e, glm::vec3 to, double duration);
    static Tween& moveX(Entity& e, float x, double duration);
    static Tween& moveLocal(Entity& e, glm::vec3 to, double duration);
    static Tween& anchorMove(RectTransform& rt, glm::vec2 to, double duration);
    static Tween& anchorMoveX(RectTransform& rt, float x, double duration);
    static Tween& anchorMoveY(RectTransform& rt, float y, double duration);
    static Tween& scale(Entity& e, glm::vec3 to, double duration);
    static Tween& scale(Entity& e, float to, double duration);
    static Tween& fade(Image& image, float alpha, double duration);
    static Tween& fade(Text& text, float alpha, double duration);
    static Tween& fade(CanvasGroup& group, float alpha, double duration);
    static Tween& fill(Image& image, float amount, double duration);
    // Shakes the local rotation around where it is and returns it there exactly at the end.
    // strength: degrees per axis; vibrato: swings per second; randomness: degrees (0..180) by
    // which each swing may turn away from straight back; fadeOut: swings shrink to nothing.
    // The swings are drawn from the runtime's random source when the tween is made.
    static Tween& shakeRotation(Entity& e, double duration, glm::vec3 strength, int vibrato = 10,
                                float randomness = 90.0f, bool fadeOut = true);
    // A float from `from` to `to`, handed to `update` every step; owner (optional) bounds its life.
    static Tween& value(Runtime& rt, float from, float to, double duration, std::function<void(float)> update,
                        const Object* owner = nullptr);
    // An integer count: `update` gets each new whole value (rounded), and exactly `to` at the end.
    static Tween& counter(Runtime& rt, int from, int to, double duration, std::function<void(int)> update,
                          const Object* owner = nullptr);
    // Runs fn after `seconds`.
    static Tween& delayedCall(Runtime& rt, double seconds, std::function<void()> fn, const Object* owner = nullptr);
    static Sequence& sequence(Runtime& rt);
};

}  // namespace engine
