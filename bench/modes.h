#pragma once
// The command-line modes in which this program runs as a measuring child.

#include <string_view>

namespace bench {

constexpr std::string_view kFormMode = "--first-frame-form";
constexpr std::string_view kBareMode = "--first-frame-bare";
constexpr std::string_view kFirstClickMode = "--first-click";
constexpr std::string_view kClickMode = "--clicks";

constexpr int kClicks = 500;

}  // namespace bench
