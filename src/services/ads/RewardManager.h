#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "services/ads/AdType.h"

// A rewarded request with a one-shot success callback: the caller's action runs at the next
// granted reward while the facade is enabled. One action is pending for the whole process; it is
// tied to the component that asked (when one is given) and to the scene it was asked in, so it
// never runs on a screen that is gone.
class RewardManager : public engine::Component {
  public:
    using Action = std::function<void()>;

    static inline engine::Handle<RewardManager> Instance;
    static inline Action OnProcessSuccessful;

    void ShowRewardAd(Action OnSuccess, engine::Component* caller = nullptr);
    // The direct formats answer this kind with the no-ad event, so its action never runs from it.
    void ShowRewardedInterstitial(Action OnSuccess, engine::Component* caller = nullptr);

    static bool hasPending() { return static_cast<bool>(OnProcessSuccessful); }

    void onWake() override;
    void onEnable() override;

    // No action pending and no facade (in-process tests).
    static void resetProcessState();

  private:
    void request(Action OnSuccess, engine::Component* caller, AdType type);
    void OnRewardComplete();
    void NoRewardedVideo();
    void onSceneLoaded(const std::string& scene, int index);
    static void clearPending();
};
