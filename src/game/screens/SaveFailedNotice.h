#pragma once
#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace velmora {

// Tells the player, once per run, that the settings store can no longer be written (a full disk,
// a folder made read-only): play goes on, but progress is not being saved. The notice stays up for
// a few seconds of showing in all; a level reload cuts it short, so the next level shows the rest.
class SaveFailedNotice : public engine::Component {
  public:
    static constexpr double kShowSeconds = 5.0;

    engine::Handle<engine::Entity> noticePanel;

    void onFrame() override;

    // Whether this run has told the player; the tests start a fresh run with reset().
    static bool told() { return told_; }
    static void reset() {
        told_ = false;
        shownFor_ = 0.0;
    }

  private:
    static inline bool told_ = false;
    static inline double shownFor_ = 0.0;
};

}  // namespace velmora
