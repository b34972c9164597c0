/*
 * Subscribes to the push service once per component, then turns each token or message it delivers
 * into log output. The service's callbacks reach the component through a handle, so an event that
 * arrives after the component is gone is dropped.
 */
#include "services/engagement/GameNotifications.h"

#include "engine/core/NamedOps.h"
#include "engine/platform/Log.h"
#include "sdk/ads/MediationTypes.h"
#include "sdk/engagement/PushMessagingSdk.h"

using engine::Log;

const engine::OpTable* GameNotifications::operations() const {
    static const engine::OpTable table = engine::OpTable::of<GameNotifications>({
        {"InitializeCloudMessage", &GameNotifications::InitializeCloudMessage},
    });
    return &table;
}

void GameNotifications::InitializeCloudMessage() {
    if (subscribed_) return;
    // Set before subscribing, so a call that comes back in while the handlers are being added
    // already finds the guard closed.
    subscribed_ = true;
    engine::Handle<GameNotifications> self(this);
    sdk::PushMessagingSdk& service = sdk::PushMessagingSdk::get();
    service.addTokenReceived([self](const std::string& token) {
        if (self) self->OnTokenReceived(token);
    });
    service.addMessageReceived([self](const sdk::PushMessage& message) {
        if (self) self->OnMessageReceived(message);
    });
}

void GameNotifications::OnTokenReceived(const std::string& token) {
    Log::info("Received Registration Token: a token arrived (" + sdk::maskedId(token) + ")");
    // The new request serves the log alone: its text is written and nothing is kept from it.
    const sdk::PushMessagingSdk::TokenRequest request = sdk::PushMessagingSdk::get().getTokenAsync();
    Log::info("GetTokenAsync: " + request.toText());
}

void GameNotifications::OnMessageReceived(const sdk::PushMessage& e) {
    Log::info("Received a new message from: " + sdk::maskedId(e.From));
}
