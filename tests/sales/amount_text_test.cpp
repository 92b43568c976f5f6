/*
 * Feeds amountText a table of values and decimal separators, and compares each result with the
 * exact text expected.
 */
#include "amount_text.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    double value;
    const char* separator;
    const char* text;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.text;
}

class AmountText : public ::testing::TestWithParam<Case> {};

TEST_P(AmountText, FollowsTheRegionalFormWithoutTrailingZeros)
{
    EXPECT_EQ(sales::amountText(GetParam().value, GetParam().separator), GetParam().text);
}

// Fifteen significant digits are kept: 123456789012.3456 has twelve before the separator, so three
// remain after it and .3456 becomes ,346. From 1e15 on the expected form has an exponent.
INSTANTIATE_TEST_SUITE_P(Amounts, AmountText, ::testing::Values(
    Case{2.5, ",", "2,5"},
    Case{2.5, ".", "2.5"},
    Case{0.5, ",", "0,5"},
    Case{0.25, ",", "0,25"},
    Case{15.0, ",", "15"},
    Case{0.0, ",", "0"},
    Case{7.0, ",", "7"},
    Case{1234567.75, ",", "1234567,75"},
    Case{999999999999999.0, ",", "999999999999999"},
    Case{123456789012.3456, ",", "123456789012,346"},
    Case{1e15, ",", "1E+15"},
    Case{2251799813685248.0, ",", "2,25179981368525E+15"},
    Case{2.5, "\u066B", "2\u066B5"}));

}  // namespace
