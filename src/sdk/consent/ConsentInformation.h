#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/consent/ConsentProfile.h"
#include "sdk/consent/ConsentTypes.h"

namespace sdk {

// In-process stand-in of the consent SDK: the consent-information update, whether ads may be
// requested, the consent status, and the consent form shown when one is required. The player's
// answer is kept in the app's settings store under kStoredAnswerKey, so it outlives the process
// and every reader of that key follows it. Behaviour comes from the profile; every call and
// callback is journaled under "consent". Process-wide, as the real one is; reset() starts a
// fresh process (the stored answer stays, as it would on a device).
class ConsentInformation {
  public:
    static constexpr const char* kJournalName = "consent";
    // 1: ads may be personalised; 0: the player refused personalised ads (they are still shown,
    // non-personalised); absent: never settled, and no ad may be requested.
    static constexpr const char* kStoredAnswerKey = "AdsConsent";

    using Updated = std::function<void()>;
    using UpdateFailed = std::function<void(const FormError&)>;
    using FormDismissed = std::function<void(const FormError* error)>;  // null: no error

    static ConsentInformation& get();
    static void reset();

    void setProfile(ConsentProfile profile) { profile_ = std::move(profile); }
    const ConsentProfile& profile() const { return profile_; }
    // Headless the form answers as the profile says; in the window it waits for the player.
    void setAnswersByItself(bool on) { answersByItself_ = on; }

    void Update(const ConsentRequestParameters& parameters, Updated onSuccess, UpdateFailed onFailure);
    // True once an answer was gathered, either answer, unless the last update tagged the player
    // under the age of consent. Journaled; adsAllowed() is the same answer, unjournaled, for the
    // checks the ad code makes before every load.
    bool CanRequestAds() const;
    bool adsAllowed() const;
    ConsentStatus GetConsentStatus() const { return status_; }
    // Shows the form when the status is REQUIRED and calls back once it is answered; otherwise
    // calls back without showing anything.
    void LoadAndShowConsentFormIfRequired(FormDismissed onDismissed);

    bool formOpen() const { return formOpen_; }
    // The form's answer (its buttons, or the profile headless).
    void answer(bool accepted);

  private:
    ConsentInformation() = default;
    static std::optional<int> storedAnswer();
    static void store(int value);
    void settleUpdate(const ConsentRequestParameters& parameters);
    void openForm();

    ConsentProfile profile_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool answersByItself_ = true;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool underAge_ = false;
    bool formOpen_ = false;
    std::vector<FormDismissed> waiting_;
};

}  // namespace sdk
