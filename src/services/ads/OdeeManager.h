#pragma once
#include <string>

#include "engine/core/Component.h"

// Stands ready for an icon-ad service this game does not connect: the first copy registers, a
// later one removes its object, and every operation does nothing.
class OdeeManager : public engine::Component {
  public:
    static constexpr double kInitDelaySeconds = 2.0;
    static inline engine::Handle<OdeeManager> Instance;

    void onWake() override;
    void onEnable() override;

    void InitializeOdeeSDK() {}
    void ShowIconAd() {}
    void RemoveAd() {}
    void OnInitializationFinished() {}
    void OnInitializationFailed(int, const std::string&) {}
    void SubscribePlacement(const std::string&) {}

    const engine::OpTable* operations() const override;

  private:
    void OnApplicationPause(bool) {}
};
