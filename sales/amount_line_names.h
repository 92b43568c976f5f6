#pragma once
// The names and fixed texts of the amount lines.

#include <string_view>

namespace sales {

inline constexpr std::string_view kAmountDueLine = "Label2";
inline constexpr std::string_view kPaidAmountLine = "Label21";
inline constexpr std::string_view kDuePrefix = "Дължите: ";
inline constexpr std::string_view kPaidPrefix = "Платихте: ";

}  // namespace sales
