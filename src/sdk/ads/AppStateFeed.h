#pragma once
#include "engine/core/Component.h"

namespace sdk {

// Feeds AppStateEventNotifier from the application's pause and focus, on a persistent object
// of its own (AppStateEventNotifier::follow makes it).
class AppStateFeed : public engine::Component {
  public:
    void onEnable() override;

  private:
    void onPause(bool paused);
    void onFocus(bool focused);
    void update();

    bool background_ = false;
};

}  // namespace sdk
