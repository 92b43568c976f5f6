/*
 * Formats the value independently of the locale, then swaps in the caller's separator and a
 * capital exponent mark: 3.25 with a comma becomes 3,25.
 */
#include "amount_text.h"

#include <charconv>

namespace sales {

std::string amountText(double value, std::string_view decimalSeparator)
{
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15);
    std::string text;
    for (const char* c = digits; c != written.ptr; ++c) {
        if (*c == '.')
            text += decimalSeparator;
        else
            text += *c == 'e' ? 'E' : *c;
    }
    return text;
}

}  // namespace sales
