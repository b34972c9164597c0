#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "sdk/consent/ConsentTypes.h"

namespace sdk {
struct InitializationStatus;
}

namespace GpAppTrackingg {

// The consent scene's one script: prepares the mobile ads SDK, asks the consent SDK whether the
// player must be asked (which shows the form when so), starts the SDK once ads are allowed, and
// hands over to the next scene in build order exactly once, whichever outcome comes first.
class GoogleAppTracking : public engine::Component {
  public:
    // The mobile ads SDK's start, process-wide: it outlives the consent scene.
    enum class Initialisation { none, started, done };
    static inline Initialisation initialisation = Initialisation::none;
    // True in a debug build, where the registered test devices always take effect.
    static const bool kDebugBuild;
    static constexpr const char* kSimulatorDevice = "SIMULATOR";

    // Scene settings (code defaults).
    bool shouldShowAOAOnCMP = false;  // arm the cold-start app-open show at the hand-over
    sdk::DebugGeography debugGeography = sdk::DebugGeography::Disabled;
    bool shouldAutoShift = false;  // hand over after waitForSeconds whatever is still open
    float waitForSeconds = 20.0f;  // scaled seconds from the start
    // The simulator and the deployment's registered test device.
    std::vector<std::string> TEST_DEVICE_IDS;

    // The consent request's under-age tag; a player tagged so gets no ads at all.
    bool tagForUnderAgeOfConsent = false;

    // Raised when consent gathering ends with ads allowed, or not allowed.
    engine::Event<> OnConsentSucess;
    engine::Event<> OnConsentFail;

    using ConsentGathered = std::function<void(std::optional<std::string> error)>;

    GoogleAppTracking();

    bool CanRequestAds() const;
    void GatherConsent(ConsentGathered onComplete);
    void switchToPluginScene();
    bool hasCalledSceneShift() const { return hasCalledSceneShift_; }
    // The test devices as the SDKs get them: TEST_DEVICE_IDS in a debug build or under a test
    // profile, none on a player's device.
    std::vector<std::string> testDevices() const;

    void onStart() override;
    const engine::OpTable* operations() const override;

    // A fresh process (in-process tests).
    static void resetProcessState() { initialisation = Initialisation::none; }

  private:
    void InitializeGoogleMobileAds();
    void InitializeGoogleMobileAdsConsent();
    void onConsentGathered(std::optional<std::string> error);
    static void logGathered(const std::optional<std::string>& error);
    static void onConsentAfterHandOver(std::optional<std::string> error);
    // Runs even when the consent scene is gone by then; the hand-over only when it is not.
    static void onInitialised(engine::Handle<GoogleAppTracking> self, const sdk::InitializationStatus* status);

    bool hasCalledSceneShift_ = false;
};

}  // namespace GpAppTrackingg
