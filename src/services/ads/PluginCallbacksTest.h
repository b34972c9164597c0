#pragma once
#include <string>

#include "engine/core/Component.h"
#include "services/ads/AdController.h"

// The ad test panel's listener: logs every result event of the ad controller, opens the rate
// dialog when a review is asked for, and reads one remote value the way a screen would. One copy
// for the process; it outlives scene loads.
class PluginCallbacksTest : public engine::Component {
  public:
    static inline engine::Handle<PluginCallbacksTest> instance;
    // `instance`, logging an error when there is none.
    static PluginCallbacksTest* Instance();

    // The remote key whose value is read; a remote key matches when it contains this text, and
    // an empty one matches nothing.
    std::string dummyRemoteKey;
    int dummyDefaultRemoteValue = 0;

    void onWake() override;
    void onEnable() override;

    void GaveReward();
    void NoRewardedVideo();
    void CancelReward();
    void ShowRateDialog();
    void OnRemoteValues(const AdController::RemoteValues& values);
};
