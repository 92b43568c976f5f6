#pragma once
// Which control takes a click: the button wherever it lies, else the first shown control
// in the stored order whose rectangle holds the point, else none (the bare window).

#include "control_spec.h"

#include <bitset>
#include <cstddef>
#include <optional>

namespace window {

using Visibility = std::bitset<66>;

// The control's position in the layout table, or nothing for the bare window.
std::optional<std::size_t> controlAt(TwipPoint point, const Visibility& shown);

}  // namespace window
