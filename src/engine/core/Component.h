#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/RequiredReference.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscriptions.h"

namespace engine {

class Collider;
struct Collision;
class OpTable;
struct OpArg;

// Behaviour attached to an entity. The runtime calls the hooks in this order:
// onWake (once, when the entity is first active) → onEnable → onStart (once, before the first
// onFrame) → onFixedStep / onFrame / onLateFrame → onDisable → onDestroy (at the end of the frame
// in which destruction was requested).
class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    Entity& entity() const { return *entity_; }
    Transform& transform() const { return entity_->transform(); }
    Runtime& runtime() const { return entity_->runtime(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enableCalled_; }

    // Routines: a C++20 coroutine stepped by the frame loop. It stops when the entity is
    // deactivated or destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Delayed call of a named operation (see operations()). An unknown name is an error here, not
    // when the call falls due, and nothing is scheduled.
    void invoke(const std::string& operation, double delaySeconds);
    void cancelInvoke(const std::string& operation = {});
    bool isInvoking(const std::string& operation = {}) const;

    // Named operations of this class, for delayed calls, clip events and scene-bound buttons.
    virtual const OpTable* operations() const { return nullptr; }
    bool call(std::string_view operation, const OpArg& arg);
    bool call(std::string_view operation);
    bool hasOperation(std::string_view operation) const;
    // For the places that bind an operation by name (buttons, delayed calls): false, with an error
    // naming `boundBy`, this class and the remedy, when the class has no such operation. Wiring
    // checks run in every build, Release included: each costs one lookup when something is bound
    // or built, never per call or per frame, and a release build is where a wrong name would
    // otherwise fail silently.
    bool requireOperation(std::string_view operation, const std::string& boundBy) const;
    // The same, and also false with an error when the argument bound with it cannot serve the
    // operation (an object for an operation that takes none, or the reverse).
    bool requireOperation(std::string_view operation, const std::string& boundBy, const OpArg& argument) const;

    // The class name without its namespace, for messages.
    std::string className() const;

    // References this component cannot work without. The runtime checks them once after a scene
    // or a template copy is built, before anything wakes, and logs each one left empty; a
    // reference that may legitimately be empty is not listed (the code guards it instead).
    virtual std::vector<RequiredReference> requiredReferences() const { return {}; }
    // Logs every required reference left empty; returns how many.
    int checkRequiredReferences() const;

    virtual void onWake() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    // A class that leaves a per-frame hook as it is here is not called for it again: the hook
    // notes on its first call that there is nothing to do, and the runtime skips it from then on
    // (so an override must not call these: it would be skipped with them).
    virtual void onFixedStep() { emptyHooks_ |= kFixedStepHook; }
    virtual void onFrame() { emptyHooks_ |= kFrameHook; }
    virtual void onLateFrame() { emptyHooks_ |= kLateFrameHook; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

  protected:
    // Handlers added to events while enabled; released by the runtime when this component is
    // disabled, before onDisable. Subscribe in onEnable; there is no matching removal to write.
    Subscriptions& subscriptions() { return subscriptions_; }

  private:
    friend class Entity;
    friend class Runtime;
    static constexpr std::uint8_t kFixedStepHook = 1, kFrameHook = 2, kLateFrameHook = 4;
    Entity* entity_ = nullptr;
    Subscriptions subscriptions_;
    bool enabled_ = true;
    bool woken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool destroyRequested_ = false;
    std::size_t activeIndex_ = static_cast<std::size_t>(-1);
    std::uint8_t emptyHooks_ = 0;  // the per-frame hooks found to be the ones above
};

}  // namespace engine
