#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/common/SdkProfile.h"
#include "sdk/engagement/PushMessage.h"

namespace sdk {

// In-process stand-in of the push-messaging service that comes with the analytics service. The
// first listener starts the registration: the profile's token arrives after its time, then its
// scripted messages at theirs, each to every listener present then (a listener added twice hears
// everything twice, as with the real service). Journaled under "push"; the journal holds the token
// and sender ids, the log never does. Process-wide; reset() starts a fresh process.
class PushMessagingSdk {
  public:
    static constexpr const char* kJournalName = "push";

    using TokenListener = std::function<void(const std::string& token)>;
    using MessageListener = std::function<void(const PushMessage& message)>;

    // A token request the caller does not wait for; its text form is all it shows.
    struct TokenRequest {
        int id = 0;
        std::string toText() const { return "TokenRequest#" + std::to_string(id) + " (pending)"; }
    };

    static PushMessagingSdk& get();
    static void reset();

    void setProfile(PushProfile profile) { profile_ = std::move(profile); }

    void addTokenReceived(TokenListener listener);
    void addMessageReceived(MessageListener listener);
    // Answers later with the current token (journaled; nothing else is done with the answer).
    TokenRequest getTokenAsync();

    std::size_t listeners() const { return tokenListeners_.size() + messageListeners_.size(); }

  private:
    PushMessagingSdk() = default;
    void startRegistration();

    PushProfile profile_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    std::vector<TokenListener> tokenListeners_;
    std::vector<MessageListener> messageListeners_;
    bool registering_ = false;
    int requests_ = 0;
};

}  // namespace sdk
