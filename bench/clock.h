#pragma once
// CLOCK_MONOTONIC is shared by all processes, so a parent's stamp before the spawn and a
// child's stamp at its first frame can be subtracted.

#include <cstdint>
#include <ctime>

namespace bench {

inline std::int64_t monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace bench
