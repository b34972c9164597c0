#pragma once
#include <optional>
#include <string>
#include <string_view>

// Numbers kept as text in the settings store, read and written the same whatever the process's
// locale: a point for the decimals, never a comma, never grouping.
class DecimalText {
  public:
    // The shortest text that reads back to exactly `value`.
    static std::string format(double value);
    // A sign, digits, a decimal point and an exponent are accepted; anything else (an empty text,
    // trailing letters, a comma) is none.
    static std::optional<double> parse(std::string_view text);
    // An integer in decimal digits only (a sign allowed); none for anything else.
    static std::optional<int> parseInt(std::string_view text);
    // `value` rounded to `digits` significant decimal digits, so sums of short decimals stay
    // short (0.008 + 0.004 is 0.012, not 0.012000000000000001).
    static double rounded(double value, int digits);
};
