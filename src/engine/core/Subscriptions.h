#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// The handlers one owner has added to events, removed together by release().
//
// Every component owns one (Component::subscriptions()) and the runtime releases it when the
// component is disabled, just before onDisable runs: a component subscribes in onEnable and never
// writes the matching removal, so the two cannot drift apart. Handlers keep the event's order
// (the order added); releasing takes out exactly the handlers this set added, wherever they now
// stand, and a raise in progress skips them from then on. An event that is destroyed first is
// simply forgotten.
class Subscriptions {
  public:
    Subscriptions() = default;
    ~Subscriptions() { release(); }
    // One owner's handlers: a copy would remove them twice.
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    template <class C, class... Args>
    void add(Event<Args...>& event, C* object, void (C::*member)(Args...)) {
        event.add(object, member);
        using Ev = Event<Args...>;
        const typename Ev::Entry* entry = event.entries_.back().get();
        std::weak_ptr<Ev*> life = event.life_;
        erasers_.push_back([life, entry] {
            if (std::shared_ptr<Ev*> alive = life.lock()) (*alive)->erase(entry);
        });
    }

    // Adds the handler unless the event already calls this object's member.
    template <class C, class... Args>
    void addOnce(Event<Args...>& event, C* object, void (C::*member)(Args...)) {
        if (event.find(object, member) == event.entries_.end()) add(event, object, member);
    }

    // Removes every handler added here.
    void release() {
        auto erasers = std::move(erasers_);
        erasers_.clear();
        for (const auto& erase : erasers) erase();
    }

    std::size_t size() const { return erasers_.size(); }
    bool empty() const { return erasers_.empty(); }

  private:
    std::vector<std::function<void()>> erasers_;
};

}  // namespace engine
