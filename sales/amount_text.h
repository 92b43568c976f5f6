#pragma once
// An amount as the amount lines show it: the given decimal separator, no thousands
// separator, no trailing zeros, at most 15 significant digits, a zero before the
// separator; from 1E+15 up the general form with an exponent.

#include <string>
#include <string_view>

namespace sales {

std::string amountText(double value, std::string_view decimalSeparator);

}  // namespace sales
