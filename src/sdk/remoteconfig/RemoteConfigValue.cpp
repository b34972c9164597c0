/*
 * Reads a stored text as a number or boolean after trimming blanks, throwing with the untrimmed
 * text in the message when it does not fit.
 */
#include "sdk/remoteconfig/RemoteConfigValue.h"

#include <cstdlib>
#include <stdexcept>

namespace sdk {

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // An all-blank text has to leave here, since substr with npos would throw std::out_of_range.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

double RemoteConfigValue::doubleValue() const {
    const std::string text = trimmed(text_);
    char* end = nullptr;
    const double value = text.empty() ? 0.0 : std::strtod(text.c_str(), &end);
    // The number must fill the text: "2.9x" stops strtod after three characters and throws. Blank
    // text is tested first, while end is still null.
    if (text.empty() || end != text.c_str() + text.size())
        throw std::invalid_argument("\"" + text_ + "\" is not a number");
    return value;
}

bool RemoteConfigValue::booleanValue() const {
    const std::string text = lower(trimmed(text_));
    if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
    // Blank text counts as false here, whereas doubleValue() rejects it.
    if (text.empty() || text == "false" || text == "0" || text == "no" || text == "off") return false;
    throw std::invalid_argument("\"" + text_ + "\" is not a boolean");
}

}  // namespace sdk
