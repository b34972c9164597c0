/*
 * Two lists hold the work, one of coroutines and one of named calls, and each entry reaches its
 * component through a Handle. The caller passes the clock to start() and step(), as the class
 * keeps no time of its own. Ids and call order come from counters kept here.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

// A forward declaration is enough because this header names Component just through references,
// pointers and handles.
class Component;
class Entity;

// Steps timed routines and delayed named calls once per frame.
class Scheduler {
  public:
    ~Scheduler();

    RoutineId start(Component& owner, Routine routine, const Time& time);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    std::size_t activeRoutines() const;

    void invoke(Component& owner, std::string operation, double at);
    void cancelInvoke(const Component& owner, const std::string& operation);
    bool isInvoking(const Component& owner, const std::string& operation) const;

    void step(const Time& time);
    void clear();

  private:
    struct RoutineEntry {
        RoutineId id;
        Handle<Component> owner;
        Routine::Handle coroutine;
        bool cancelled = false;
    };
    struct InvokeEntry {
        Handle<Component> owner;
        const Component* ownerPtr;
        std::string operation;
        double at;
        std::uint64_t order;
        bool cancelled = false;
    };
    bool ready(const RoutineWait& w, const Time& time) const;
    void resume(RoutineEntry& e);
    void sweep();

    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    RoutineId nextId_ = 1;
    std::uint64_t nextOrder_ = 0;
    bool stepping_ = false;
};

}  // namespace engine
