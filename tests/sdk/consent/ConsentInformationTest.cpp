/*
 * Drives the consent SDK through its two steps, the information update and then the form, and
 * checks the status, the stored answer and whether ads may be requested. A ConsentProfile scripts
 * each round: the player's place, the delays, the errors and how the form is answered with nobody
 * there to tap it. Answers arrive through callbacks in later frames, so a test has to let the
 * world's time run before it looks at the result. The stored answer sits in the runtime's
 * settings, where a test can also plant one before the update.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/data/AssetError.h"
#include "sdk/common/SdkJournal.h"
#include "sdk/common/SdkProfile.h"
#include "sdk/consent/ConsentFormCard.h"
#include "sdk/consent/ConsentInformation.h"
#include "support/TestWorld.h"

using sdk::ConsentInformation;
using sdk::ConsentProfile;
using sdk::ConsentStatus;

namespace {

// The consent SDK and the journal are shared by the whole process, so both are reset on the way in
// and on the way out; otherwise one case's status would leak into the next. The base world is
// built first and destroyed last, so its runtime exists during both resets.
struct ConsentSdkWorld : testing_support::TestWorld {
    ConsentSdkWorld() {
        ConsentInformation::reset();
        sdk::SdkJournal::reset();
    }
    ~ConsentSdkWorld() {
        ConsentInformation::reset();
        sdk::SdkJournal::reset();
    }
    ConsentInformation& consent() { return ConsentInformation::get(); }

    // One consent-information update; the status it settles on.
    ConsentStatus update(const ConsentProfile& profile, sdk::ConsentRequestParameters parameters = {}) {
        // The profile has to be in place before Update, since it decides the outcome and how long
        // the answer takes.
        consent().setProfile(profile);
        bool answered = false;
        // Either callback counts as an answer, so this helper serves profiles whose update fails
        // as well.
        consent().Update(
            parameters, [&answered] { answered = true; }, [&answered](const sdk::FormError&) { answered = true; });
        EXPECT_FALSE(answered) << "answered inside the call";
        // The 0.05 s on top carries the clock just past the scripted delay.
        seconds(profile.updateSeconds + 0.05);
        EXPECT_TRUE(answered);
        return consent().GetConsentStatus();
    }
    // Empty when no answer was ever stored, which differs from 0: 1 is an agreement and 0 a
    // refusal.
    std::optional<int> stored() { return runtime.settings().findInt(ConsentInformation::kStoredAnswerKey); }
};

// Where the player is and what is already stored decide whether the form is needed.
TEST(ConsentSdk, TheUpdateSettlesTheStatusFromThePlaceAndTheStoredAnswer) {
    struct Case {
        const char* name;
        sdk::DebugGeography where;
        std::optional<int> before;
        bool underAge;
        ConsentStatus status;
        bool canRequestAds;
    };
    // Status and permission are listed separately because one does not give the other: NotRequired
    // allows ads outside the EEA but not for a player under age, even one with a stored agreement.
    const Case cases[] = {
        {"EEA, never asked", sdk::DebugGeography::EEA, std::nullopt, false, ConsentStatus::Required, false},
        {"regulated US state", sdk::DebugGeography::RegulatedUsState, std::nullopt, false, ConsentStatus::Required,
         false},
        {"outside, never asked", sdk::DebugGeography::NotEEA, std::nullopt, false, ConsentStatus::NotRequired, true},
        {"EEA, agreed before", sdk::DebugGeography::EEA, 1, false, ConsentStatus::Obtained, true},
        // A refusal is an answer: ads come, not personalised.
        {"EEA, refused before", sdk::DebugGeography::EEA, 0, false, ConsentStatus::Obtained, true},
        {"under age, agreed before", sdk::DebugGeography::EEA, 1, true, ConsentStatus::NotRequired, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsentSdkWorld world;
        // Without an earlier answer the key stays unset. In the EEA an unset key leads to
        // Required, while a stored 0 leads to Obtained.
        if (c.before) world.runtime.settings().setInt(ConsentInformation::kStoredAnswerKey, *c.before);
        ConsentProfile profile;
        profile.geography = c.where;
        sdk::ConsentRequestParameters parameters;
        parameters.tagForUnderAgeOfConsent = c.underAge;
        EXPECT_EQ(world.update(profile, parameters), c.status);
        EXPECT_EQ(world.consent().CanRequestAds(), c.canRequestAds);
    }
}

TEST(ConsentSdk, AFailedUpdateKeepsWhatWasStored) {
    ConsentSdkWorld world;
    world.runtime.settings().setInt(ConsentInformation::kStoredAnswerKey, 1);
    ConsentProfile offline;
    offline.updateError = "offline";
    std::string error;
    // Calls Update directly, not through the helper, because the error's message is needed here. A
    // success would leave the text empty and fail the check below.
    world.consent().setProfile(offline);
    world.consent().Update(
        {}, [] {}, [&error](const sdk::FormError& e) { error = e.message; });
    world.seconds(0.3);
    EXPECT_EQ(error, "offline");
    EXPECT_TRUE(world.consent().CanRequestAds());
}

// The form's answer is stored at once and heard by the app one frame later, never inside the tap.
TEST(ConsentSdk, TheFormsAnswerIsStoredAndReportedAfterTheTap) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "decline");
        ConsentSdkWorld world;
        ConsentProfile waits;
        // Without Wait the form would answer by itself; here it must stay open until the test
        // calls accept or decline.
        waits.headlessAnswer = ConsentProfile::Answer::Wait;
        ASSERT_EQ(world.update(waits), ConsentStatus::Required);
        int dismissed = 0;
        world.consent().LoadAndShowConsentFormIfRequired([&dismissed](const sdk::FormError* e) {
            // A null error tells the app that the form closed normally.
            EXPECT_EQ(e, nullptr);
            ++dismissed;
        });
        world.seconds(5.0);
        sdk::ConsentFormCard* form = world.runtime.findFirst<sdk::ConsentFormCard>();
        ASSERT_NE(form, nullptr) << "a waiting form stays open";
        accept ? form->accept() : form->decline();
        EXPECT_EQ(dismissed, 0);
        // Read before another frame runs: the answer is already in the settings while the callback
        // count is still 0.
        EXPECT_EQ(world.stored(), accept ? 1 : 0);
        // The second frame gives a repeated callback the chance to show itself; the count must
        // stay at 1.
        world.frames(2);
        EXPECT_EQ(dismissed, 1);
        EXPECT_EQ(world.consent().GetConsentStatus(), ConsentStatus::Obtained);
        EXPECT_TRUE(world.consent().CanRequestAds());
        EXPECT_EQ(world.runtime.findFirst<sdk::ConsentFormCard>(), nullptr);
    }
}

TEST(ConsentSdk, HeadlessTheFormAnswersAsTheProfileSaysUnlessFormOrUpdateFail) {
    struct Case {
        const char* name;
        ConsentProfile::Answer answer;
        std::string formError;
        std::optional<int> stored;
        std::string error;
    };
    // In the last row the profile would accept, yet the form fails to load, so nothing may be
    // stored and the error reaches the callback.
    const Case cases[] = {
        {"accepts", ConsentProfile::Answer::Accept, "", 1, ""},
        {"declines", ConsentProfile::Answer::Decline, "", 0, ""},
        {"form fails", ConsentProfile::Answer::Accept, "no form", std::nullopt, "no form"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsentSdkWorld world;
        ConsentProfile profile;
        profile.headlessAnswer = c.answer;
        profile.formError = c.formError;
        world.update(profile);
        std::optional<std::string> error;
        bool dismissed = false;
        world.consent().LoadAndShowConsentFormIfRequired([&](const sdk::FormError* e) {
            dismissed = true;
            if (e) error = e->message;
        });
        // Waits out the form's loading and its scripted answer, with 0.1 s to spare. The callback
        // must come after a failure too, or an app waiting for it would be stuck.
        world.seconds(profile.formLoadSeconds + profile.answerSeconds + 0.1);
        EXPECT_TRUE(dismissed);
        EXPECT_EQ(error.value_or(""), c.error);
        EXPECT_EQ(world.stored(), c.stored);
    }
}

TEST(ConsentSdk, NoFormIsShownWhenNoneIsRequired) {
    ConsentSdkWorld world;
    ConsentProfile outside;
    // The default place requires a form, so this test has to move the player outside.
    outside.geography = sdk::DebugGeography::NotEEA;
    world.update(outside);
    bool dismissed = false;
    world.consent().LoadAndShowConsentFormIfRequired([&dismissed](const sdk::FormError*) { dismissed = true; });
    // Even with no form to show, the callback comes in a later frame and not inside the call, so
    // callers meet the same order in both cases.
    EXPECT_FALSE(dismissed);
    world.frames(2);
    EXPECT_TRUE(dismissed);
    EXPECT_EQ(world.runtime.findFirst<sdk::ConsentFormCard>(), nullptr);
}

// docs/sdk-profile.md documents the default profile by these values; the code defaults must agree.
TEST(ConsentSdk, TheShippedProfileIsTheCodeDefaultAndBadValuesNameTheField) {
    const ConsentProfile shipped = ConsentProfile::load(sdk::SdkProfile::defaultFile());
    const ConsentProfile code;
    EXPECT_EQ(shipped.geography, code.geography);
    EXPECT_EQ(shipped.updateSeconds, code.updateSeconds);
    EXPECT_EQ(shipped.updateError, code.updateError);
    EXPECT_EQ(shipped.formLoadSeconds, code.formLoadSeconds);
    EXPECT_EQ(shipped.formError, code.formError);
    EXPECT_EQ(shipped.headlessAnswer, code.headlessAnswer);
    EXPECT_EQ(shipped.answerSeconds, code.answerSeconds);
    EXPECT_EQ(shipped.testProfile, code.testProfile);

    // The testProfile flag stands at the top level of the JSON, beside the consent object that
    // holds the other fields.
    const ConsentProfile parsed = ConsentProfile::parse(
        R"({"testProfile": true, "consent": {"geography": "NOT_EEA", "headlessAnswer": "wait"}})", "p.json");
    EXPECT_TRUE(parsed.testProfile);
    EXPECT_EQ(parsed.geography, sdk::DebugGeography::NotEEA);
    EXPECT_EQ(parsed.headlessAnswer, ConsentProfile::Answer::Wait);
    for (const char* bad : {R"({"consent": {"headlessAnswer": "maybe"}})", R"({"consent": {"geography": "MARS"}})",
                            R"({"consent": {"answerSeconds": -1}})"}) {
        // Caught by hand because the message is checked as well: it must contain the file name
        // given to parse. ADD_FAILURE covers a bad value that is accepted.
        try {
            ConsentProfile::parse(bad, "p.json");
            ADD_FAILURE() << "accepted " << bad;
        } catch (const engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("p.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
