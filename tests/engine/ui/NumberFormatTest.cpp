/*
 * Checks the text made from integers and decimals, plain and with thousands separators, through
 * tables that run each value both ways.
 */
#include "engine/ui/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(NumberFormat, IntegersWithAndWithoutGrouping) {
    struct Case {
        long long value;
        const char* plain;
        const char* grouped;
    };
    // The minus sign must not count as a digit when grouping, or -999 would gain a comma. The
    // smallest long long has no positive counterpart in its own type, so simply negating it would
    // overflow.
    const Case cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1000", "1,000"},
        {-1000, "-1000", "-1,000"},
        {-999, "-999", "-999"},
        {1234567, "1234567", "1,234,567"},
        {std::numeric_limits<long long>::min(), "-9223372036854775808", "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::formatInteger(c.value), c.plain);
        EXPECT_EQ(engine::formatInteger(c.value, true), c.grouped);
    }
}

TEST(NumberFormat, DecimalsTakeTheFewestDigitsThatReadBackAndNeverAnExponent) {
    struct Case {
        double value;
        const char* plain;
        const char* grouped;
    };
    // Negative zero loses its sign, and 0.30000000000000004 needs all 17 digits to differ from 0.3
    // when read back. Separators go into the whole part only.
    const Case cases[] = {
        {2.0, "2", "2"},
        {0.1, "0.1", "0.1"},
        {-0.0, "0", "0"},
        {0.30000000000000004, "0.30000000000000004", "0.30000000000000004"},
        {1234.5, "1234.5", "1,234.5"},
        {-1234567.25, "-1234567.25", "-1,234,567.25"},
        {1e21, "1000000000000000000000", "1,000,000,000,000,000,000,000"},
        {1e-7, "0.0000001", "0.0000001"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity", "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::formatDecimal(c.value), c.plain);
        EXPECT_EQ(engine::formatDecimal(c.value, true), c.grouped);
    }
    // The largest double is about 1.8e308, which takes 309 digits when written without an
    // exponent.
    EXPECT_EQ(engine::formatDecimal(std::numeric_limits<double>::max()).size(), 309u);
}

}  // namespace
