#pragma once
// What a measuring child process does: show a window, time its first frame, its first
// click or its clicks, and write the figures to stdout for the parent.

namespace bench {

// Each returns the process's exit status; argv[0] is passed on to the toolkit.
int showFormAndReportFirstFrame(char* argv0);
int showBareWindowAndReportFirstFrame(char* argv0);
int clickAtFirstFrameAndReport(char* argv0);
int clickProductAndReport(char* argv0, int clicks);

}  // namespace bench
