#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// The ad test panel's buttons: each one asks the ad controller for one ad kind through the
// game's normal request entries, and the panel's text shows the latest log line. Only the
// developer switch puts the panel into a run.
class TestingAds : public engine::Component {
  public:
    static constexpr const char* kRule = "\n======================================\n";
    // Set from the command line or the environment before the plugin scene loads.
    static inline bool panelRequested = false;

    // The panel's own text element; a text outside the panel is never written, so nothing of the
    // log reaches the screen outside the panel.
    engine::Handle<engine::Text> debugText;
    glm::vec2 textSize{0.0f};

    void onEnable() override;
    void onDisable() override;
    const engine::OpTable* operations() const override;

    void showBannerad();
    void hideBannerad();
    void showMrecBannerad();
    void hideMrecBannerad();
    void showAdmobBannerad();
    void hideAdmobBannerad();
    void showMrecAdmobBannerad();
    void hideMrecAdmobBannerad();
    void showIntersititial();
    void showRewarded();
    void showIntersititialAdmob();
    void showRewardedAdmob();
    void showStaticAdmob();
    void showRewardedIntersititialAdmob();
    void CheckAndShowRewardedAd();
    // The panel's corner toggle: opens and closes the panel, which stays listening only while open.
    void togglePanel();

  private:
    engine::Text* panelText() const;
    void mirror(const std::string& message);

    int logSubscription_ = -1;
};
