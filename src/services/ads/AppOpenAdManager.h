#pragma once
#include <memory>

#include "engine/platform/WallClock.h"

namespace sdk {
class MobileAppOpenAd;
struct AdError;
struct AdValue;
}  // namespace sdk

// The app-open ad: one process-wide manager owning the loaded ad, a waterfall over three ad units,
// the ad's freshness and the show rule. The first ad that loads in the process shows at once
// (cold start); later ones wait for the app's return to the foreground.
class AppOpenAdManager {
  public:
    static constexpr double kFreshHours = 4.0;

    static AppOpenAdManager& Instance();
    // A fresh process (in-process tests).
    static void resetProcessState();

    static inline bool ConfigOpenApp = true;    // the cold-start show is allowed
    static inline bool ConfigResumeApp = true;  // the resume show is allowed

    engine::WallClock::Instant loadTime{};
    bool isShowingAd = false;
    int tierIndex = 1;
    bool showShowOpenAdOnOpen = true;  // show the next ad that loads, then clear
    bool launcherShowOnOpen = true;    // the launcher's copy of its own flag; nothing reads it

    AppOpenAdManager();
    ~AppOpenAdManager();

    void LoadAOA();
    void LoadAd() { LoadAOA(); }
    void ShowAdIfAvailable();

    sdk::MobileAppOpenAd* ad() const { return ad_.get(); }
    bool isLoading() const { return loading_; }
    // An ad is stored and loaded less than kFreshHours ago.
    bool IsAdAvailable() const;

  private:
    void onLoaded(std::unique_ptr<sdk::MobileAppOpenAd> ad, const sdk::AdError* error, int tier);
    void onOpened();
    void onClosed();
    void onShowFailed(const sdk::AdError& error);
    void onPaid(const sdk::AdValue& value);

    std::unique_ptr<sdk::MobileAppOpenAd> ad_;
    bool loading_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
