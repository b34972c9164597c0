/*
 * Fills a list of named variables from remote config and mirrors each value in the settings store.
 * Values come by one of two routes, chosen by hasPluginRemoteConfig: handed over by the ad
 * controller's event, or fetched here from the config SDK. Both routes end in the same key
 * matching, which stores what it can and then raises the completion event. The getters read the
 * variables in memory, and updateDataFromPref refills those from the mirror, for instance before a
 * fetch has answered.
 */
#include "services/remoteconfig/FirebaseDataFetcher.h"

#include <exception>

#include "engine/core/NamedOps.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "sdk/analytics/EngineAnalytics.h"
#include "services/remoteconfig/RemoteConfigFetch.h"
#include "services/remoteconfig/RemoteNumber.h"

namespace {
const engine::ProcessState::Registration kProcessState("FirebaseDataFetcher",
                                                       [] { FirebaseDataFetcher::Instance.reset(); });

using engine::Log;
using sdk::RemoteConfigSdk;
using Type = RemoteConfigVariable::FetchVariableType;

}  // namespace

const engine::OpTable* FirebaseDataFetcher::operations() const {
    static const engine::OpTable table = engine::OpTable::of<FirebaseDataFetcher>({
        {"FetchFireBase", &FirebaseDataFetcher::FetchFireBase},
        {"updateDataFromPref", &FirebaseDataFetcher::updateDataFromPref},
    });
    return &table;
}

void FirebaseDataFetcher::onWake() {
    runtime().markPersistent(entity());
    Instance = this;
}

// Always listening, the handler checking the switch: the switch may be set after the store woke.
void FirebaseDataFetcher::onEnable() {
    subscriptions().add(AdController::onFirebaseRemoteConfigSuccess, this,
                        &FirebaseDataFetcher::FirebaseRemoteConfigSuccess);
}

void FirebaseDataFetcher::onDestroy() {
    // Only the component that holds the handle clears it, so one that woke later keeps its place.
    if (Instance.get() == this) Instance.reset();
}

void FirebaseDataFetcher::FirebaseRemoteConfigSuccess(const AdController::RemoteValues& keyValues) {
    // The counterpart of the check in FetchFireBase: with the switch on, only this route delivers,
    // with it off only the fetch does, so the two never both fill the variables under one setting.
    if (!hasPluginRemoteConfig) return;
    sdk::RemoteConfigValues values;
    // The event carries plain text; wrapping it in the SDK's value type lets both routes share the
    // matching and conversion code.
    for (const auto& [key, text] : keyValues) values.emplace_back(key, sdk::RemoteConfigValue(text));
    FetchKeysFromFirebase(values);
}

void FirebaseDataFetcher::report(const std::string& status) {
    sdk::EngineAnalytics::get().customEvent(kStatusEvent, {{kStatusParameter, status}});
}

void FirebaseDataFetcher::FetchFireBase() {
    if (hasPluginRemoteConfig) return;
    runtime().emit("FetchFireBase", {{"by", "FirebaseDataFetcher"}});
    // The callbacks may run after this component is gone, so they hold a handle and test it first
    // instead of capturing the bare pointer.
    engine::Handle<FirebaseDataFetcher> self(this);
    RemoteConfigFetch fetch;
    fetch.completed = [self](RemoteConfigSdk::TaskStatus task) {
        if (!self) return;
        // Any status other than canceled or faulted is reported as completed. This tells only how
        // the fetch task ended; the values are read in the activated callback.
        self->report(task == RemoteConfigSdk::TaskStatus::Canceled  ? "FETCH_CANCELED"
                     : task == RemoteConfigSdk::TaskStatus::Faulted ? "FETCH_ERROR"
                                                                    : "FETCH_COMPLETED");
    };
    fetch.activated = [self] {
        if (!self) return;
        self->report("FETCH_COMPLETED_UNZIPPED");
        self->FetchKeysFromFirebase(RemoteConfigSdk::get().allValues());
    };
    fetch.failed = [self](RemoteConfigSdk::FailureReason reason) {
        if (!self) return;
        if (reason == RemoteConfigSdk::FailureReason::Throttled) self->report("FETCH_COMPLETED_UNZIPPING_THROTTLED");
        if (reason == RemoteConfigSdk::FailureReason::Error) self->report("FETCH_COMPLETED_UNZIPPING_ERROR");
        // Raised for every failure reason, including one that matches neither status above and so
        // is not reported.
        self->onDataFetchedFailed.raise();
    };
    // Reports the state only: neither the completion nor the failure event is raised for a pending
    // fetch.
    fetch.pending = [self] {
        if (self) self->report("FETCH_COMPLETED_UNZIPPED_PENDING");
    };
    try {
        fetch.start();
    } catch (const std::exception& e) {
        // An exception from the start is logged and goes no further; this branch raises no event
        // and reports no status.
        Log::error(e.what());
    }
}

// Converts one remote value by the variable's declared type, then writes it to memory and to the
// mirror. The conversion comes first in each case, so if it throws, the variable, its mirror and
// its synced flag stay as they were.
void FirebaseDataFetcher::store(RemoteConfigVariable& variable, const sdk::RemoteConfigValue& value) {
    engine::SettingsStore& settings = runtime().settings();
    const std::string key = mirrorKey(variable.variableName);
    switch (variable.fetchVariableType) {
        case Type::INT:
            // The number is read as a double and narrowed by RemoteNumber, with the variable's
            // present value passed along.
            variable.fetchVariableInt = RemoteNumber::toInt(value.doubleValue(), variable.fetchVariableInt);
            settings.setInt(key, variable.fetchVariableInt);
            break;
        case Type::TEXT:
            variable.fetchVariableString = value.stringValue();
            settings.setString(key, variable.fetchVariableString);
            break;
        case Type::BOOL:
            variable.fetchVariableBoal = value.booleanValue();
            // Booleans are mirrored as 1 or 0, the form updateDataFromPref compares against.
            settings.setInt(key, variable.fetchVariableBoal ? 1 : 0);
            break;
        case Type::JASON:
            variable.fetchVariableJson = value.stringValue();
            settings.setString(key, variable.fetchVariableJson);
            break;
    }
    // Saved for each variable, so a later key that fails cannot cost the ones already stored.
    settings.save();
    // Reached only when conversion, mirror and save have all gone through without an exception.
    variable.isSynced = true;
}

void FirebaseDataFetcher::FetchKeysFromFirebase(const sdk::RemoteConfigValues& newValue) {
    // Keeps the whole set, including keys that no variable asks for.
    fetchValue = newValue;
    int filled = 0;
    for (const auto& [key, value] : newValue) {
        for (RemoteConfigVariable& variable : remoteConfigVariables) {
            // Names must match exactly. A key without a variable falls through the loop and is
            // counted as received but not as filled.
            if (variable.variableName != key) continue;
            // Each key on its own: one unreadable value must not cost the others theirs.
            try {
                store(variable, value);
                ++filled;
                runtime().emit("FetchKeysFromFirebase", {{"key", key}});
            } catch (const std::exception& e) {
                Log::error("Remote value " + key + " not stored: " + e.what());
            }
            // Only the first variable of a given name is filled, which is also the one find
            // returns. The break applies after a failure too, so a second variable of that name is
            // not tried.
            break;
        }
    }
    // With five keys of which three have a variable and one of those throws, this emits keys 5 and
    // filled 2.
    runtime().emit("onDataFetchedComplete", {{"keys", static_cast<int>(newValue.size())}, {"filled", filled}});
    // Raised even when nothing was filled or the set was empty, so listeners learn that the pass
    // is over, not that a certain variable has changed.
    onDataFetchedComplete.raise();
}

// The pointer refers into remoteConfigVariables and holds only until that list is changed.
const RemoteConfigVariable* FirebaseDataFetcher::find(const std::string& target) const {
    for (const RemoteConfigVariable& variable : remoteConfigVariables)
        if (variable.variableName == target) return &variable;
    return nullptr;
}

int FirebaseDataFetcher::getIntRemoteConfigValue(const std::string& target) const {
    const RemoteConfigVariable* v = find(target);
    // An unknown name gives 0, which looks the same as a stored 0. The declared type is not
    // checked either: asking for a TEXT variable here returns its separate integer field.
    return v ? v->fetchVariableInt : 0;
}

std::string FirebaseDataFetcher::getStringRemoteConfigValue(const std::string& target) const {
    const RemoteConfigVariable* v = find(target);
    return v ? v->fetchVariableString : std::string();
}

bool FirebaseDataFetcher::getBoolRemoteConfigValue(const std::string& target) const {
    const RemoteConfigVariable* v = find(target);
    // False stands both for a stored false and for an unknown name.
    return v && v->fetchVariableBoal;
}

std::string FirebaseDataFetcher::getJasonRemoteConfigValue(const std::string& target) const {
    const RemoteConfigVariable* v = find(target);
    return v ? v->fetchVariableJson : std::string();
}

// Reads the mirror back under the same keys and types that store writes. The present value serves
// as the default, so a variable never mirrored keeps what it has. It neither marks variables as
// synced nor raises the completion event.
void FirebaseDataFetcher::updateDataFromPref() {
    const engine::SettingsStore& settings = runtime().settings();
    for (RemoteConfigVariable& variable : remoteConfigVariables) {
        const std::string key = mirrorKey(variable.variableName);
        switch (variable.fetchVariableType) {
            case Type::INT: variable.fetchVariableInt = settings.getInt(key, variable.fetchVariableInt); break;
            case Type::TEXT:
                variable.fetchVariableString = settings.getString(key, variable.fetchVariableString);
                break;
            case Type::BOOL:
                // The present value is turned into 1 or 0 for the default; any stored number other
                // than 1 reads as false.
                variable.fetchVariableBoal = settings.getInt(key, variable.fetchVariableBoal ? 1 : 0) == 1;
                break;
            case Type::JASON: variable.fetchVariableJson = settings.getString(key, variable.fetchVariableJson); break;
        }
    }
}
