/*
 * Turns a JSON profile into an SdkProfile. load() and parse() wrap the parsed document in a reader
 * and pass it to read(), which hands each section to its own function. The section functions begin
 * with a default-constructed struct and pass each field's current value as the fallback, so a
 * partial profile overrides just what it names. Remote configuration differs from the rest: it is
 * read even when its section is absent, because its values come from a second file.
 */
#include "sdk/common/SdkProfile.h"

#include "engine/data/AssetFolder.h"
#include "engine/data/JsonReader.h"
#include "sdk/remoteconfig/RemoteConfigValuesFile.h"

namespace sdk {

namespace {

// One hour: the upper limit of the durations read here, except throttleSeconds, which may run to
// 86400.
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
    // The struct's own value goes in as the fallback, so with no loadSeconds in the JSON a
    // rewarded video keeps 2.0 while an interstitial keeps 1.0.
    if (auto f = r.find("rewarded")) {
        p.rewarded = MediationProfile::FullScreen::read(*f, p.rewarded);
        // These two settings are stored beside the FullScreen struct, not in it, though they share
        // its JSON object. The lower limit is 0.1 instead of 0, so that a retry has some wait
        // before it.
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
        // The keys are free-form, so whatever the object holds is copied. text() needs no fallback
        // because the key was just listed.
        for (const std::string& key : values->keys()) p.remoteValues[key] = values->text(key);
    }
    return p;
}

RemoteConfigProfile::Outcome outcomeOf(const engine::JsonReader& r) {
    using O = RemoteConfigProfile::Outcome;
    static const std::pair<const char*, O> names[] = {
        {"success", O::Success}, {"error", O::Error},       {"throttled", O::Throttled},
        {"pending", O::Pending}, {"canceled", O::Canceled},
    };
    const std::string name = r.asString();
    for (const auto& [text, outcome] : names)
        if (name == text) return outcome;
    // Reached when no table entry matched. The function relies on fail() throwing, as there is no
    // outcome to return. The message spells out the names by hand, so a new table entry has to be
    // added here too.
    r.fail("\"" + name + "\" is not one of: success, error, throttled, pending, canceled");
}

// A values file named relative to the profile's folder; without one, the shipped default.
RemoteConfigProfile readRemoteConfig(const engine::JsonReader* r, const std::filesystem::path& folder) {
    RemoteConfigProfile p;
    // Chosen before the section is looked at, so a null reader still ends up with a file to load.
    std::filesystem::path values = RemoteConfigValuesFile::defaultFile();
    if (r) {
        if (!r->isObject()) r->fail("expected an object");
        p.fetchSeconds = r->number("fetchSeconds", p.fetchSeconds, 0.0, kMaxSeconds);
        p.activateSeconds = r->number("activateSeconds", p.activateSeconds, 0.0, kMaxSeconds);
        p.throttleSeconds = r->number("throttleSeconds", p.throttleSeconds, 0.0, 86400.0);
        // Order matters, since outcomes are used by position: ["error", "throttled"] makes the
        // first fetch fail, the second throttled, and the third succeed because it is past the
        // list.
        if (r->has("fetches"))
            for (const engine::JsonReader& f : r->items("fetches")) p.fetches.push_back(outcomeOf(f));
        // An absolute valuesFile replaces the folder entirely, by the rules of path's operator/. A
        // profile read by parse() has an empty folder, so a relative name is then resolved against
        // the working directory.
        if (r->has("valuesFile")) values = folder / r->text("valuesFile");
    }
    p.values = RemoteConfigValuesFile::load(values);
    p.valuesFile = values.string();
    return p;
}

PushProfile readPush(const engine::JsonReader& r) {
    if (!r.isObject()) r.fail("expected an object");
    PushProfile p;
    p.token = r.text("token", p.token);
    // Tested after the fallback was applied: a missing token takes the default and passes, while
    // an explicit empty text is rejected.
    if (p.token.empty()) r.fail("token: expected a non-empty text");
    p.tokenSeconds = r.number("tokenSeconds", p.tokenSeconds, 0.0, kMaxSeconds);
    if (r.has("messages"))
        for (const engine::JsonReader& m : r.items("messages")) {
            PushProfile::Message message;
            message.from = m.text("from", "");
            message.afterSeconds = m.number("afterSeconds", message.afterSeconds, 0.0, kMaxSeconds);
            if (auto data = m.find("data")) {
                if (!data->isObject()) data->fail("expected an object of texts");
                // A vector of pairs keeps the order in which keys() lists the entries, unlike
                // remoteValues above, whose map sorts them.
                for (const std::string& key : data->keys()) message.data.emplace_back(key, data->text(key));
            }
            p.messages.push_back(std::move(message));
        }
    return p;
}

SdkProfile read(const engine::JsonReader& root, const std::filesystem::path& folder) {
    if (!root.isObject()) root.fail("expected an object with one section per SDK");
    SdkProfile p;
    if (auto m = root.find("mediation")) p.mediation = readMediation(*m);
    if (auto a = root.find("analytics")) p.analytics = readAnalytics(*a);
    if (auto s = root.find("secondAnalytics")) p.secondAnalytics = readSecondAnalytics(*s);
    // Held in a local because readRemoteConfig() gets a pointer to its content, which has to live
    // through that call.
    const auto remote = root.find("remoteConfig");
    p.remoteConfig = readRemoteConfig(remote ? &*remote : nullptr, folder);
    if (auto push = root.find("push")) p.push = readPush(*push);
    return p;
}

}  // namespace

// `f` is a copy that arrives holding the defaults and is overwritten field by field. For example,
// {"fill": false} over the rewarded defaults gives fill false and leaves loadSeconds at 2.0.
MediationProfile::FullScreen MediationProfile::FullScreen::read(const engine::JsonReader& r, FullScreen f) {
    f.fill = r.boolean("fill", f.fill);
    f.loadSeconds = r.number("loadSeconds", f.loadSeconds, 0.0, kMaxSeconds);
    f.showFails = r.boolean("showFails", f.showFails);
    f.adSeconds = r.number("adSeconds", f.adSeconds, 0.0, kMaxSeconds);
    f.closeAfterSeconds = r.number("closeAfterSeconds", f.closeAfterSeconds, 0.0, kMaxSeconds);
    return f;
}

// The file's own folder becomes the base for a relative valuesFile, and its path is the name given
// to the reader.
SdkProfile SdkProfile::load(const std::filesystem::path& file) {
    return read(engine::JsonReader(engine::JsonReader::parseFile(file), file.string()), file.parent_path());
}

SdkProfile SdkProfile::parse(const std::string& text, const std::string& name) {
    return read(engine::JsonReader(engine::JsonReader::parseText(text, name), name), std::filesystem::path());
}

std::filesystem::path SdkProfile::defaultFile() { return engine::assetFolder() / "sdk" / "profile.json"; }

}  // namespace sdk
