#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Until the level-complete and level-failed screens exist: "Next" advances the stored level and
// reloads, "Retry" reloads. Both fade out first, as the finished screens will.
class ResultPanelButtons : public engine::Component {
  public:
    // The passed panel's copy tells the level's listeners that the level-complete screen is up.
    bool announcesLevelComplete = false;

    void onEnable() override;
    void Next();
    void Retry();
    const engine::OpTable* operations() const override;

  private:
    engine::Routine reload();
    bool reloading_ = false;
};

}  // namespace velmora
