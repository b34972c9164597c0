#pragma once
#include <filesystem>
#include <string>

#include "sdk/consent/ConsentTypes.h"

namespace sdk {

// How the consent stand-in behaves (section "consent" of the SDK profile). The code defaults are
// the shipped default profile's values; every duration is in real seconds.
struct ConsentProfile {
    // What the player does with the form when nobody is there to tap it (headless, tests).
    enum class Answer { Accept, Decline, Wait };

    // Where the device is; the form is required in the EEA and in a regulated US state.
    DebugGeography geography = DebugGeography::EEA;
    double updateSeconds = 0.2;
    std::string updateError;  // non-empty: the consent-information update fails with this message
    double formLoadSeconds = 0.3;
    std::string formError;  // non-empty: the form fails to load with this message
    // Headless the form answers by itself this long after it opened, unless a scripted tap
    // answers first; Wait leaves it open for a tap.
    Answer headlessAnswer = Answer::Decline;
    double answerSeconds = 1.0;
    // Top-level "testProfile": the registered test devices take effect (a debug build always
    // lets them).
    bool testProfile = false;

    // The "consent" section and the top-level flag of an SDK profile file (the defaults when
    // absent). Throws AssetError naming the file, the field and the reason.
    static ConsentProfile load(const std::filesystem::path& file);
    static ConsentProfile parse(const std::string& text, const std::string& name);
};

const char* consentAnswerName(ConsentProfile::Answer answer);

}  // namespace sdk
