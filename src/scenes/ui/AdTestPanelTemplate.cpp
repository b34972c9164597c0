#include "scenes/ui/AdTestPanelTemplate.h"

#include <array>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/UnlockAllShortcut.h"
#include "scenes/ui/UiFactory.h"
#include "services/ads/PluginCallbacksTest.h"
#include "services/ads/TestingAds.h"

namespace velmora {

namespace {

// Over the game's screens and the rate dialog, under the ad cards so that a test ad covers it.
constexpr int kSortOrder = 29000;
constexpr glm::vec2 kButton{470.0f, 105.0f};
constexpr float kRowStep = 120.0f;
constexpr float kTopRow = 700.0f;  // clear of the corner toggle

struct Request {
    const char* operation;
    const char* caption;
};

// Two to a row: shown and hidden banners side by side, then the full-screen kinds.
constexpr std::array<Request, 15> kRequests{{
    {"showBannerad", "SHOW BANNER"},
    {"hideBannerad", "HIDE BANNER"},
    {"showMrecBannerad", "SHOW MREC"},
    {"hideMrecBannerad", "HIDE MREC"},
    {"showAdmobBannerad", "SHOW DIRECT BANNER"},
    {"hideAdmobBannerad", "HIDE DIRECT BANNER"},
    {"showMrecAdmobBannerad", "SHOW DIRECT MREC"},
    {"hideMrecAdmobBannerad", "HIDE DIRECT MREC"},
    {"showIntersititial", "INTERSTITIAL"},
    {"showRewarded", "REWARDED"},
    {"showIntersititialAdmob", "DIRECT INTERSTITIAL"},
    {"showRewardedAdmob", "DIRECT REWARDED"},
    {"showStaticAdmob", "DIRECT STATIC"},
    {"showRewardedIntersititialAdmob", "DIRECT REWARDED INT."},
    {"CheckAndShowRewardedAd", "REWARDED READY?"},
}};

}  // namespace

engine::Entity& buildAdTestPanel(engine::Runtime& rt) {
    engine::Entity& root = ui::canvas(rt, "AdTestPanel", kSortOrder);
    rt.markPersistent(root);
    root.add<PluginCallbacksTest>().dummyRemoteKey = "Ad_delay";

    engine::Entity& panel = ui::panel(rt, root, "AdTestButtons");
    auto& testing = panel.add<TestingAds>();
    ui::fullScreenImage(rt, panel, "AdTestBackdrop", {0.05f, 0.05f, 0.1f, 0.85f});
    for (std::size_t i = 0; i < kRequests.size(); ++i) {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (kButton.x / 2.0f + 15.0f);
        const float y = kTopRow - static_cast<float>(i / 2) * kRowStep;
        engine::Button& b = ui::button(rt, panel, std::string(kRequests[i].operation) + "Button", "", "button_green",
                                       {0.5f, 0.5f}, {x, y}, kButton);
        ui::label(rt, b.entity(), kRequests[i].caption, {0.5f, 0.5f}, {0.0f, 0.0f}, kButton, 38.0f).bold = true;
        b.bind(testing, kRequests[i].operation);
    }
    // The shop's unlock-all, a developer's tool: in the last row, beside the readiness check.
    const float unlockY = kTopRow - static_cast<float>(kRequests.size() / 2) * kRowStep;
    engine::Button& unlock = ui::button(rt, panel, "UnlockAllButton", "", "button_orange", {0.5f, 0.5f},
                                        {kButton.x / 2.0f + 15.0f, unlockY}, kButton);
    ui::label(rt, unlock.entity(), "UNLOCK ALL ITEMS", {0.5f, 0.5f}, {0.0f, 0.0f}, kButton, 38.0f).bold = true;
    unlock.bind(panel.add<UnlockAllShortcut>(), "UnlockAll");
    engine::Text& log = ui::label(rt, panel, "", {0.5f, 0.5f}, {0.0f, -420.0f}, {1000.0f, 600.0f}, 34.0f);
    log.entity().setName("AdTestLog");
    testing.debugText = &log;
    panel.setActive(false);

    // The toggle stays in its corner, clear of the pitch, so the game plays on under a closed panel.
    engine::Button& toggle =
        ui::button(rt, root, "AdTestToggle", "", "button_orange", {0.0f, 1.0f}, {130.0f, -70.0f}, {220.0f, 100.0f});
    ui::label(rt, toggle.entity(), "ADS", {0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 100.0f}, 44.0f).bold = true;
    toggle.bind(testing, "togglePanel");
    return root;
}

}  // namespace velmora
