#pragma once
// Prints the figures with their targets: the start ratio on X first, and each figure's
// lines for all platforms together, every line naming its platform.

#include "measure.h"

#include <vector>

namespace bench {

void report(const std::vector<PlatformFigures>& platforms);

}  // namespace bench
