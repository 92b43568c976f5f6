#pragma once
// What a measuring child process does: show a window, time its first frame or its clicks,
// and write the figures to stdout for the parent.

#include <cstdint>

namespace bench {

// CLOCK_MONOTONIC is shared by all processes, so a parent's stamp before the spawn and
// a child's stamp at its first frame can be subtracted.
std::int64_t monotonicNs();

// Each returns the process's exit status; argv[0] is passed on to the toolkit.
int showFormAndReportFirstFrame(char* argv0);
int showBareWindowAndReportFirstFrame(char* argv0);
int clickProductAndReport(char* argv0, int clicks);

}  // namespace bench
