/*
 * Turns the "mobileAds" section of an SDK profile into a MobileAdsProfile, and decides whether an
 * ad unit gets an ad. load and parse differ only in where the JSON comes from; both hand a reader
 * to readSection, which starts from the code defaults and overrides the fields the section names.
 */
#include "sdk/ads/MobileAdsProfile.h"

#include <algorithm>

#include "engine/data/JsonReader.h"

namespace sdk {

namespace {

constexpr double kMaxSeconds = 3600.0;

// The position in the list becomes the enum value, so the list must keep the order of
// AdValuePrecision: "PRECISE" is at index 3, which is Precise.
AdValuePrecision precisionNamed(const engine::JsonReader& r) {
    const std::vector<std::string> names{"UNKNOWN", "ESTIMATED", "PUBLISHER_PROVIDED", "PRECISE"};
    const std::string name = r.choice("precision", names);
    return static_cast<AdValuePrecision>(std::find(names.begin(), names.end(), name) - names.begin());
}

MobileAdsProfile readSection(const engine::JsonReader& root) {
    if (!root.isObject()) root.fail("expected an object with one section per SDK");
    MobileAdsProfile p;
    auto section = root.find("mobileAds");
    // A profile without this section is valid and yields the defaults.
    if (!section) return p;
    const engine::JsonReader& r = *section;
    if (!r.isObject()) r.fail("expected an object");
    p.version = r.text("version", p.version);
    if (auto init = r.find("initialisation")) {
        p.initSeconds = init->number("seconds", p.initSeconds, 0.0, kMaxSeconds);
        p.initThrows = init->boolean("throws", p.initThrows);
        p.initThrowMessage = init->text("throwMessage", p.initThrowMessage);
        if (auto adapters = init->find("adapters")) {
            // A given list replaces the default adapters instead of adding to them, so an empty
            // list leaves none.
            p.adapters.clear();
            for (const engine::JsonReader& a : adapters->items()) {
                // An adapter that omits "ready" counts as ready, although AdapterStatus itself
                // starts out false.
                MobileAdsProfile::Adapter adapter{
                    a.text("name"),
                    {a.boolean("ready", true), a.text("description", ""), a.integer("latencyMillis", 0, 0, 600000)}};
                if (adapter.name.empty()) a.at("name").fail("expected the adapter's name");
                p.adapters.push_back(std::move(adapter));
            }
        }
    }
    using FullScreen = MobileAdsProfile::FullScreen;
    // Each format passes its own current value as the fallback, because the defaults differ
    // between formats.
    if (auto f = r.find("interstitial")) p.interstitial = FullScreen::read(*f, p.interstitial);
    if (auto f = r.find("rewarded")) p.rewarded = FullScreen::read(*f, p.rewarded);
    if (auto f = r.find("rewardedInterstitial")) p.rewardedInterstitial = FullScreen::read(*f, p.rewardedInterstitial);
    if (auto f = r.find("appOpen")) p.appOpen = FullScreen::read(*f, p.appOpen);
    if (auto units = r.find("noFillAdUnits"))
        for (const engine::JsonReader& u : units->items()) p.noFillAdUnits.push_back(u.asString());
    if (auto paid = r.find("paid")) {
        // Read as an int, which the upper limit fits: 1000000000 micros is 1000 units of the
        // currency, and the default 1500 is 0.0015.
        p.paid.valueMicros = paid->integer("valueMicros", static_cast<int>(p.paid.valueMicros), 0, 1000000000);
        p.paid.currencyCode = paid->text("currency", p.paid.currencyCode);
        if (paid->has("precision")) p.paid.precision = precisionNamed(*paid);
    }
    return p;
}

}  // namespace

// Both conditions must hold: the format fills, and the unit is not on the no-fill list. The list
// can only take ads away, never make a format with fill off serve one.
bool MobileAdsProfile::fills(const FullScreen& format, const std::string& adUnitId) const {
    return format.fill && std::find(noFillAdUnits.begin(), noFillAdUnits.end(), adUnitId) == noFillAdUnits.end();
}

MobileAdsProfile MobileAdsProfile::load(const std::filesystem::path& file) {
    return readSection(engine::JsonReader(engine::JsonReader::parseFile(file), file.string()));
}

MobileAdsProfile MobileAdsProfile::parse(const std::string& text, const std::string& name) {
    return readSection(engine::JsonReader(engine::JsonReader::parseText(text, name), name));
}

}  // namespace sdk
