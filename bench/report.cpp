/*
 * Prints the benchmark's figures as aligned rows, with a separate pass over the platforms for each
 * group of rows. The start ratio and the memory margin are worked out here from the measured
 * values, and a row that carries a target also says whether it was met. Nothing is returned, so a
 * missed target shows only in the printed text.
 */
#include "report.h"

#include <cstdio>
#include <optional>

namespace bench {

namespace {

// The start ratio is judged on X alone: the offscreen platform skips the display round
// trips that a user's start pays for.
constexpr const char* kJudgedStartPlatform = "xcb";
// The target texts in report() spell these limits out by hand, so a limit and its text must change
// together.
constexpr double kStartRatioTarget = 1.5;
constexpr double kFirstClickWaitTargetMs = 3.0;
constexpr double kClickTargetUs = 1000.0;
constexpr double kMemoryMarginTargetMiB = 15.0;

struct Target {
    const char* text;
    bool met;
};

// Without a target the row ends after the unit, and an empty unit leaves no trailing space.
void row(const PlatformFigures& figures, const char* what, double value, const char* unit,
         std::optional<Target> target = std::nullopt)
{
    std::printf("  %-9s  %-46s %8.2f", figures.platform.c_str(), what, value);
    if (target)
        std::printf(" %-3s  target %-16s %s\n", unit, target->text, target->met ? "met" : "MISSED");
    else
        std::printf("%s%s\n", *unit ? " " : "", unit);
}

}  // namespace

void report(const std::vector<PlatformFigures>& platforms)
{
    for (const PlatformFigures& f : platforms) {
        const double ratio = f.formStartMs / f.bareStartMs;
        // 300 ms against 200 ms gives 1.5, which still meets the target.
        row(f, "first frame ratio Form1 / bare window", ratio, "",
            f.platform == kJudgedStartPlatform ? std::optional<Target>({"<= 1.5, aim 1.3", ratio <= kStartRatioTarget})
                                               : std::nullopt);
    }
    std::printf("\n");
    for (const PlatformFigures& f : platforms) {
        row(f, "process start to first frame, Form1", f.formStartMs, "ms");
        row(f, "process start to first frame, bare window", f.bareStartMs, "ms");
    }
    std::printf("\n");
    for (const PlatformFigures& f : platforms)
        row(f, "first click, end of first paint to its repaint", f.firstClickWaitMs, "ms",
            Target{"<= 3 ms", f.firstClickWaitMs <= kFirstClickWaitTargetMs});
    // This limit is strict: exactly 1000 us is a miss, while the other figures may equal theirs.
    for (const PlatformFigures& f : platforms)
        row(f, "product click with its repaint", f.clickUs, "us",
            Target{"well under 1 ms", f.clickUs < kClickTargetUs});
    std::printf("\n");
    for (const PlatformFigures& f : platforms) {
        // Peaks of 95 and 80 MiB give a margin of 15, still within the target.
        const double margin = f.formPeakMiB - f.barePeakMiB;
        row(f, "peak resident memory Form1 - bare window", margin, "MiB",
            Target{"<= 15 MiB", margin <= kMemoryMarginTargetMiB});
    }
    for (const PlatformFigures& f : platforms) {
        row(f, "peak resident memory at first frame, Form1", f.formPeakMiB, "MiB");
        row(f, "peak resident memory at first frame, bare", f.barePeakMiB, "MiB");
        row(f, "peak resident memory after the clicks, Form1", f.clicksPeakMiB, "MiB");
    }
}

}  // namespace bench
