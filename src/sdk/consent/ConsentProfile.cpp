/*
 * Reads a ConsentProfile from JSON, given as a file or as text, with both entry points ending in
 * read(). The testProfile flag is taken from the top level and the other fields from the "consent"
 * section, each falling back to its default. Enumerated fields are converted by their position in
 * a list of names, so those lists must stay in step with the enumerations.
 */
#include "sdk/consent/ConsentProfile.h"

#include <algorithm>
#include <vector>

#include "engine/data/JsonReader.h"

namespace sdk {

namespace {

constexpr double kMaxSeconds = 3600.0;

DebugGeography geographyNamed(const engine::JsonReader& r) {
    // In the order of the enumeration, from EEA (1) on: "DISABLED" is no place a device can be.
    const std::vector<std::string> names{"EEA", "NOT_EEA", "REGULATED_US_STATE", "OTHER"};
    const std::string name = r.choice("geography", names);
    // "REGULATED_US_STATE" has index 2, and 1 + 2 = 3 is RegulatedUsState. The 1 skips Disabled.
    return static_cast<DebugGeography>(1 + (std::find(names.begin(), names.end(), name) - names.begin()));
}

ConsentProfile::Answer answerNamed(const engine::JsonReader& r) {
    const std::vector<std::string> names{"accept", "decline", "wait"};
    const std::string name = r.choice("headlessAnswer", names);
    // No offset here, as Accept is 0: "wait" has index 2, which is Wait.
    return static_cast<ConsentProfile::Answer>(std::find(names.begin(), names.end(), name) - names.begin());
}

ConsentProfile read(const engine::JsonReader& root) {
    if (!root.isObject()) root.fail("expected an object with one section per SDK");
    ConsentProfile p;
    // Read before the section is looked up, so a profile without "consent" can still set it.
    p.testProfile = root.boolean("testProfile", p.testProfile);
    auto section = root.find("consent");
    if (!section) return p;
    const engine::JsonReader& r = *section;
    if (!r.isObject()) r.fail("expected an object");
    // Guarded by has() because the helper takes no fallback; when the field is absent the default
    // stays.
    if (r.has("geography")) p.geography = geographyNamed(r);
    p.updateSeconds = r.number("updateSeconds", p.updateSeconds, 0.0, kMaxSeconds);
    p.updateError = r.text("updateError", p.updateError);
    p.formLoadSeconds = r.number("formLoadSeconds", p.formLoadSeconds, 0.0, kMaxSeconds);
    p.formError = r.text("formError", p.formError);
    if (r.has("headlessAnswer")) p.headlessAnswer = answerNamed(r);
    p.answerSeconds = r.number("answerSeconds", p.answerSeconds, 0.0, kMaxSeconds);
    return p;
}

}  // namespace

const char* consentAnswerName(ConsentProfile::Answer answer) {
    switch (answer) {
        case ConsentProfile::Answer::Accept: return "accept";
        case ConsentProfile::Answer::Decline: return "decline";
        case ConsentProfile::Answer::Wait: return "wait";
    }
    // Reached just for a value outside the enumeration.
    return "";
}

ConsentProfile ConsentProfile::load(const std::filesystem::path& file) {
    return read(engine::JsonReader(engine::JsonReader::parseFile(file), file.string()));
}

ConsentProfile ConsentProfile::parse(const std::string& text, const std::string& name) {
    return read(engine::JsonReader(engine::JsonReader::parseText(text, name), name));
}

}  // namespace sdk
