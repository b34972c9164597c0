#pragma once
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// Queue of callbacks to run on the main thread at the start of the next frame.
// post() may be called from any thread; drain() runs on the main thread only.
class Dispatcher {
  public:
    void post(std::function<void()> fn);
    // Runs what was queued before the call; callbacks queued meanwhile wait for the next drain.
    void drain();
    std::size_t pending() const;

  private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace engine
