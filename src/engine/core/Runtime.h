#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/Module.h"
#include "engine/core/Resources.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Dispatcher.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/Trace.h"

namespace engine {

class Runtime;

// Opens an activation batch for its lifetime (see Runtime::beginBatch).
class ActivationBatch {
  public:
    explicit ActivationBatch(Runtime& runtime);
    ~ActivationBatch();
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;

  private:
    Runtime& runtime_;
};

// Progress of an asynchronous scene load.
struct SceneLoad {
    bool isDone = false;
    float progress = 0.0f;
};

using SceneBuilder = std::function<void(Runtime&)>;

// The component runtime: owns every entity, the scenes, the clocks, the scheduler, the engine
// modules and the platform services, and runs the frame loop. One Runtime is current at a time;
// game code reaches it through Runtime::current() or through its components.
class Runtime {
  public:
    static constexpr int kPersistentScene = -1;
    static constexpr int kNoScene = -2;  // objects made before the first scene load

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool hasCurrent();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Application& app() { return app_; }
    Event<bool> onApplicationPause;  // true when the app goes to the background
    Event<bool> onApplicationFocus;  // true when it gains focus
    Input& input() { return input_; }
    Random& random() { return random_; }
    Dispatcher& dispatcher() { return dispatcher_; }
    Trace& trace() { return trace_; }
    Scheduler& scheduler() { return scheduler_; }
    Resources& resources() { return resources_; }
    SettingsStore& settings() { return *settings_; }
    void setSettings(std::unique_ptr<SettingsStore> store) { settings_ = std::move(store); }

    // Writes one trace line stamped with the scaled game time.
    // Trace lines carry the game clock too once it is this far behind the run clock (seconds).
    static constexpr double kClocksApart = 1e-6;
    void emit(const std::string& event, std::initializer_list<TraceField> fields = {});
    void emit(const std::string& event, const std::vector<TraceField>& fields);

    // --- objects ---
    Entity& create(std::string name, Entity* parent = nullptr);
    void destroy(Entity& entity);        // at the end of the frame
    void destroy(Component& component);  // at the end of the frame
    // Keeps the entity's whole hierarchy (from its root) alive across scene loads.
    void markPersistent(Entity& entity);
    const std::vector<std::unique_ptr<Entity>>& entities() const { return entities_; }
    Entity* findEntity(const std::string& name) const;
    Entity* findEntityWithTag(const std::string& tag) const;

    // First component of type T on an active entity of the loaded scenes.
    template <class T>
    T* findFirst() const {
        for (const auto& [e, t] : everyComponentOf<T>())
            if (!e->destroyRequested() && e->activeInHierarchy()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> out;
        for (const auto& [e, t] : everyComponentOf<T>())
            if (!e->destroyRequested() && e->activeInHierarchy()) out.push_back(t);
        return out;
    }

    // --- scenes ---
    int addScene(std::string name, SceneBuilder builder);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    int sceneIndex(const std::string& name) const;  // -1 when not in the build list
    const std::string& sceneName(int index) const;
    int activeSceneIndex() const { return activeScene_; }
    const std::string& activeSceneName() const;
    // Replaces the loaded scene at the end of this frame. Unknown scenes log an error.
    bool loadScene(int index);
    bool loadScene(const std::string& name);
    // Completes at the end of the next frame.
    std::shared_ptr<SceneLoad> loadSceneAsync(int index);
    std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
    bool sceneLoadPending() const { return pendingLoad_ >= 0; }
    Event<const std::string&, int> sceneLoaded;

    // --- modules ---
    template <class M, class... Args>
    M& addModule(Args&&... args) {
        auto m = std::make_unique<M>(std::forward<Args>(args)...);
        M& ref = *m;
        modules_.push_back(std::move(m));
        return ref;
    }
    template <class M>
    M* module() const {
        for (auto& m : modules_)
            if (auto* t = dynamic_cast<M*>(m.get())) return t;
        return nullptr;
    }

    // Components added while a batch is open wake and enable when the outermost batch closes,
    // after every object of the batch exists and is placed (scene builds, template copies). Just
    // before they wake, each one's required references are checked (Component::requiredReferences).
    void beginBatch() { ++batchDepth_; }
    void endBatch();

    // --- loop ---
    void frame(double realDelta);
    // Runs frames of frameDelta real seconds until `seconds` of real time have passed.
    void runFor(double seconds, double frameDelta = 1.0 / 60.0);
    std::size_t activeComponentCount() const;
    // Off until profileFrames(): then every frame's time is split into phases, each module's
    // hooks counted in the phase phaseOf gives it. The modules must all be added by then.
    void profileFrames(const std::function<FramePhase(const Module&)>& phaseOf);
    FrameProfile& frameProfile() { return profile_; }

  private:
    friend class Entity;
    friend class Component;

    void attached(Component& c);
    void wake(Component& c);
    void enable(Component& c);
    void disable(Component& c);
    void activateTree(Entity& e);
    void deactivateTree(Entity& e);
    void runStarts();
    template <class Fn>
    void forEachActive(std::uint8_t hook, Fn fn);
    template <class Hook>
    void forEachModule(Hook hook);
    void endOfFrame();
    void teardown(Entity& e);
    void eraseEntity(Entity* e);
    void processSceneLoad();
    // Entities or components were added, removed or reordered: kept lookups are stale.
    void structureChanged() { ++structureVersion_; }
    template <class T>
    const ComponentIndex::Matches<T>& everyComponentOf() const {
        return index_.of<T>(structureVersion_, [this](ComponentIndex::Matches<T>& out) {
            for (auto& e : entities_)
                for (auto& c : e->components())
                    if (auto* t = dynamic_cast<T*>(c.get())) out.emplace_back(e.get(), t);
        });
    }

    Time time_;
    std::int64_t accumulator_ = 0;  // scaled nanoseconds not yet stepped; empty at each scene load
    Application app_;
    Input input_;
    Random random_;
    Dispatcher dispatcher_;
    Trace trace_;
    Scheduler scheduler_;
    std::unique_ptr<SettingsStore> settings_;
    Resources resources_;

    std::vector<std::unique_ptr<Entity>> entities_;
    std::uint64_t structureVersion_ = 0;
    mutable ComponentIndex index_;
    struct ActiveSlot {
        Component* component;  // null = removed
        std::uint8_t skip;     // hooks with nothing to do, kept here so a pass need not touch the component
    };
    std::vector<ActiveSlot> active_;  // enabled components on active entities
    std::size_t activeHoles_ = 0;     // removed slots not yet compacted away
    // Per hook (fixed step, frame, late frame), the slots whose hook does something, in slot order:
    // a pass visits only those. Taken again once a slot was added, compacted or found idle.
    struct HookPass {
        std::vector<std::uint32_t> slots;
        std::uint64_t builtAt = 0;
    };
    HookPass hookPasses_[3];
    std::uint64_t activeVersion_ = 1;
    std::vector<Handle<Component>> startPending_;
    std::vector<Handle<Entity>> destroyEntities_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<Handle<Component>> batchComponents_;
    int batchDepth_ = 0;

    struct SceneDef {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<SceneDef> scenes_;
    int activeScene_ = kNoScene;
    int pendingLoad_ = -1;
    bool pendingAsync_ = false;
    std::uint64_t pendingFrame_ = 0;
    std::shared_ptr<SceneLoad> pendingOp_;

    std::vector<std::unique_ptr<Module>> modules_;
    FrameProfile profile_;
    Runtime* previous_ = nullptr;
};

}  // namespace engine
