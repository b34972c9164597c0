#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/platform/MemorySettingsStore.h"

namespace engine {

namespace {
// Set by the constructor and put back by the destructor, so runtimes nest like a stack: the last
// one built must be the first destroyed.
Runtime* g_current = nullptr;

// Fixed-step time is counted in whole nanoseconds, so when a step falls due never hinges on how
// a floating-point sum rounds.
std::int64_t nanoseconds(double seconds) { return std::llround(seconds * 1e9); }
}  // namespace

namespace event_detail {
void reportStaleSubscriber() { Log::error("A destroyed component is still subscribed to an event"); }
}  // namespace event_detail

Runtime::Runtime() : settings_(std::make_unique<MemorySettingsStore>()), previous_(g_current) {
    g_current = this;
    // The listeners capture this, which holds because app_ is a member and a Runtime can be
    // neither copied nor moved.
    app_.setListeners([this](bool paused) { onApplicationPause.raise(paused); },
                      [this](bool focused) { onApplicationFocus.raise(focused); });
}

Runtime::~Runtime() {
    // Tear everything down while this runtime is still current, so hooks can reach it.
    for (auto& e : entities_)
        if (!e->parent()) teardown(*e);
    // Leftover routines go before the entities, since the locals in a coroutine frame may refer to
    // components.
    scheduler_.clear();
    entities_.clear();
    structureChanged();
    // Modules outlive the entities, so a component's last hooks can still look one up.
    modules_.clear();
    g_current = previous_;
}

// Throws rather than returning null; code that may run without a runtime asks hasCurrent first.
Runtime& Runtime::current() {
    if (!g_current) throw std::logic_error("no engine runtime is running");
    return *g_current;
}

bool Runtime::hasCurrent() { return g_current != nullptr; }

// A line's "t" is the run clock, the one input scripts count in; once a hold at time scale 0 has
// put the game's own clock behind it, the line also says "game" (scaled seconds).
void Runtime::emit(const std::string& event, std::initializer_list<TraceField> fields) {
    if (!trace_.active()) return;
    if (std::abs(time_.runTime - time_.time) < kClocksApart) return trace_.emit(time_.runTime, event, fields);
    emit(event, std::vector<TraceField>(fields));
}

void Runtime::emit(const std::string& event, const std::vector<TraceField>& fields) {
    if (!trace_.active()) return;
    if (std::abs(time_.runTime - time_.time) < kClocksApart) return trace_.emit(time_.runTime, event, fields);
    std::vector<TraceField> withGame = fields;
    withGame.emplace_back("game", time_.time);
    trace_.emit(time_.runTime, event, withGame);
}

// ---------------------------------------------------------------- objects

Entity& Runtime::create(std::string name, Entity* parent) {
    // A child joins its parent's scene, so one made under a persistent entity survives scene loads
    // too. A root goes to the active scene, or to kNoScene before the first load.
    const int scene = parent ? parent->scene() : activeScene_;
    entities_.push_back(std::make_unique<Entity>(*this, std::move(name), scene));
    structureChanged();
    // The entity lives on the heap, so this reference holds when entities_ grows.
    Entity& e = *entities_.back();
    if (parent) e.setParent(parent, false);
    return e;
}

ActivationBatch::ActivationBatch(Runtime& runtime) : runtime_(runtime) { runtime_.beginBatch(); }
ActivationBatch::~ActivationBatch() { runtime_.endBatch(); }

// Only the close that brings the depth to zero does the work: with two nested batches the inner
// close goes from 2 to 1 and returns, the outer one from 1 to 0 and wakes everything. A call with
// no batch open is ignored.
void Runtime::endBatch() {
    if (batchDepth_ <= 0 || --batchDepth_ > 0) return;
    // Taken into a local list, so a hook that opens and closes a batch of its own fills a fresh
    // one instead of the one being walked.
    auto batch = std::move(batchComponents_);
    batchComponents_.clear();
    // Everything of the build exists now: a reference still empty was never wired.
    for (auto& h : batch)
        if (Component* c = h.get(); c && !c->destroyRequested_) c->checkRequiredReferences();
    for (auto& h : batch) {
        // The handle is asked again here because waking an earlier component may have removed this
        // one. Components on inactive entities stay unwoken until activateTree reaches them.
        Component* c = h.get();
        if (!c || !c->entity().activeInHierarchy() || c->entity().destroyRequested()) continue;
        wake(*c);
        enable(*c);
    }
}

void Runtime::attached(Component& c) {
    // Comes before the hooks below, so a lookup they make is rebuilt rather than answered from the
    // old index.
    structureChanged();
    if (batchDepth_ > 0) {
        batchComponents_.emplace_back(&c);  // woken when the batch closes
        return;
    }
    if (c.entity().activeInHierarchy()) {
        wake(c);
        enable(c);
    }
}

// Does not look at enabled_: a component that is switched off still wakes, and enable then refuses
// it. The flag is set before the hook, so an onWake that leads back here does not run twice.
void Runtime::wake(Component& c) {
    if (c.woken_ || c.destroyRequested_) return;
    c.woken_ = true;
    c.onWake();
}

// Checks every condition itself, so callers may call it freely after wake.
void Runtime::enable(Component& c) {
    if (c.enableCalled_ || !c.enabled_ || !c.woken_ || c.destroyRequested_) return;
    if (!c.entity().activeInHierarchy()) return;
    c.enableCalled_ = true;
    // Remembering the slot lets disable find it without a search.
    c.activeIndex_ = active_.size();
    active_.push_back({&c, c.emptyHooks_});
    ++activeVersion_;
    // A component switched off before its start ran is queued again here; runStarts drops any
    // duplicate through started_.
    if (!c.started_) startPending_.emplace_back(&c);
    c.onEnable();
}

void Runtime::disable(Component& c) {
    // Pairs each onDisable with an earlier onEnable: a component that was never enabled, or is
    // already off, hears nothing.
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    // The slot is nulled, not erased: a pass may be walking active_ by index, and the other
    // components keep their own slot numbers.
    if (c.activeIndex_ < active_.size() && active_[c.activeIndex_].component == &c) {
        active_[c.activeIndex_].component = nullptr;
        ++activeHoles_;
    }
    // Becomes the largest size_t, which the bounds check above rejects.
    c.activeIndex_ = static_cast<std::size_t>(-1);
    c.subscriptions_.release();  // first: a component going off hears no more events, even from its own onDisable
    c.onDisable();
}

// A subtree whose top is switched off is left alone as a whole, even where its children are on.
void Runtime::activateTree(Entity& e) {
    if (!e.activeSelf()) return;
    // Index loops: a hook may add components or children while we walk.
    for (std::size_t i = 0; i < e.components_.size(); ++i) {
        Component& c = *e.components_[i];
        wake(c);
        if (!e.activeInHierarchy()) return;  // a hook deactivated us
        enable(c);
    }
    for (std::size_t i = 0; i < e.children_.size(); ++i) activateTree(*e.children_[i]);
}

// The given entity is walked whatever its own flag says; only children are tested, since one that
// was already off has nothing to disable.
void Runtime::deactivateTree(Entity& e) {
    for (std::size_t i = 0; i < e.components_.size(); ++i) {
        Component& c = *e.components_[i];
        scheduler_.stopAll(c);
        disable(c);
    }
    for (std::size_t i = 0; i < e.children_.size(); ++i)
        if (e.children_[i]->activeSelf()) deactivateTree(*e.children_[i]);
}

// The whole subtree is marked at once, so the find methods skip it from now on, but only its top
// is queued, as teardown and eraseEntity walk down from there. A repeated call, or one for a child
// after its parent, returns at the first line.
void Runtime::destroy(Entity& entity) {
    if (entity.destroyRequested_) return;
    std::vector<Entity*> stack{&entity};
    while (!stack.empty()) {
        Entity* e = stack.back();
        stack.pop_back();
        e->destroyRequested_ = true;
        for (Entity* c : e->children_) stack.push_back(c);
    }
    destroyEntities_.emplace_back(&entity);
}

// The mark bars further wake and enable calls at once, yet a component that is already enabled
// keeps its slot and its hooks until endOfFrame.
void Runtime::destroy(Component& component) {
    if (component.destroyRequested_) return;
    destroyComponents_.emplace_back(&component);
    component.destroyRequested_ = true;
}

// processSceneLoad judges a hierarchy by its root alone, so marking just the given entity would
// not save it. The descendants are marked as well, so that children created under them later
// inherit the scene.
void Runtime::markPersistent(Entity& entity) {
    Entity* root = &entity;
    while (root->parent()) root = root->parent();
    std::vector<Entity*> stack{root};
    while (!stack.empty()) {
        Entity* e = stack.back();
        stack.pop_back();
        e->scene_ = kPersistentScene;
        for (Entity* c : e->children_) stack.push_back(c);
    }
}

// A linear search: when several active entities share the name, the earliest in entities_ wins.
Entity* Runtime::findEntity(const std::string& name) const {
    for (auto& e : entities_)
        if (!e->destroyRequested() && e->activeInHierarchy() && e->name() == name) return e.get();
    return nullptr;
}

Entity* Runtime::findEntityWithTag(const std::string& tag) const {
    for (auto& e : entities_)
        if (!e->destroyRequested() && e->activeInHierarchy() && e->tag() == tag) return e.get();
    return nullptr;
}

// Ends the subtree's life without freeing anything; eraseEntity does that later. An entity's
// components all go off before the first onDestroy among them. One that never woke gets no
// onDestroy, and clearing woken_ keeps a second teardown of the same entity from repeating it.
void Runtime::teardown(Entity& e) {
    // Children first are not required; a parent's disable runs before its children's, as on deactivation.
    for (std::size_t i = 0; i < e.components_.size(); ++i) {
        Component& c = *e.components_[i];
        scheduler_.stopAll(c);
        disable(c);
    }
    for (std::size_t i = 0; i < e.components_.size(); ++i) {
        Component& c = *e.components_[i];
        if (c.woken_) {
            c.woken_ = false;
            c.onDestroy();
        }
    }
    for (std::size_t i = 0; i < e.children_.size(); ++i) teardown(*e.children_[i]);
}

void Runtime::eraseEntity(Entity* e) {
    // Delete the subtree, leaves first, and drop it from the entity list.
    std::vector<Entity*> doomed;
    std::vector<Entity*> stack{e};
    while (!stack.empty()) {
        Entity* x = stack.back();
        stack.pop_back();
        doomed.push_back(x);
        for (Entity* c : x->children_) stack.push_back(c);
    }
    // A parent that stays must not keep a pointer to the deleted child.
    if (e->parent_) {
        auto& sib = e->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), e), sib.end());
        e->parent_ = nullptr;
    }
    // Sorted by address so the walk below can test each entity with a binary search, and the whole
    // subtree goes in one pass over entities_.
    std::sort(doomed.begin(), doomed.end());
    entities_.erase(std::remove_if(entities_.begin(), entities_.end(),
                                   [&](const std::unique_ptr<Entity>& p) {
                                       return std::binary_search(doomed.begin(), doomed.end(), p.get());
                                   }),
                    entities_.end());
    structureChanged();
}

// ---------------------------------------------------------------- scenes

int Runtime::addScene(std::string name, SceneBuilder builder) {
    // The index handed back is the position in scenes_, so the first scene added is 0.
    scenes_.push_back(SceneDef{std::move(name), std::move(builder)});
    return static_cast<int>(scenes_.size()) - 1;
}

int Runtime::sceneIndex(const std::string& name) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& Runtime::sceneName(int index) const {
    // A reference is returned, so the empty name needs storage that outlives the call. Both
    // kNoScene and kPersistentScene are negative and end up here.
    static const std::string none;
    return index >= 0 && index < sceneCount() ? scenes_[static_cast<std::size_t>(index)].name : none;
}

const std::string& Runtime::activeSceneName() const { return sceneName(activeScene_); }

bool Runtime::loadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::error("Scene with build index " + std::to_string(index) + " is not in the build list");
        return false;
    }
    // Only records the request; endOfFrame carries it out. A later request in the same frame
    // replaces this one.
    pendingLoad_ = index;
    pendingAsync_ = false;
    pendingOp_.reset();
    return true;
}

bool Runtime::loadScene(const std::string& name) {
    const int index = sceneIndex(name);
    if (index < 0) {
        Log::error("Scene '" + name + "' is not in the build list");
        return false;
    }
    return loadScene(index);
}

std::shared_ptr<SceneLoad> Runtime::loadSceneAsync(int index) {
    auto op = std::make_shared<SceneLoad>();
    if (!loadScene(index)) {
        // An unknown scene gives an operation that is already done, so code waiting on isDone is
        // not left hanging.
        op->isDone = true;
        return op;
    }
    // These must follow loadScene, which resets all of the asynchronous state.
    pendingAsync_ = true;
    pendingFrame_ = time_.frame;
    pendingOp_ = op;
    return op;
}

std::shared_ptr<SceneLoad> Runtime::loadSceneAsync(const std::string& name) {
    const int index = sceneIndex(name);
    if (index < 0) {
        Log::error("Scene '" + name + "' is not in the build list");
        auto op = std::make_shared<SceneLoad>();
        op->isDone = true;
        return op;
    }
    return loadSceneAsync(index);
}

void Runtime::processSceneLoad() {
    const int index = pendingLoad_;
    profile_.sceneLoadStarted(index, time_.realTime);
    std::shared_ptr<SceneLoad> op = std::move(pendingOp_);
    // The request is cleared before any hook or builder runs, so a load they ask for is kept for a
    // later frame instead of being wiped.
    pendingLoad_ = -1;
    pendingOp_.reset();

    // Unload everything that is not persistent.
    std::vector<Entity*> roots;
    for (auto& e : entities_)
        if (!e->parent() && e->scene() != kPersistentScene) roots.push_back(e.get());
    // All roots are torn down before the first is erased, so an onDestroy can still reach objects
    // under another root. Calling destroy first marks them, which hides them from lookups made by
    // those hooks.
    for (Entity* r : roots) {
        destroy(*r);
        teardown(*r);
    }
    for (Entity* r : roots) eraseEntity(r);
    // Drop only the unloaded objects: an end hook may have asked to destroy a surviving one.
    destroyEntities_.erase(
        std::remove_if(destroyEntities_.begin(), destroyEntities_.end(), [](const Handle<Entity>& h) { return !h; }),
        destroyEntities_.end());
    for (auto& m : modules_) m->onSceneUnloaded(*this);

    // Every scene's simulation starts at the same fixed-step phase: whatever ran before it (the
    // start-up scenes, a level played for a while) must not decide on which frames its physics
    // steps, or the same swipe on the same frame of a level could play out differently. Both
    // ways of loading come through here at the end of a frame, so the scene's first frame
    // starts from an empty accumulator.
    accumulator_ = 0;

    // Build the new scene; its components wake and enable once every object exists.
    activeScene_ = index;
    beginBatch();
    scenes_[static_cast<std::size_t>(index)].builder(*this);
    endBatch();
    if (op) {
        op->progress = 1.0f;
        op->isDone = true;
    }
    emit("sceneLoaded", {{"scene", scenes_[static_cast<std::size_t>(index)].name}, {"index", index}});
    // Listeners find the new components woken and enabled, but their onStart waits for runStarts
    // in the next frame.
    sceneLoaded.raise(scenes_[static_cast<std::size_t>(index)].name, index);
}

// ---------------------------------------------------------------- loop

template <class Fn>
void Runtime::forEachActive(std::uint8_t hook, Fn fn) {
    // For the shift to give three distinct indexes, the hook bits must be 1, 2 and 4, which map to
    // 0, 1 and 2.
    HookPass& pass = hookPasses_[hook >> 1];
    if (pass.builtAt != activeVersion_) {
        pass.slots.clear();
        for (std::size_t i = 0; i < active_.size(); ++i)
            if (active_[i].component && !(active_[i].skip & hook)) pass.slots.push_back(static_cast<std::uint32_t>(i));
        pass.builtAt = activeVersion_;
    }
    // Components enabled during the pass wait for the next: the list was taken before it began.
    bool learned = false;
    for (const std::uint32_t i : pass.slots) {
        if (Component* c = active_[i].component) {
            fn(*c);
            // The slot is indexed afresh because the hook may have enabled a component and made
            // active_ reallocate. Bits that emptyHooks_ gained during the call are copied in, so
            // the next list leaves this component out.
            const std::uint8_t skip = active_[i].skip | c->emptyHooks_;
            learned = learned || skip != active_[i].skip;
            active_[i].skip = skip;
        }
    }
    if (learned) ++activeVersion_;
    if (activeHoles_ == 0) return;
    // Compact away removed slots.
    std::size_t out = 0;
    // Slides the live slots down and tells each component its new place: with A, null, C the
    // component C moves from slot 2 to slot 1.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        if (Component* c = active_[i].component) {
            c->activeIndex_ = out;
            active_[out++] = active_[i];
        }
    }
    active_.resize(out);
    activeHoles_ = 0;
    // The lists kept per hook hold the old slot numbers and must be taken again.
    ++activeVersion_;
}

template <class Hook>
void Runtime::forEachModule(Hook hook) {
    for (std::size_t i = 0; i < modules_.size(); ++i) {
        hook(*modules_[i]);
        profile_.lapModule(i);
    }
}

void Runtime::profileFrames(const std::function<FramePhase(const Module&)>& phaseOf) {
    std::vector<FramePhase> phases;
    // Gathered in the order of modules_, because forEachModule reports its laps by that index.
    for (auto& m : modules_) phases.push_back(phaseOf(*m));
    profile_.start(std::move(phases));
}

// Repeats until the queue is empty, since an onStart may enable components whose own start is then
// due in this same call.
void Runtime::runStarts() {
    while (!startPending_.empty()) {
        auto batch = std::move(startPending_);
        startPending_.clear();
        for (auto& h : batch) {
            Component* c = h.get();
            if (!c || c->started_ || !c->enableCalled_) {
                if (c && !c->started_ && !c->enableCalled_) continue;  // started when enabled again
                continue;
            }
            // Set before the call, so a component that turns itself off and on inside onStart is
            // not queued again.
            c->started_ = true;
            c->onStart();
        }
    }
}

std::size_t Runtime::activeComponentCount() const { return active_.size() - activeHoles_; }

void Runtime::frame(double realDelta) {
    realDelta = std::max(0.0, realDelta);
    ++time_.frame;
    time_.realDelta = realDelta;
    time_.realTime += realDelta;
    app_.clock().advance(realDelta);
    const double scaled = std::min(realDelta, time_.maxFrameDelta) * time_.timeScale;

    profile_.beginFrame();
    input_.beginFrame(time_.realTime);
    dispatcher_.drain();
    runStarts();
    profile_.lap(FramePhase::Logic);

    // Fixed steps from an accumulator of scaled time.
    accumulator_ += nanoseconds(scaled);
    const std::int64_t step = nanoseconds(time_.fixedDelta);
    const double frameStart = time_.time;
    while (step > 0 && accumulator_ >= step) {
        accumulator_ -= step;
        time_.inFixedStep = true;
        time_.delta = time_.fixedDelta;
        forEachActive(Component::kFixedStepHook, [](Component& c) { c.onFixedStep(); });
        profile_.lap(FramePhase::Logic);
        forEachModule([this](Module& m) { m.onFixedStep(*this, time_.fixedDelta); });
        time_.inFixedStep = false;
    }
    time_.time = frameStart + scaled;
    time_.runTime = time_.realTime;
    time_.delta = scaled;

    runStarts();
    forEachActive(Component::kFrameHook, [](Component& c) { c.onFrame(); });
    scheduler_.step(time_);
    profile_.lap(FramePhase::Logic);
    forEachModule([this, scaled](Module& m) { m.onFrame(*this, scaled); });
    forEachActive(Component::kLateFrameHook, [](Component& c) { c.onLateFrame(); });
    profile_.lap(FramePhase::Logic);
    forEachModule([this, scaled](Module& m) { m.onLateFrame(*this, scaled); });
    // The picture is drawn after this frame returns, by the window or the screenshot, which lap
    // it as Render: what it draws is the state left once the destructions and a scene load ran.
    endOfFrame();
    profile_.lap(FramePhase::Logic);
}

void Runtime::endOfFrame() {
    // Components first, then entities; destruction hooks may ask for more destruction, so loop.
    while (!destroyComponents_.empty() || !destroyEntities_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c) continue;
            scheduler_.stopAll(*c);
            disable(*c);
            if (c->woken_) {
                c->woken_ = false;
                c->onDestroy();
            }
            // Erasing the owning pointer frees the component, so its routines and hooks have to be
            // finished by here.
            auto& list = c->entity().components_;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                       list.end());
            structureChanged();
        }
        auto ents = std::move(destroyEntities_);
        destroyEntities_.clear();
        for (auto& h : ents) {
            if (Entity* e = h.get()) teardown(*e);
        }
        // A separate loop, so teardown hooks can still reach the other entities of this round. The
        // handle is asked again because erasing one subtree may have freed a later entry.
        for (auto& h : ents) {
            if (Entity* e = h.get()) eraseEntity(e);
        }
    }
    // An asynchronous load asked for in frame 10 is passed over at the end of frame 10 and runs at
    // the end of frame 11; a plain one runs at the end of the frame that asked.
    if (pendingLoad_ >= 0 && (!pendingAsync_ || time_.frame > pendingFrame_)) processSceneLoad();
}

// The small tolerance keeps rounding in the summed deltas from adding an extra frame. frameDelta
// must be above zero, or realTime stands still and only a quit request ends the loop.
void Runtime::runFor(double seconds, double frameDelta) {
    const double end = time_.realTime + seconds - 1e-9;
    while (time_.realTime < end && !app_.quitRequested()) frame(frameDelta);
}

}  // namespace engine
