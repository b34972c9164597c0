/*
 * Plays back a scripted push service from a profile. The first listener of either kind triggers
 * startRegistration, which schedules the token and all scripted messages through SdkDelivery; when
 * each falls due, the callback journals it and then calls the listeners. Later listeners join the
 * running schedule and never restart it, so the profile has to be set before the first one is
 * added.
 */
#include "sdk/engagement/PushMessagingSdk.h"

#include "engine/core/ProcessState.h"
#include "sdk/common/SdkDelivery.h"
#include "sdk/common/SdkJournal.h"

namespace sdk {

namespace {

constexpr const char* kSdk = PushMessagingSdk::kJournalName;

// A function-local static exists from its first use, whatever the order of static initialization;
// returning a reference lets reset() empty it.
std::unique_ptr<PushMessagingSdk>& slot() {
    static std::unique_ptr<PushMessagingSdk> sdk;
    return sdk;
}

}  // namespace

PushMessagingSdk& PushMessagingSdk::get() {
    if (!slot()) slot().reset(new PushMessagingSdk());
    return *slot();
}

// References obtained from get() dangle after this; the next get() builds a new instance with no
// listeners and request ids starting at 1 again.
void PushMessagingSdk::reset() { slot().reset(); }

namespace {
const engine::ProcessState::Registration kProcessState("sdk::PushMessagingSdk", &sdk::PushMessagingSdk::reset);
}  // namespace

void PushMessagingSdk::addTokenReceived(TokenListener listener) {
    SdkJournal::call(kSdk, "SubscribeTokenReceived", {{"listeners", static_cast<int>(tokenListeners_.size()) + 1}});
    tokenListeners_.push_back(std::move(listener));
    startRegistration();
}

void PushMessagingSdk::addMessageReceived(MessageListener listener) {
    SdkJournal::call(kSdk, "SubscribeMessageReceived", {{"listeners", static_cast<int>(messageListeners_.size()) + 1}});
    messageListeners_.push_back(std::move(listener));
    startRegistration();
}

PushMessagingSdk::TokenRequest PushMessagingSdk::getTokenAsync() {
    const TokenRequest request{++requests_};
    SdkJournal::call(kSdk, "GetTokenAsync", {{"request", request.id}});
    SdkDelivery::later(0.0, life_, [this, request] {
        SdkJournal::callback(kSdk, "TokenAnswered", {{"request", request.id}, {"token", profile_.token}});
    });
    return request;
}

void PushMessagingSdk::startRegistration() {
    // The flag is never cleared, so a token listener added after the token has been delivered does
    // not hear it.
    if (registering_) return;
    registering_ = true;
    // Listeners are copied at delivery: one added meanwhile hears it, as the service's event does.
    SdkDelivery::later(profile_.tokenSeconds, life_, [this] {
        SdkJournal::callback(kSdk, "TokenReceived", {{"token", profile_.token}});
        const auto listeners = tokenListeners_;
        // Looping over the copy stays valid even if a listener subscribes another one during the
        // call, which may reallocate the member vector.
        for (const auto& listener : listeners) listener(profile_.token);
    });
    int index = 0;
    for (const PushProfile::Message& scripted : profile_.messages) {
        // Ids follow the profile's order, not arrival: with delays of 5 and 2 seconds, the second
        // message comes first yet is standin-message-2.
        const PushMessage message{scripted.from, "standin-message-" + std::to_string(++index), scripted.data};
        SdkDelivery::later(scripted.afterSeconds, life_, [this, message] {
            std::string data;
            for (const auto& [key, value] : message.Data) data += (data.empty() ? "" : ",") + key + "=" + value;
            SdkJournal::callback(kSdk, "MessageReceived",
                                 {{"from", message.From}, {"messageId", message.MessageId}, {"data", data}});
            const auto listeners = messageListeners_;
            for (const auto& listener : listeners) listener(message);
        });
    }
}

}  // namespace sdk
