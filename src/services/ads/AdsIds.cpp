/*
 * Holds the ad identifiers in one process-wide record, filled from a JSON file on the first
 * request for any of them. Each getter goes through deployment(), which loads the default file if
 * nothing is loaded yet; an explicit load replaces the record for later getters. Values are
 * checked against a fixed form as they are read, so the getters do no checking of their own.
 */
#include "services/ads/AdsIds.h"

#include <optional>
#include <regex>

#include "engine/data/AssetFolder.h"
#include "engine/data/JsonReader.h"

namespace {

struct Deployment {
    std::string appKey, interstitial, rewarded, banner;
    std::string directInterstitial, directReward, appOpen1, appOpen2, appOpen3;
    std::string testDevice;
};

// Empty until the first successful load; that emptiness is what makes deployment() read the
// default file.
std::optional<Deployment>& loaded() {
    static std::optional<Deployment> d;
    return d;
}

std::string checked(const engine::JsonReader& section, const std::string& key, const std::regex& form,
                    const std::string& described) {
    const std::string value = section.text(key);
    // The whole value has to match, not just a part of it: an app key of 10 hexadecimal digits
    // fails the 9-digit form. The error is raised on the field itself, so it can name the place in
    // the file.
    if (!std::regex_match(value, form)) section.at(key).fail("expected " + described + ", got '" + value + "'");
    return value;
}

// The reference points into the shared record, which a later load overwrites; the getters
// therefore return copies.
const Deployment& deployment() {
    if (!loaded()) AdsIds::load(AdsIds::defaultFile());
    return *loaded();
}

}  // namespace

void AdsIds::load(const std::filesystem::path& file) {
    static const std::regex appKey("[0-9a-f]{9}");
    static const std::regex mediated("[0-9a-z]{16}");
    static const std::regex direct("[0-9]{16}/[0-9]{10}");
    static const std::regex device("[0-9A-F]{32}");
    const engine::JsonReader root(engine::JsonReader::parseFile(file), file.string());
    const engine::JsonReader m = root.at("mediation");
    const engine::JsonReader d = root.at("direct");
    const std::string hex = "9 lowercase hexadecimal digits";
    const std::string unit = "16 lowercase letters and digits";
    const std::string directUnit = "16 digits, a slash and 10 digits";
    // The values fill Deployment by position, so this order must follow its member order. Two
    // swapped fields of the same form, such as the interstitial and rewarded units, would still
    // pass the checks. The record is assigned only after the last check, so a bad file leaves an
    // earlier deployment in use.
    loaded() = Deployment{checked(m, "appKey", appKey, hex),
                          checked(m, "interstitialAdUnitId", mediated, unit),
                          checked(m, "rewardedAdUnitId", mediated, unit),
                          checked(m, "bannerAdUnitId", mediated, unit),
                          checked(d, "interstitialAdUnitId", direct, directUnit),
                          checked(d, "rewardAdUnitId", direct, directUnit),
                          checked(d, "appOpenAdTier1", direct, directUnit),
                          checked(d, "appOpenAdTier2", direct, directUnit),
                          checked(d, "appOpenAdTier3", direct, directUnit),
                          checked(root.at("testDevices"), "registeredId", device, "32 uppercase hexadecimal digits")};
}

std::filesystem::path AdsIds::defaultFile() { return engine::assetFolder() / "deployment.json"; }

std::string AdsIds::SDKKey() { return deployment().appKey; }
std::string AdsIds::InterstitialAdUnitId() { return deployment().interstitial; }
std::string AdsIds::RewardedAdUnitId() { return deployment().rewarded; }
std::string AdsIds::BannerAdUnitId() { return deployment().banner; }
std::string AdsIds::InterstitialAdUnitIdAdmob() { return deployment().directInterstitial; }
std::string AdsIds::RewardAdUnitIdAdmob() { return deployment().directReward; }
std::string AdsIds::AppOpenAdTier1() { return deployment().appOpen1; }
std::string AdsIds::AppOpenAdTier2() { return deployment().appOpen2; }
std::string AdsIds::AppOpenAdTier3() { return deployment().appOpen3; }
std::string AdsIds::TestDeviceId() { return deployment().testDevice; }
