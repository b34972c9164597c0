#pragma once
#include <string>

#include "engine/core/Component.h"

namespace velmora {

// The plugin scene's hop to the game: loads `sceneName` `delay` game seconds after it starts,
// which gives the ad and analytics start-up that long before the game scene comes.
class LoadSceneManager : public engine::Component {
  public:
    float delay = 3.0f;
    std::string sceneName = "MainMenu";

    void onStart() override;
    void LoadScene();
    const engine::OpTable* operations() const override;
};

}  // namespace velmora
