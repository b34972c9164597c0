/*
 * Plays several tweens from one clock. Each tween is taken out of the module's running set and
 * stored with its start time, so only the sequence drives it. The base class hands apply an eased
 * progress, which becomes a time on the timeline and then a local time for each item. cursor_
 * holds the last such time and tells forward play from backward.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/tween/TweenModule.h"

namespace engine {

// Linear replaces the default OutQuad, which would put a 2 s sequence at 1.5 s after only 1 s.
Sequence::Sequence(TweenModule& module) : Tween(0.0, {}, {}), module_(module) { setEase(Ease::Linear); }

void Sequence::place(double at, std::shared_ptr<Tween> tween) {
    if (!tween) return;
    // An endless tween has an infinite total duration, which would make the sequence's own
    // infinite.
    if (tween->loops() < 0) {
        Log::warning("An endless tween cannot sit in a sequence; it plays once there");
        tween->setLoops(1);
    }
    items_.push_back({at, std::move(tween)});
    double end = 0.0;
    for (const Item& i : items_) end = std::max(end, i.start + i.tween->totalDuration());
    setDuration(end);
}

Sequence& Sequence::append(Tween& tween) {
    lastStart_ = duration();
    place(lastStart_, module_.adopt(tween));
    return *this;
}

Sequence& Sequence::join(Tween& tween) {
    place(lastStart_, module_.adopt(tween));
    return *this;
}

Sequence& Sequence::insert(double at, Tween& tween) {
    place(std::max(0.0, at), module_.adopt(tween));
    return *this;
}

// A join after this starts together with the interval, an append after its end.
Sequence& Sequence::appendInterval(double seconds) {
    lastStart_ = duration();
    setDuration(duration() + std::max(0.0, seconds));
    return *this;
}

Sequence& Sequence::prependInterval(double seconds) {
    seconds = std::max(0.0, seconds);
    for (Item& i : items_) i.start += seconds;
    lastStart_ += seconds;
    setDuration(duration() + seconds);
    return *this;
}

Sequence& Sequence::appendCallback(Callback fn) { return insertCallback(duration(), std::move(fn)); }

Sequence& Sequence::insertCallback(double at, Callback fn) {
    auto call = std::make_shared<Tween>(0.0, nullptr, nullptr);
    call->onComplete(std::move(fn));
    // place derives the duration from the items alone and would drop a trailing interval: with a
    // tween ending at 1 s and a 2 s interval, the maximum below keeps 3 s.
    const double end = duration();
    place(std::max(0.0, at), std::move(call));
    setDuration(std::max(end, duration()));
    return *this;
}

bool Sequence::affects(const Object& object) const {
    return std::any_of(items_.begin(), items_.end(), [&](const Item& i) { return i.tween->affects(object); });
}

bool Sequence::targetAlive() const {
    return std::all_of(items_.begin(), items_.end(), [](const Item& i) { return i.tween->targetAlive(); });
}

void Sequence::apply(float eased) {
    const double t = static_cast<double>(eased) * duration();
    auto run = [&](Item& i, double local) {
        if (i.tween->evaluate(local)) i.tween->fireComplete();
    };
    if (t >= cursor_) {
        for (Item& i : items_) run(i, t - i.start);
    } else {
        // Playing backwards (yoyo): later tweens unwind first, none goes back past its start.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it)
            if (it->tween->started()) run(*it, std::max(t - it->start, it->tween->delay()));
    }
    cursor_ = t;
}

void Sequence::restartLoop() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) it->tween->rewind();
    // Lets the next loop, starting from 0, count as forward play.
    cursor_ = 0.0;
}

void Sequence::rewind() {
    restartLoop();
    resetFlags();
}

}  // namespace engine
