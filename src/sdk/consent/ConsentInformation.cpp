/*
 * Plays the consent SDK as one process-wide object. Update() works out the status from the age
 * tag, the stored answer and the geography; LoadAndShowConsentFormIfRequired() opens a form when
 * that status is Required, and answer() stores the choice. App callbacks are handed to
 * SdkDelivery::later() together with life_. An update has to be delivered before the form is
 * requested, because with the status still Unknown the request is dismissed without a form.
 */
#include "sdk/consent/ConsentInformation.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "sdk/common/SdkDelivery.h"
#include "sdk/common/SdkJournal.h"
#include "sdk/consent/ConsentFormCard.h"

namespace sdk {

namespace {

constexpr const char* kSdk = ConsentInformation::kJournalName;

// A function-local static is built on first use, so it does not depend on the order in which
// static objects are initialised.
std::unique_ptr<ConsentInformation>& slot() {
    static std::unique_ptr<ConsentInformation> sdk;
    return sdk;
}

bool formRequiredIn(DebugGeography geography) {
    return geography == DebugGeography::EEA || geography == DebugGeography::RegulatedUsState;
}

}  // namespace

ConsentInformation& ConsentInformation::get() {
    // The constructor is private, which rules out std::make_unique here.
    if (!slot()) slot().reset(new ConsentInformation());
    return *slot();
}

// Destroys the object, so a reference from get() must not be kept across this call. The next get()
// starts with default profile, status and flags.
void ConsentInformation::reset() { slot().reset(); }

namespace {
const engine::ProcessState::Registration kProcessState("sdk::ConsentInformation", &sdk::ConsentInformation::reset);
}  // namespace

std::optional<int> ConsentInformation::storedAnswer() {
    // Without a running engine the result is the same as for a player who was never asked.
    if (!engine::Runtime::hasCurrent()) return std::nullopt;
    return engine::Runtime::current().settings().findInt(kStoredAnswerKey);
}

void ConsentInformation::store(int value) {
    if (!engine::Runtime::hasCurrent()) return;
    engine::SettingsStore& settings = engine::Runtime::current().settings();
    settings.setInt(kStoredAnswerKey, value);
    // Written out at once, so the answer does not depend on a later save.
    settings.save();
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters, Updated onSuccess, UpdateFailed onFailure) {
    const ConsentDebugSettings& debug = parameters.debugSettings;
    SdkJournal::call(kSdk, "Update",
                     {{"underAge", parameters.tagForUnderAgeOfConsent},
                      {"debugGeography", debugGeographyName(debug.geography)},
                      {"testDevices", static_cast<int>(debug.testDeviceHashedIds.size())}});
    const double wait = profile_.updateSeconds;
    // On this path settleUpdate() is not run: the age tag of this request is not taken over, and
    // the status depends on the stored answer alone.
    if (!profile_.updateError.empty()) {
        SdkDelivery::later(wait, life_, [this, onFailure = std::move(onFailure)] {
            status_ = storedAnswer() ? ConsentStatus::Obtained : ConsentStatus::Unknown;
            const FormError error{1, profile_.updateError};
            SdkJournal::callback(kSdk, "ConsentInfoUpdateFailed", {{"message", error.message}});
            onFailure(error);
        });
        return;
    }
    // `parameters` is captured by copy, as the caller's object may be gone when the delay ends.
    SdkDelivery::later(wait, life_, [this, parameters, onSuccess = std::move(onSuccess)] {
        settleUpdate(parameters);
        SdkJournal::callback(kSdk, "ConsentInfoUpdated", {{"status", consentStatusName(status_)}});
        onSuccess();
    });
}

void ConsentInformation::settleUpdate(const ConsentRequestParameters& parameters) {
    const ConsentDebugSettings& debug = parameters.debugSettings;
    // As on a device, a pretended place counts only on a registered test device.
    const bool pretend = debug.geography != DebugGeography::Disabled && !debug.testDeviceHashedIds.empty();
    // If EEA is pretended but no test device is listed, the profile's geography decides.
    const DebugGeography where = pretend ? debug.geography : profile_.geography;
    underAge_ = parameters.tagForUnderAgeOfConsent;
    // Tested first so that the tag outranks a stored answer: a player who accepted earlier still
    // gets NotRequired, and adsAllowed() returns false.
    if (underAge_) {
        // Nobody under the age of consent is asked, nor counted as having agreed.
        status_ = ConsentStatus::NotRequired;
    } else if (storedAnswer()) {
        // A stored 0 counts as much as a stored 1; what matters is that an answer exists.
        status_ = ConsentStatus::Obtained;
    } else if (formRequiredIn(where)) {
        status_ = ConsentStatus::Required;
    } else {
        // Where nobody has to be asked, ads may be requested: settled for good.
        status_ = ConsentStatus::NotRequired;
        // The next update finds this value and reports Obtained, even if the place has since
        // become one that requires the form.
        store(1);
    }
}

// As on the phones: once the player has answered, either way, ads may be requested (the answer
// only decides whether they are personalised); never for someone tagged under the age of consent.
bool ConsentInformation::adsAllowed() const { return !underAge_ && storedAnswer().has_value(); }

bool ConsentInformation::CanRequestAds() const {
    const bool can = adsAllowed();
    SdkJournal::call(kSdk, "CanRequestAds", {{"value", can}});
    return can;
}

void ConsentInformation::LoadAndShowConsentFormIfRequired(FormDismissed onDismissed) {
    const bool required = status_ == ConsentStatus::Required;
    SdkJournal::call(kSdk, "LoadAndShowConsentFormIfRequired", {{"required", required}});
    if (!required) {
        SdkDelivery::later(0.0, life_, [onDismissed = std::move(onDismissed)] {
            SdkJournal::callback(kSdk, "ConsentFormDismissed", {{"shown", false}});
            onDismissed(nullptr);
        });
        return;
    }
    // Requests made while a form is loading or open join this list and share its one result, so a
    // second form is not opened.
    waiting_.push_back(std::move(onDismissed));
    if (formOpen_) return;
    formOpen_ = true;
    SdkDelivery::later(profile_.formLoadSeconds, life_, [this] {
        if (profile_.formError.empty()) return openForm();
        // Cleared before the callbacks, so one of them can ask for the form again and start a new
        // load.
        formOpen_ = false;
        const FormError error{2, profile_.formError};
        SdkJournal::callback(kSdk, "ConsentFormDismissed", {{"shown", false}, {"error", error.message}});
        // The list is moved out first: a callback that requests the form again appends to
        // waiting_, not to the vector being walked.
        const std::vector<FormDismissed> callbacks = std::move(waiting_);
        waiting_.clear();
        for (const auto& callback : callbacks) callback(&error);
    });
}

void ConsentInformation::openForm() {
    SdkJournal::callback(kSdk, "ConsentFormShown");
    ConsentFormContent content;
    // Both switches must agree. With Wait the timer is off, so the `accepts` value below is not
    // used.
    content.answersByItself = answersByItself_ && profile_.headlessAnswer != ConsentProfile::Answer::Wait;
    content.accepts = profile_.headlessAnswer == ConsentProfile::Answer::Accept;
    content.answerSeconds = profile_.answerSeconds;
    // The card belongs to the runtime and can outlive this object after reset(). The weak pointer
    // lets its callback notice that before it touches `this`.
    std::weak_ptr<void> life = life_;
    ConsentFormCard::open(engine::Runtime::current(), content, [this, life](bool accepted) {
        if (!life.expired()) answer(accepted);
    });
}

void ConsentInformation::answer(bool accepted) {
    if (!formOpen_) return;
    formOpen_ = false;
    // The answer is stored and the status set before the dismissal is delivered, so the waiting
    // callbacks already see ads as allowed, unless the under-age tag is set.
    store(accepted ? 1 : 0);
    status_ = ConsentStatus::Obtained;
    SdkJournal::call(kSdk, "ConsentFormAnswered", {{"answer", accepted ? "accept" : "decline"}});
    // The tap that answered the form is not where the app hears of it.
    SdkDelivery::later(0.0, life_, [this, accepted] {
        SdkJournal::callback(kSdk, "ConsentFormDismissed",
                             {{"shown", true}, {"answer", accepted ? "accept" : "decline"}});
        const std::vector<FormDismissed> callbacks = std::move(waiting_);
        waiting_.clear();
        for (const auto& callback : callbacks) callback(nullptr);
    });
}

}  // namespace sdk
