#pragma once
#include <filesystem>
#include <string>

// The ad deployment identifiers of the build, from assets/deployment.json (read once, on first
// use, through the validating reader; a malformed value stops the game at start-up).
class AdsIds {
  public:
    static std::string SDKKey();  // the mediation app key
    static std::string InterstitialAdUnitId();
    static std::string RewardedAdUnitId();
    static std::string BannerAdUnitId();
    static std::string InterstitialAdUnitIdAdmob();
    static std::string RewardAdUnitIdAdmob();
    static std::string AppOpenAdTier1();
    static std::string AppOpenAdTier2();
    static std::string AppOpenAdTier3();
    // The one device registered for test ads and the consent SDK's debug settings.
    static std::string TestDeviceId();

    // Reads and checks a deployment file and uses it from then on. Throws AssetError naming the
    // file, the field and the reason.
    static void load(const std::filesystem::path& file);
    static std::filesystem::path defaultFile();
};
