#include "sdk/ads/MobileAds.h"

#include <stdexcept>

#include "engine/core/ProcessState.h"
#include "sdk/common/SdkDelivery.h"
#include "sdk/common/SdkJournal.h"

namespace sdk {

namespace {

constexpr const char* kSdk = MobileAds::kJournalName;

std::unique_ptr<MobileAds>& slot() {
    static std::unique_ptr<MobileAds> sdk;
    return sdk;
}

// "name=READY,name=NOT_READY": one field for the journal, in the adapters' order.
std::string adapterText(const InitializationStatus& status) {
    std::string out;
    // With the default profile this gives "standin.Direct=READY,standin.Partner=NOT_READY".
    for (const auto& [name, adapter] : status.adapters)
        out += (out.empty() ? "" : ",") + name + "=" + (adapter.ready ? "READY" : "NOT_READY");
    return out;
}

}  // namespace

MobileAds& MobileAds::get() {
    if (!slot()) slot().reset(new MobileAds());
    return *slot();
}

void MobileAds::reset() { slot().reset(); }

namespace {
const engine::ProcessState::Registration kProcessState("sdk::MobileAds", &sdk::MobileAds::reset);
}  // namespace

void MobileAds::SetiOSAppPauseOnBackground(bool on) {
    pauseOnBackground_ = on;
    SdkJournal::call(kSdk, "SetiOSAppPauseOnBackground", {{"value", on}});
}

void MobileAds::SetRaiseAdEventsOnMainThread(bool on) {
    mainThreadEvents_ = on;
    SdkJournal::call(kSdk, "SetRaiseAdEventsOnMainThread", {{"value", on}});
}

void MobileAds::SetRequestConfiguration(RequestConfiguration configuration) {
    std::string ids;
    for (const std::string& id : configuration.TestDeviceIds) ids += (ids.empty() ? "" : ",") + id;
    SdkJournal::call(kSdk, "SetRequestConfiguration", {{"testDeviceIds", ids}});
    // Moved last, because the journaled id list above is read from it.
    requestConfiguration_ = std::move(configuration);
}

InitializationStatus MobileAds::status() const {
    InitializationStatus s;
    // Keyed by name, so of two adapters with the same name the later one wins.
    for (const auto& a : profile_.adapters) s.adapters[a.name] = a.status;
    return s;
}

void MobileAds::Initialize(InitCompleted onComplete) {
    ++initializeCalls_;
    SdkJournal::call(kSdk, "Initialize", {{"throws", profile_.initThrows}});
    // Thrown before the callback is stored, so it gets no answer; a first call that throws also
    // leaves started_ false, and a later one can still begin start-up.
    if (profile_.initThrows) throw std::runtime_error(profile_.initThrowMessage);
    if (initialised_) {
        // A repeated request is answered with the status the first one earned, never at once.
        SdkDelivery::later(0.0, life_, [this, onComplete = std::move(onComplete)] {
            const InitializationStatus s = status();
            SdkJournal::callback(kSdk, "InitializationComplete", {{"adapters", adapterText(s)}, {"repeat", true}});
            onComplete(s);
        });
        return;
    }
    waiting_.push_back(std::move(onComplete));
    // Calls made during the wait share its end: with 0.5 seconds, one made at 0.2 is answered at
    // 0.5.
    if (started_) return;
    started_ = true;
    SdkDelivery::later(profile_.initSeconds, life_, [this] { complete(); });
}

void MobileAds::complete() {
    initialised_ = true;
    const InitializationStatus s = status();
    SdkJournal::callback(kSdk, "InitializationComplete", {{"adapters", adapterText(s)}, {"repeat", false}});
    // The list and status are locals, so the loop touches no member even if a callback calls
    // Initialize or reset().
    const std::vector<InitCompleted> callbacks = std::move(waiting_);
    waiting_.clear();
    for (const auto& callback : callbacks) callback(s);
}

}  // namespace sdk
