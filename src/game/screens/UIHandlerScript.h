#pragma once
#include "engine/core/Component.h"
#include "engine/core/RequiredReference.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace velmora {

// The bare in-level HUD of the prototype level: a guide text that reports the outcome, a reset
// button that replays the level, and a next button that steps through the scenes in build order.
class UIHandlerScript : public engine::Component {
  public:
    static constexpr double kReloadSeconds = 0.35;  // scaled

    engine::Handle<engine::Text> guideTxt;
    engine::Handle<engine::Button> ResetBtn;

    void onEnable() override;

    // The scene after the active one in build order, wrapping to the first.
    void NextBtn();
    void levelFailed();
    void OnLevelPassed();

    // The build index NextBtn loads from `active` in a build list of `count` scenes.
    static int nextSceneIndex(int active, int count);

    const engine::OpTable* operations() const override;
    std::vector<engine::RequiredReference> requiredReferences() const override;

  private:
    engine::Routine reloadAfterFailure();
    bool reloading_ = false;
};

}  // namespace velmora
