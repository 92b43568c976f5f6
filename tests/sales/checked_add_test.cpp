/*
 * Checks addAndTestFault on both of its results, the sum stored through its first argument and the
 * fault it returns. A table covers faulting and harmless additions, and a separate test runs a
 * faulting one just before a plain one.
 */
#include "checked_add.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

struct Case {
    const char* name;
    double total;
    double price;
    bool faults;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class AddAndTestFault : public ::testing::TestWithParam<Case> {};

TEST_P(AddAndTestFault, StoresTheSumAndReportsOnlyInvalidDivisionOrOverflow)
{
    const Case& c = GetParam();
    double total = c.total;
    EXPECT_EQ(sales::addAndTestFault(total, c.price), c.faults);
    const double expected = c.total + c.price;
    // Infinity minus infinity is NaN, which is unequal even to itself, so EXPECT_EQ would fail on
    // a correct sum.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(total));
    else
        EXPECT_EQ(total, expected);
}

INSTANTIATE_TEST_SUITE_P(Additions, AddAndTestFault, ::testing::Values(
    Case{"overflow", kMax, kMax, true},
    Case{"invalid", kInf, -kInf, true},
    Case{"inexact", 0.1, 0.2, false},
    Case{"denormal operands", kTiny, kTiny, false},
    Case{"exact price", 14.75, 0.25, false},
    Case{"infinity stays infinite", kInf, 2.0, false}),
    [](const auto& info) {
        // Test names may not contain spaces, so "denormal operands" becomes "denormal_operands".
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

TEST(AddAndTestFault, IgnoresFlagsRaisedBeforeIt)
{
    double overflowed = kMax;
    // Asserted, since without a real overflow first the second addition would prove nothing.
    ASSERT_TRUE(sales::addAndTestFault(overflowed, kMax));
    double total = 1.0;
    EXPECT_FALSE(sales::addAndTestFault(total, 2.0));
    EXPECT_EQ(total, 3.0);
}

}  // namespace
