#pragma once
#include <string>

#include "engine/core/Component.h"
#include "sdk/engagement/PushMessage.h"

// Connects the app to the push-messaging service: once started, logs that a registration token
// arrived and who each incoming message is from. Keeps and shows nothing; the token and sender
// ids are masked in the log.
class GameNotifications : public engine::Component {
  public:
    // Subscribes to the token and message events. Only the first call does: the start-up event
    // that calls it may come more than once, and a second subscription would log everything twice.
    void InitializeCloudMessage();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const sdk::PushMessage& e);

    const engine::OpTable* operations() const override;

  private:
    bool subscribed_ = false;
};
