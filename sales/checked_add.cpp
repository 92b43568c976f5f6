#include "checked_add.h"

#include <cfenv>

namespace sales {

namespace {
constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

bool addAndTestFault(double& total, double price)
{
    std::feclearexcept(kFaults);
    // Volatile operands keep the addition between the clear and the test.
    const volatile double augend = total;
    const volatile double addend = price;
    total = augend + addend;
    return std::fetestexcept(kFaults) != 0;
}

}  // namespace sales
