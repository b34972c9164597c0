#pragma once
#include <string>

namespace engine {

// Numbers as the screens print them. Locale-free on purpose: a device set to another language
// must not turn a coin balance into "1.234" or a progress of 0.5 into "0,5".

// Decimal digits, optionally grouped by three with commas: 1234567 → "1,234,567", -1000 → "-1,000".
std::string formatInteger(long long value, bool thousandsSeparators = false);

// The fewest digits that read back as the same double, never in exponent form: 2.0 → "2",
// 0.1 → "0.1", 1234.5 → "1,234.5" with separators. NaN and the infinities print as "NaN",
// "Infinity" and "-Infinity"; -0.0 prints as "0".
std::string formatDecimal(double value, bool thousandsSeparators = false);

}  // namespace engine
