/*
 * Converts numbers with `to_chars` and `from_chars`, which ignore the locale and report errors by
 * value, not by exception.
 */
#include "services/common/DecimalText.h"

#include <charconv>
#include <cmath>

std::string DecimalText::format(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::optional<double> DecimalText::parse(std::string_view text) {
    // `from_chars` takes a minus sign but no plus, so a leading plus is dropped: "+5" reads as 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end: "1,5" stops at the comma and gives none. The finite check turns
    // away "inf" and "nan", which `from_chars` accepts.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> DecimalText::parseInt(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for int sets `ec` and gives none.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

double DecimalText::rounded(double value, int digits) {
    char buffer[64];
    // In general format the precision counts significant digits: 1234.567 with 3 becomes 1.23e+03,
    // read back as 1230.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, digits);
    double out = value;
    std::from_chars(buffer, result.ptr, out);
    return out;
}
