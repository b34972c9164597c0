/*
 * Turns a JSON profile into an SdkProfile. Both load, for a file, and parse, for text in memory,
 * go through the same read, which hands each section it finds to that section's reader. The
 * readers start from a default-built struct and pass a field's current value as the fallback, so a
 * profile needs to name just what differs from the defaults.
 */
#include "sdk/SdkProfile.h"

#include "engine/data/AssetFolder.h"
#include "engine/data/JsonReader.h"

namespace sdk {

namespace {

// Upper limit for the durations read below, one hour.
constexpr double kMaxSeconds = 3600.0;

MediationProfile readMediation(const engine::JsonReader& r) {
    if (!r.isObject()) r.fail("expected an object");
    MediationProfile p;
    p.version = r.text("version", p.version);
    if (auto init = r.find("initialisation")) {
        p.initSucceeds = init->boolean("succeeds", p.initSucceeds);
        p.initSeconds = init->number("seconds", p.initSeconds, 0.0, kMaxSeconds);
        p.initError = init->text("error", p.initError);
    }
    if (auto f = r.find("interstitial")) p.interstitial = MediationProfile::FullScreen::read(*f, p.interstitial);
    if (auto f = r.find("rewarded")) {
        p.rewarded = MediationProfile::FullScreen::read(*f, p.rewarded);
        // The lower limit is 0.1 where the other times here allow 0, so the accepted range
        // excludes a retry without any wait.
        p.rewardedRetrySeconds = f->number("retrySeconds", p.rewardedRetrySeconds, 0.1, kMaxSeconds);
        p.rewardAfterClose = f->boolean("rewardAfterClose", p.rewardAfterClose);
    }
    if (auto b = r.find("banner")) {
        p.banner.fill = b->boolean("fill", p.banner.fill);
        p.banner.loadSeconds = b->number("loadSeconds", p.banner.loadSeconds, 0.0, kMaxSeconds);
    }
    if (auto i = r.find("impressionData")) {
        p.impressionData = i->boolean("enabled", p.impressionData);
        p.impressionRevenue = i->number("revenue", p.impressionRevenue, 0.0, 1000.0);
    }
    return p;
}

AnalyticsProfile readAnalytics(const engine::JsonReader& r) {
    if (!r.isObject()) r.fail("expected an object");
    AnalyticsProfile p;
    p.checkSeconds = r.number("checkSeconds", p.checkSeconds, 0.0, kMaxSeconds);
    p.unavailableChecks = r.integer("unavailableChecks", p.unavailableChecks, 0, 1000);
    p.throwingChecks = r.integer("throwingChecks", p.throwingChecks, 0, 1000);
    return p;
}

SecondAnalyticsProfile readSecondAnalytics(const engine::JsonReader& r) {
    if (!r.isObject()) r.fail("expected an object");
    SecondAnalyticsProfile p;
    p.initialises = r.boolean("initialises", p.initialises);
    p.initSeconds = r.number("initSeconds", p.initSeconds, 0.0, kMaxSeconds);
    p.remoteConfigSeconds = r.number("remoteConfigSeconds", p.remoteConfigSeconds, 0.0, kMaxSeconds);
    if (auto values = r.find("remoteValues")) {
        if (!values->isObject()) values->fail("expected an object of texts");
        // The key names are not fixed: whatever the object holds is copied as text, and no
        // fallback is given.
        for (const std::string& key : values->keys()) p.remoteValues[key] = values->text(key);
    }
    return p;
}

// A missing section leaves its part of the profile at the struct's defaults, so an empty object is
// a valid profile.
SdkProfile read(const engine::JsonReader& root) {
    if (!root.isObject()) root.fail("expected an object with one section per SDK");
    SdkProfile p;
    if (auto m = root.find("mediation")) p.mediation = readMediation(*m);
    if (auto a = root.find("analytics")) p.analytics = readAnalytics(*a);
    if (auto s = root.find("secondAnalytics")) p.secondAnalytics = readSecondAnalytics(*s);
    return p;
}

}  // namespace

// Takes the settings by value and returns them updated, so interstitial and rewarded ads share
// this reader while each keeps its own defaults.
MediationProfile::FullScreen MediationProfile::FullScreen::read(const engine::JsonReader& r, FullScreen f) {
    f.fill = r.boolean("fill", f.fill);
    f.loadSeconds = r.number("loadSeconds", f.loadSeconds, 0.0, kMaxSeconds);
    f.showFails = r.boolean("showFails", f.showFails);
    f.adSeconds = r.number("adSeconds", f.adSeconds, 0.0, kMaxSeconds);
    f.closeAfterSeconds = r.number("closeAfterSeconds", f.closeAfterSeconds, 0.0, kMaxSeconds);
    return f;
}

SdkProfile SdkProfile::load(const std::filesystem::path& file) {
    return read(engine::JsonReader(engine::JsonReader::parseFile(file), file.string()));
}

// The name plays the part the file path has in load: it goes to the reader as the label of the
// source.
SdkProfile SdkProfile::parse(const std::string& text, const std::string& name) {
    return read(engine::JsonReader(engine::JsonReader::parseText(text, name), name));
}

// Only composes the path; whether the file exists is not checked here.
std::filesystem::path SdkProfile::defaultFile() { return engine::assetFolder() / "sdk" / "profile.json"; }

}  // namespace sdk
