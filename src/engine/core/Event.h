#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Subscriptions;

namespace event_detail {
// Logs a subscriber that was destroyed while still subscribed (debug builds only).
void reportStaleSubscriber();
}  // namespace event_detail

// A multicast event. Handlers run in the order added. A handler is identified by the
// (object, member function) pair that added it, which is also how it is removed. Adding or
// removing during a raise is safe: the raise runs the handlers present when it began, minus those
// removed meanwhile. Raising with no handler does nothing.
//
// Components subscribe through their Subscriptions (see Subscriptions.h), which the runtime
// releases when they are disabled; add and remove by hand only outside components.
template <class... Args>
class Event {
  public:
    Event() = default;
    ~Event() = default;
    // A copy has the same handlers but its own identity: subscriptions made on the original stay with it.
    Event(const Event& other) : entries_(other.entries_) {}
    Event& operator=(const Event& other) {
        entries_ = other.entries_;
        return *this;
    }

    template <class C>
    void add(C* object, void (C::*member)(Args...)) {
        auto e = std::make_shared<Entry>();
        e->object = object;
        std::memcpy(e->memberKey, &member, sizeof(member));
        e->memberSize = sizeof(member);
        e->fn = [object, member](Args... a) { (object->*member)(a...); };
        static_assert(sizeof(member) <= sizeof(e->memberKey));
        if constexpr (std::is_base_of_v<Object, C>) {
            e->slot = object->slot();
            e->generation = object->generation();
        }
        entries_.push_back(std::move(e));
    }
    template <class C>
    void remove(C* object, void (C::*member)(Args...)) {
        auto it = find(object, member);
        if (it != entries_.end()) erase(it);
    }
    // Free-standing handler keyed by an arbitrary owner pointer (tests, tools, the trace).
    void add(const void* owner, std::function<void(Args...)> fn) {
        auto e = std::make_shared<Entry>();
        e->object = owner;
        e->fn = std::move(fn);
        entries_.push_back(std::move(e));
    }
    void remove(const void* owner) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->object == owner && (*it)->memberSize == 0) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
        }
    }

    void raise(Args... args) {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (e->removed) continue;
            // A destroyed subscriber is never called; in debug builds it is also reported.
            if (e->generation != 0 && !Object::resolve(e->slot, e->generation)) {
#ifndef NDEBUG
                event_detail::reportStaleSubscriber();
#endif
                continue;
            }
            e->fn(args...);
        }
    }
    void operator()(Args... args) { raise(args...); }

    bool hasHandlers() const { return !entries_.empty(); }
    std::size_t handlerCount() const { return entries_.size(); }
    void clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

  private:
    friend class Subscriptions;
    struct Entry {
        const void* object = nullptr;
        unsigned char memberKey[32] = {};
        std::size_t memberSize = 0;
        std::function<void(Args...)> fn;
        bool removed = false;
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    template <class C>
    typename Entries::iterator find(C* object, void (C::*member)(Args...)) {
        unsigned char key[sizeof(member)];
        std::memcpy(key, &member, sizeof(member));
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            const Entry& e = **it;
            if (e.object == object && e.memberSize == sizeof(member) &&
                std::memcmp(e.memberKey, key, sizeof(member)) == 0)
                return it;
        }
        return entries_.end();
    }
    void erase(typename Entries::iterator it) {
        (*it)->removed = true;  // a raise in progress skips it
        entries_.erase(it);
    }
    // Removes one particular handler (what a Subscriptions added), wherever it now stands.
    void erase(const Entry* entry) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->get() == entry) return erase(it);
    }

    Entries entries_;
    // Lets a Subscriptions outlive the event: once the event is gone there is nothing to remove.
    std::shared_ptr<Event*> life_ = std::make_shared<Event*>(this);
};

}  // namespace engine
