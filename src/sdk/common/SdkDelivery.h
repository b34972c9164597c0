#pragma once
#include <functional>
#include <memory>

namespace sdk {

// How a stand-in answers: on the main thread through the dispatcher, never inside the call that
// caused the answer, after a wait in real seconds (so it goes on while the game is held at time
// scale 0). An answer whose owner is gone by then is dropped, as a destroyed ad object or a reset
// SDK hears nothing more.
class SdkDelivery {
  public:
    static void later(double realSeconds, std::weak_ptr<void> owner, std::function<void()> answer);
};

}  // namespace sdk
