/*
 * Builds tweens from closures that read a start value and write the blended one, and adds them to
 * the runtime's TweenModule. The plain property tweens go through make; shakes, counts and delayed
 * calls assemble their own. Closures reach their object through a Handle without testing it,
 * relying on the tween having that same object as its target: once it is gone, advance ends the
 * tween before calling them. The tween returned is already in the module, so its delay, ease and
 * callbacks are to be set before the next step.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A tween from a start value read by `get` when it starts to `to`, written by `set`.
template <class T, class Get, class Set>
Tween& make(Runtime& rt, const Object* target, double duration, T to, Get get, Set set) {
    // Shared because the reading and the writing closure are separate objects. From 2 to 10, k =
    // 0.25 writes 4; an ease that overshoots 1 writes past the end value.
    auto from = std::make_shared<T>();
    auto t = std::make_shared<Tween>(
        duration, [from, get] { *from = get(); }, [from, to, set](float k) { set(*from + (to - *from) * k); });
    t->setTarget(target);
    return TweenModule::of(rt).add(std::move(t));
}

// Writes one component and leaves the other, so an x and a y tween can run on the same element
// together. axis: 0 for x, 1 for y.
Tween& anchorAxis(RectTransform& rt, int axis, float to, double duration) {
    Handle<RectTransform> h(&rt);
    return make(
        rt.runtime(), &rt, duration, to, [h, axis] { return h->anchoredPosition[axis]; },
        [h, axis](float v) { h->anchoredPosition[axis] = v; });
}

// Images and texts fade through the alpha of their colour.
template <class Graphic>
Tween& fadeColor(Graphic& g, float alpha, double duration) {
    Handle<Graphic> h(&g);
    return make(
        g.runtime(), &g, duration, alpha, [h] { return h->color.a; }, [h](float a) { h->color.a = a; });
}

}  // namespace

Tween& Tweens::move(Entity& e, glm::vec3 to, double duration) {
    Handle<Entity> h(&e);
    // Which position is animated is settled here, when the tween is made, not when it starts.
    if (e.get<RectTransform>()) {
        return make(
            e.runtime(), &e, duration, glm::vec2(to), [h] { return h->get<RectTransform>()->position(); },
            [h](glm::vec2 p) { h->get<RectTransform>()->setPosition(p); });
    }
    return make(
        e.runtime(), &e, duration, to, [h] { return h->transform().position(); },
        [h](glm::vec3 p) { h->transform().setPosition(p); });
}

Tween& Tweens::moveX(Entity& e, float x, double duration) {
    Handle<Entity> h(&e);
    if (e.get<RectTransform>()) {
        return make(
            e.runtime(), &e, duration, x, [h] { return h->get<RectTransform>()->position().x; },
            [h](float v) {
                auto* rt = h->get<RectTransform>();
                // y is read afresh on each write, so something else may move it meanwhile.
                rt->setPosition({v, rt->position().y});
            });
    }
    return make(
        e.runtime(), &e, duration, x, [h] { return h->transform().position().x; },
        [h](float v) {
            glm::vec3 p = h->transform().position();
            p.x = v;
            h->transform().setPosition(p);
        });
}

Tween& Tweens::moveLocal(Entity& e, glm::vec3 to, double duration) {
    Handle<Entity> h(&e);
    return make(
        e.runtime(), &e, duration, to, [h] { return h->transform().localPosition(); },
        [h](glm::vec3 p) { h->transform().setLocalPosition(p); });
}

Tween& Tweens::anchorMove(RectTransform& rt, glm::vec2 to, double duration) {
    Handle<RectTransform> h(&rt);
    return make(
        rt.runtime(), &rt, duration, to, [h] { return h->anchoredPosition; },
        [h](glm::vec2 p) { h->anchoredPosition = p; });
}

Tween& Tweens::anchorMoveX(RectTransform& rt, float x, double duration) { return anchorAxis(rt, 0, x, duration); }

Tween& Tweens::anchorMoveY(RectTransform& rt, float y, double duration) { return anchorAxis(rt, 1, y, duration); }

Tween& Tweens::scale(Entity& e, glm::vec3 to, double duration) {
    Handle<Entity> h(&e);
    return make(
        e.runtime(), &e, duration, to, [h] { return h->transform().localScale(); },
        [h](glm::vec3 s) { h->transform().setLocalScale(s); });
}

Tween& Tweens::scale(Entity& e, float to, double duration) { return scale(e, glm::vec3(to), duration); }

Tween& Tweens::fade(Image& image, float alpha, double duration) { return fadeColor(image, alpha, duration); }

Tween& Tweens::fade(Text& text, float alpha, double duration) { return fadeColor(text, alpha, duration); }

Tween& Tweens::fade(CanvasGroup& group, float alpha, double duration) {
    Handle<CanvasGroup> h(&group);
    return make(
        group.runtime(), &group, duration, alpha, [h] { return h->alpha; }, [h](float a) { h->alpha = a; });
}

// Writes through setFillAmount, which holds an overshooting ease within 0..1.
Tween& Tweens::fill(Image& image, float amount, double duration) {
    Handle<Image> h(&image);
    return make(
        image.runtime(), &image, duration, amount, [h] { return h->fillAmount; },
        [h](float f) { h->setFillAmount(f); });
}

Tween& Tweens::shakeRotation(Entity& e, double duration, glm::vec3 strength, int vibrato, float randomness,
                             bool fadeOut) {
    // Swing keys: zero at both ends; each swing heads roughly back the way it came.
    const int swings = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    Random& random = e.runtime().random();
    // There are swings + 1 keys: 10 swings per second for 0.5 s give 5 swings, so 4 random keys
    // between the two zeros.
    std::vector<glm::vec3> keys{glm::vec3(0.0f)};
    float angle = random.range(0.0f, 360.0f);
    for (int i = 0; i < swings - 1; ++i) {
        // Half the randomness to either side of a straight turn back: 90 gives 135 to 225 degrees,
        // and even 180 leaves a turn of at least 90.
        if (i > 0) angle += 180.0f + random.range(-randomness, randomness) * 0.5f;
        const float decay = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(swings) : 1.0f;
        const float a = glm::radians(angle);
        keys.push_back(strength * decay * glm::vec3(std::sin(a), std::cos(a), std::cos(a)));
    }
    keys.push_back(glm::vec3(0.0f));

    Handle<Entity> h(&e);
    auto base = std::make_shared<glm::quat>();
    auto t = std::make_shared<Tween>(
        duration, [h, base] { *base = h->transform().localRotation(); },
        [h, base, keys](float k) {
            // With 6 keys, k = 0.5 gives s = 2.5, half way from key 2 to key 3. The clamp keeps an
            // overshooting ease inside the keys.
            const float s = std::clamp(k, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
            // At k = 1 the last pair is used with weight 1, so the offset is the closing zero.
            const std::size_t i = std::min(static_cast<std::size_t>(s), keys.size() - 2);
            const glm::vec3 offset = glm::mix(keys[i], keys[i + 1], s - static_cast<float>(i));
            // Applied to the stored base, not to the current rotation, so offsets do not pile up.
            h->transform().setLocalRotation(*base * Transform::fromEuler(offset));
        });
    t->setTarget(&e).setEase(Ease::Linear);
    return TweenModule::of(e.runtime()).add(std::move(t));
}

Tween& Tweens::value(Runtime& rt, float from, float to, double duration, std::function<void(float)> update,
                     const Object* owner) {
    auto t = std::make_shared<Tween>(duration, nullptr, [from, to, update](float k) {
        if (update) update(from + (to - from) * k);
    });
    t->setTarget(owner);
    return TweenModule::of(rt).add(std::move(t));
}

Tween& Tweens::counter(Runtime& rt, int from, int to, double duration, std::function<void(int)> update,
                       const Object* owner) {
    // Only changes are reported; the first value of each play always is.
    auto last = std::make_shared<std::optional<int>>();
    auto t = std::make_shared<Tween>(
        duration, [last] { last->reset(); },
        [from, to, update, last](float k) {
            // The difference is taken in double, as to - from could overflow an int.
            const double v = from + (static_cast<double>(to) - from) * static_cast<double>(k);
            // 0 to 10 at k = 0.26 gives 2.6, so 3; from k = 1 on, overshoot included, it is
            // exactly the end value.
            const int n = k >= 1.0f ? to : static_cast<int>(std::lround(v));
            if (*last == n) return;
            *last = n;
            if (update) update(n);
        });
    t->setTarget(owner);
    return TweenModule::of(rt).add(std::move(t));
}

// A tween of no length with nothing to write: it finishes on the first step past the delay and fn
// runs as its onComplete. If owner is destroyed first, fn never runs; a kill runs it only with
// complete.
Tween& Tweens::delayedCall(Runtime& rt, double seconds, std::function<void()> fn, const Object* owner) {
    auto t = std::make_shared<Tween>(0.0, nullptr, nullptr);
    t->setDelay(seconds).setTarget(owner).onComplete(std::move(fn));
    return TweenModule::of(rt).add(std::move(t));
}

Sequence& Tweens::sequence(Runtime& rt) {
    TweenModule& m = TweenModule::of(rt);
    auto s = std::make_shared<Sequence>(m);
    Sequence& ref = *s;
    m.add(std::move(s));
    return ref;
}

}  // namespace engine
