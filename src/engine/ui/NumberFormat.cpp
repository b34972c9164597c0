#include "engine/ui/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine {

namespace {

// Puts a comma before every third digit of the integer part, counted from its end.
std::string grouped(const std::string& digits) {
    const std::size_t sign = !digits.empty() && digits[0] == '-' ? 1 : 0;
    const std::size_t point = digits.find('.');
    const std::size_t end = point == std::string::npos ? digits.size() : point;
    std::string out = digits.substr(0, sign);
    for (std::size_t i = sign; i < end; ++i) {
        if (i > sign && (end - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out + digits.substr(end);
}

}  // namespace

std::string formatInteger(long long value, bool thousandsSeparators) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string digits(buffer.data(), result.ptr);
    return thousandsSeparators ? grouped(digits) : digits;
}

std::string formatDecimal(double value, bool thousandsSeparators) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0) return "0";
    // The largest double written in fixed form has 309 integer digits, plus sign and fraction.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    std::string digits(buffer.data(), result.ptr);
    return thousandsSeparators ? grouped(digits) : digits;
}

}  // namespace engine
