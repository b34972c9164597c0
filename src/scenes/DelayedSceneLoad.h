#pragma once
#include <string>

#include "engine/core/Component.h"

namespace velmora {

// Stand-in for the start-up hand-over until the real scene scripts exist: loads a scene by
// build index or by name, at once or after a delay in game seconds from its start.
class DelayedSceneLoad : public engine::Component {
  public:
    static constexpr int kByName = -1;

    DelayedSceneLoad(int buildIndex, double delaySeconds) : buildIndex_(buildIndex), delay_(delaySeconds) {}
    DelayedSceneLoad(std::string sceneName, double delaySeconds)
        : buildIndex_(kByName), sceneName_(std::move(sceneName)), delay_(delaySeconds) {}

    void onStart() override;

  private:
    engine::Routine loadAfterDelay();
    void load();

    int buildIndex_;
    std::string sceneName_;
    double delay_;
};

}  // namespace velmora
