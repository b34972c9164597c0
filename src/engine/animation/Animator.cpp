/*
 * Moves one or two playheads through a graph's states and turns their positions into fired events,
 * root motion and bone transforms. step() advances the current playhead, then either advances the
 * incoming one during a fade or, outside a fade, looks for a transition to take; applyPose() later
 * samples what step() left behind. Parameter values and bone handles sit in arrays indexed like
 * the graph's own, so a new graph has to go through reset(). Event handlers can change or destroy
 * the animator in the middle of a step, so step() and advance() recheck a handle and the jumps_
 * count once handlers have run.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/animation/AnimationModule.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// The name getters return references, so they need a string that outlives the call when there is
// no state to name.
const std::string kNoName;

// Whether playback from t0 to t1 (normalized) reaches a transition's exit time. A looping state
// reaches a fractional exit time once in every loop; otherwise the time stays reached.
bool exitReached(double exitTime, double t0, double t1, bool loop) {
    if (t1 < exitTime) return false;
    if (!loop || exitTime >= 1.0) return true;
    // The floor rises when a loop's exit point is passed: with exit time 0.75, going from 1.7 to
    // 1.8 gives floor(1.05) = 1 against floor(0.95) = 0. An exit time of 0 on the very first step
    // has no such rise, as both floors are 0, hence the separate test.
    return std::floor(t1 - exitTime) > std::floor(t0 - exitTime) || (t0 == 0.0 && exitTime == 0.0);
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorGraph> graph) { setGraph(std::move(graph)); }

// The constructor comes through here too; playbackStarted_ is still false then, so the event
// check, which needs the entity, waits for onStart().
void Animator::setGraph(std::shared_ptr<const AnimatorGraph> graph) {
    graph_ = std::move(graph);
    reset();
    if (playbackStarted_) checkClipEvents();
}

// Bumping jumps_ makes a step that is under way stop if a handler replaced the graph, since its
// playhead and state index belong to the old one. Without a graph the current state stays -1,
// which step() and samplePose() test for. Playback speed is kept.
void Animator::reset() {
    values_.clear();
    current_ = next_ = Playhead{};
    fading_ = false;
    ++jumps_;
    bonesBound_ = false;
    if (!graph_) return;
    for (const auto& p : graph_->parameters()) values_.push_back({p.defaultBool, p.defaultInt, p.defaultFloat});
    current_.state = graph_->defaultState();
}

void Animator::onEnable() {
    module_ = runtime().module<AnimationModule>();
    if (module_)
        module_->add(*this);
    else
        Log::warning("Animator on '" + entity().name() + "' has no AnimationModule to play it");
}

void Animator::onStart() {
    playbackStarted_ = true;
    checkClipEvents();
}

void Animator::onDisable() {
    if (module_) module_->remove(*this);
    module_ = nullptr;
}

// ---------------------------------------------------------------- parameters

int Animator::parameter(const std::string& name, Kind kind) const {
    // A parameter of another kind counts as missing, so callers get -1 and leave the values alone
    // or return a default. The warning is given once per name and kind, because reported_
    // remembers it. kindNames must follow the order of ParameterKind.
    const int index = graph_ ? graph_->parameterIndex(name) : -1;
    if (index >= 0 && graph_->parameters()[static_cast<std::size_t>(index)].kind == kind) return index;
    static const char* kindNames[] = {"bool", "float", "int", "trigger"};
    const std::string what = std::string(kindNames[static_cast<int>(kind)]) + " parameter '" + name + "'";
    if (reported_.insert("parameter " + what).second)
        Log::warning("Animator on '" + entity().name() + "' has no " + what);
    return -1;
}

void Animator::setBool(const std::string& name, bool value) {
    if (int i = parameter(name, Kind::Bool); i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}
void Animator::setFloat(const std::string& name, float value) {
    if (int i = parameter(name, Kind::Float); i >= 0) values_[static_cast<std::size_t>(i)].f = value;
}
void Animator::setInteger(const std::string& name, int value) {
    if (int i = parameter(name, Kind::Int); i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}
void Animator::setTrigger(const std::string& name) {
    if (int i = parameter(name, Kind::Trigger); i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}
void Animator::resetTrigger(const std::string& name) {
    if (int i = parameter(name, Kind::Trigger); i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}
bool Animator::getBool(const std::string& name) const {
    const int i = parameter(name, Kind::Bool);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}
float Animator::getFloat(const std::string& name) const {
    const int i = parameter(name, Kind::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}
int Animator::getInteger(const std::string& name) const {
    const int i = parameter(name, Kind::Int);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}
bool Animator::isTriggerSet(const std::string& name) const {
    const int i = parameter(name, Kind::Trigger);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

// ---------------------------------------------------------------- states

const std::string& Animator::currentStateName() const { return current_.state >= 0 ? stateOf(current_).name : kNoName; }

const std::string& Animator::nextStateName() const { return fading_ ? stateOf(next_).name : kNoName; }

const AnimatorGraph::State& Animator::stateOf(const Playhead& p) const {
    return graph_->states()[static_cast<std::size_t>(p.state)];
}

bool Animator::play(const std::string& state, double normalizedTime) {
    const int index = graph_ ? graph_->stateIndex(state) : -1;
    if (index < 0) {
        Log::warning("Animator on '" + entity().name() + "' has no state '" + state + "'");
        return false;
    }
    // A negative start time is raised to 0. Playing the state that is already current restarts it,
    // and the new jumps_ value tells a step in progress to leave this playhead as it was set here.
    current_ = Playhead{index, std::max(0.0, normalizedTime), false};
    fading_ = false;
    ++jumps_;
    return true;
}

// Fills one weight per motion, adding up to 1 for ordinary parameter values. The state must have
// at least one motion. A single motion takes full weight without reading a parameter, so its
// parameter indices may stay -1.
void Animator::motionWeights(const AnimatorGraph::State& s, std::vector<float>& out) const {
    const auto& m = s.motions;
    out.assign(m.size(), 0.0f);
    if (s.blend == AnimatorGraph::BlendKind::Single || m.size() == 1) {
        out[0] = 1.0f;
        return;
    }
    const float x = values_[static_cast<std::size_t>(s.xParameter)].f;
    if (s.blend == AnimatorGraph::BlendKind::Linear1D) {
        // Between the two thresholds that bracket the parameter; clamped at either end.
        if (x <= m.front().at.x) {
            out.front() = 1.0f;
            return;
        }
        if (x >= m.back().at.x) {
            out.back() = 1.0f;
            return;
        }
        // Relies on motions sorted by threshold. With thresholds 0, 2 and 6 and a value of 3, the
        // third motion gets (3 - 2) / 4 = 0.25, the second 0.75 and the first 0.
        for (std::size_t i = 1; i < m.size(); ++i) {
            if (x <= m[i].at.x) {
                const float span = m[i].at.x - m[i - 1].at.x;
                const float f = span > 0.0f ? (x - m[i - 1].at.x) / span : 1.0f;
                out[i - 1] = 1.0f - f;
                out[i] = f;
                return;
            }
        }
        return;
    }
    // 2D: inverse squared distance to each motion's point; a point the parameters sit on wins alone.
    const glm::vec2 p(x, values_[static_cast<std::size_t>(s.yParameter)].f);
    float total = 0.0f;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const glm::vec2 d = p - m[i].at;
        const float d2 = glm::dot(d, d);
        // Below a distance of 0.0001 the reciprocal would grow without bound, so the motion takes
        // everything and the raw weights written for earlier motions are cleared. Otherwise
        // distances 1 and 2 give 1 and 0.25, which become 0.8 and 0.2 after division by the total.
        if (d2 < 1e-8f) {
            std::fill(out.begin(), out.end(), 0.0f);
            out[i] = 1.0f;
            return;
        }
        out[i] = 1.0f / d2;
        total += out[i];
    }
    for (float& w : out) w /= total;
}

// Averages the clip lengths by weight, so blended clips share one normalized time: 1 s at 0.75 and
// 2 s at 0.25 give 1.25 s. The lower bound keeps the division in advance() away from zero.
double Animator::stateLength(const AnimatorGraph::State& s, const std::vector<float>& weights) const {
    double len = 0.0;
    for (std::size_t i = 0; i < s.motions.size(); ++i)
        len += weights[i] * graph_->clips()[static_cast<std::size_t>(s.motions[i].clip)].length;
    return std::max(len, 1e-6);
}

void Animator::step(double dt) {
    if (!graph_ || current_.state < 0 || speed_ <= 0.0f || dt <= 0.0) return;
    const double d = dt * speed_;
    // Both are locals so they can still be read if a handler destroys this object. The handle is
    // tested first in each check, because jumps_ is a member and may be gone.
    const Handle<Animator> self(this);
    const unsigned jumps = jumps_;
    glm::vec3 root(0.0f);
    const float fade =
        fading_ && fadeDuration_ > 0.0 ? static_cast<float>(std::min(1.0, fadeElapsed_ / fadeDuration_)) : 0.0f;

    // Kept because advance() overwrites the time, and the exit test needs both ends of the step.
    const double t0 = current_.time;
    const bool running = advance(current_, d, 1.0f - fade, root);
    if (!self || jumps != jumps_) return;  // an event handler destroyed this animator or jumped
    if (running && fading_) {
        if (!advance(next_, d, fade, root) || !self || jumps != jumps_) return;
        // Fades run on scaled time, so at speed 0.5 a 0.2 s fade takes 0.4 s of dt.
        fadeElapsed_ += d;
        if (fadeElapsed_ >= fadeDuration_) {
            // The whole playhead is copied, so the entered state carries on from the time it
            // reached during the fade. Transitions out of it are first considered in the next
            // step.
            current_ = next_;
            fading_ = false;
        }
    } else if (running) {
        const bool loop = stateOf(current_).loop;
        // The first transition that passes wins, so list order is priority. This branch is skipped
        // during a fade, which means no transition can interrupt one; play() and setGraph() can.
        for (const AnimatorGraph::Transition* t : graph_->transitionsFrom(current_.state)) {
            if (t->hasExitTime && !exitReached(t->exitTime, t0, current_.time, loop)) continue;
            if (!conditionsHold(*t)) continue;
            take(*t);
            break;
        }
    }
    // Root motion is expressed in the entity's own frame; turning it by the rotation makes a
    // forward delta follow the way the entity faces.
    if (applyRootMotion_ && glm::dot(root, root) > 0.0f) transform().translate(transform().rotation() * root);
}

// Moves one playhead and fires the events it passes. False means the caller must not go on with
// fades or transitions: the animator is gone, has jumped or was frozen by a handler.
bool Animator::advance(Playhead& p, double d, float rootWeight, glm::vec3& root) {
    const AnimatorGraph::State& s = stateOf(p);
    motionWeights(s, weights_);
    const double from = p.time;
    // Time is normalized, so 0.1 s at state speed 1 in a state 0.5 s long adds 0.2.
    const double to = from + d * s.speed / stateLength(s, weights_);
    // Among equal weights the earliest motion is chosen.
    const std::size_t heaviest =
        static_cast<std::size_t>(std::max_element(weights_.begin(), weights_.end()) - weights_.begin());
    for (std::size_t i = 0; i < s.motions.size(); ++i) {
        if (weights_[i] <= 0.0f) continue;
        const AnimationClip& clip = graph_->clips()[static_cast<std::size_t>(s.motions[i].clip)];
        root += clip.rootDelta(from * clip.length, to * clip.length, s.loop) * (weights_[i] * rootWeight);
    }
    const AnimationClip& clip = graph_->clips()[static_cast<std::size_t>(s.motions[heaviest].clip)];
    crossings_.clear();
    clip.collectCrossings(from * clip.length, to * clip.length, s.loop, p.resumeExclusive, crossings_);
    // Stored before handlers run, so they see the time at the end of the step, and a jump they
    // make is not overwritten afterwards.
    p.time = to;
    p.resumeExclusive = false;
    if (crossings_.empty()) return true;
    // Handlers may step nothing, but they may destroy us or jump; work on a copy of the list.
    const std::vector<AnimationClip::Crossing> crossed = crossings_;
    const Handle<Animator> self(this);
    const unsigned jumps = jumps_;
    for (const AnimationClip::Crossing& c : crossed) {
        fire(*c.event, clip);
        if (!self || jumps != jumps_) return false;
        // The crossing's playhead counts seconds including past loops, so 3 s in a 2 s clip
        // becomes 1.5. Pulling the time back to this event leaves the later ones in the list
        // unfired for now; they lie ahead again when playback resumes.
        if (speed_ <= 0.0f) {
            // Frozen by this event: hold its frame, and do not fire it again when playback resumes.
            p.time = c.playhead / clip.length;
            p.resumeExclusive = true;
            return false;
        }
    }
    return true;
}

bool Animator::conditionsHold(const AnimatorGraph::Transition& t) const {
    using C = AnimatorGraph::ConditionKind;
    // All conditions must hold, and an empty list passes. Triggers are only read here; a trigger
    // stays set if another condition of the transition fails.
    for (const auto& c : t.conditions) {
        const Value& v = values_[static_cast<std::size_t>(c.parameter)];
        const Kind kind = graph_->parameters()[static_cast<std::size_t>(c.parameter)].kind;
        const float n = kind == Kind::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.kind) {
            case C::IfTrue: ok = v.b; break;
            case C::IfFalse: ok = !v.b; break;
            case C::Trigger: ok = v.b; break;
            case C::Greater: ok = n > c.value; break;
            case C::Less: ok = n < c.value; break;
            // Equality compares integers, with the stored float converted back, while the ordering
            // tests above use n, which also serves float parameters.
            case C::Equals: ok = v.i == static_cast<int>(c.value); break;
            case C::NotEqual: ok = v.i != static_cast<int>(c.value); break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::take(const AnimatorGraph::Transition& t) {
    // A trigger is spent by the transition that uses it, however many times it was set.
    for (const auto& c : t.conditions)
        if (c.kind == AnimatorGraph::ConditionKind::Trigger) values_[static_cast<std::size_t>(c.parameter)].b = false;
    // No fade is set up for a zero duration. Either way the target starts at time 0, whatever the
    // left state overshot its exit time by.
    if (t.duration <= 0.0f) {
        current_ = Playhead{t.to, 0.0, false};
        fading_ = false;
        return;
    }
    next_ = Playhead{t.to, 0.0, false};
    fading_ = true;
    fadeElapsed_ = 0.0;
    fadeDuration_ = t.duration;
}

void Animator::fire(const ClipEvent& event, const AnimationClip& clip) {
    // An operation may add or remove components: walk handles taken before the first call.
    std::vector<Handle<Component>> targets;
    targets.reserve(entity().components().size());
    for (const auto& c : entity().components()) targets.emplace_back(c.get());
    bool handled = false;
    // The call stands before the || so that it runs for each remaining component; the other way
    // round, the first one to handle the event would stop the rest from receiving it.
    for (const Handle<Component>& h : targets)
        if (Component* c = h.get()) handled = c->call(event.operation, event.argument) || handled;
    if (!handled && reported_.insert("operation " + event.operation).second)
        Log::error("Animator on '" + entity().name() + "': no component has the operation '" + event.operation +
                   "' that clip '" + clip.name + "' calls");
}

void Animator::checkClipEvents() {
    if (!graph_) return;
    for (const AnimationClip& clip : graph_->clips()) {
        for (const ClipEvent& event : clip.events) {
            const auto& components = entity().components();
            if (std::any_of(components.begin(), components.end(),
                            [&](const auto& c) { return c->hasOperation(event.operation); }))
                continue;
            // The key is the same as in fire(), so an operation reported here is not logged again
            // when its event fires, and one used by several clips is reported for the first of
            // them.
            if (!reported_.insert("operation " + event.operation).second) continue;
            std::string classes;
            for (const auto& c : components)
                if (c.get() != this) classes += (classes.empty() ? "" : ", ") + c->className();
            Log::error("Animator on '" + entity().name() + "': clip '" + clip.name + "' calls '" + event.operation +
                       "', which none of its components has (" +
                       (classes.empty() ? "none besides the Animator" : classes) +
                       "); add it to the operation table of the one that should handle it");
        }
    }
}

// ---------------------------------------------------------------- poses

void Animator::samplePlayhead(const Playhead& p, float weight, Pose& out) const {
    if (weight <= 0.0f) return;
    const AnimatorGraph::State& s = stateOf(p);
    // Weights are worked out anew because handlers may have changed parameters since the step.
    // weights_ is scratch space shared with advance(), so nothing may rely on its contents across
    // calls.
    motionWeights(s, weights_);
    for (std::size_t i = 0; i < s.motions.size(); ++i) {
        if (weights_[i] <= 0.0f) continue;
        const AnimationClip& clip = graph_->clips()[static_cast<std::size_t>(s.motions[i].clip)];
        // With a fade at 0.25, the state being left has weight 0.75, and a motion holding 0.4 of
        // its blend contributes 0.3.
        clip.sample(p.time * clip.length, s.loop, weight * weights_[i], out);
    }
}

void Animator::samplePose(Pose& out) const {
    // The pose is cleared even without a graph, so the caller never keeps values from an earlier
    // frame.
    out.reset(graph_ ? graph_->bones().size() : 0);
    if (!graph_ || current_.state < 0) return;
    const float fade =
        fading_ && fadeDuration_ > 0.0 ? static_cast<float>(std::min(1.0, fadeElapsed_ / fadeDuration_)) : 0.0f;
    samplePlayhead(current_, 1.0f - fade, out);
    if (fading_) samplePlayhead(next_, fade, out);
}

void Animator::bindBones() {
    // Set even if no bone turns up, so a hierarchy without matching names is not searched every
    // frame. rebindBones() or a new graph brings the search back.
    bonesBound_ = true;
    anyBone_ = false;
    const auto& names = graph_->bones();
    boneEntities_.assign(names.size(), Handle<Entity>());
    // Breadth first, so the bone nearest to the root wins when names repeat deeper down.
    std::deque<Entity*> queue(entity().children().begin(), entity().children().end());
    while (!queue.empty()) {
        Entity* e = queue.front();
        queue.pop_front();
        for (std::size_t i = 0; i < names.size(); ++i) {
            // A slot that is already filled is left alone, which is what lets the nearest match
            // win. The search covers descendants only, not this entity.
            if (!boneEntities_[i] && names[i] == e->name()) {
                boneEntities_[i] = Handle<Entity>(e);
                anyBone_ = true;
            }
        }
        queue.insert(queue.end(), e->children().begin(), e->children().end());
    }
}

void Animator::applyPose() {
    if (!graph_ || graph_->bones().empty()) return;
    if (!bonesBound_) bindBones();
    if (!anyBone_) return;
    samplePose(pose_);
    for (std::size_t i = 0; i < boneEntities_.size(); ++i) {
        Entity* bone = boneEntities_[i].get();
        const int b = static_cast<int>(i);
        // A bone that was not found or has since been destroyed yields null. The others receive
        // only the channels the pose holds, so a bone without position keys keeps its own local
        // position.
        if (!bone) continue;
        if (pose_.hasRotation(b)) bone->transform().setLocalRotation(pose_.rotation(b));
        if (pose_.hasPosition(b)) bone->transform().setLocalPosition(pose_.position(b));
    }
}

}  // namespace engine
