/*
 * Callbacks gather under a mutex; drain swaps them out and runs them unlocked in posting order, so
 * a callback can itself post without deadlock.
 */
#include "engine/platform/Dispatcher.h"

namespace engine {

void Dispatcher::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
}

void Dispatcher::drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& fn : batch) fn();
}

std::size_t Dispatcher::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
