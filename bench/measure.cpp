/*
 * Turns child runs into one platform's figures. Starts, peaks and first-click waits are medians
 * over kRuns processes each, while the click time and its peak come from a single run. A failed
 * run or a missing figure throws out of the whole measurement, so no partial result is returned.
 */
#include "measure.h"

#include "child_run.h"
#include "modes.h"

#include <algorithm>

namespace bench {

namespace {

// Sorts its own copy. An even count averages the two middle values, so 1, 2, 4, 9 gives 3; the
// list must not be empty, as there would be no middle to read.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double startMs(const ChildRun& run)
{
    // Both stamps are nanoseconds, so a difference of 250,000,000 becomes 250 ms.
    return static_cast<double>(figure(run, "first_frame_ns") - run.spawnNs) / 1e6;
}

double peakMiB(const ChildRun& run)
{
    return static_cast<double>(figure(run, "peak_kib")) / 1024.0;
}

}  // namespace

PlatformFigures measure(const std::string& self, const Platform& platform)
{
    const auto& env = platform.environment;

    // One start of each, not counted, so that neither pays alone for a cold file cache.
    runChild(self, kFormMode, env);
    runChild(self, kBareMode, env);

    // Alternated, so that whatever else the machine does weighs on both alike.
    std::vector<double> formStart, formPeak, bareStart, barePeak;
    for (int i = 0; i < kRuns; ++i) {
        const ChildRun form = runChild(self, kFormMode, env);
        const ChildRun bare = runChild(self, kBareMode, env);
        formStart.push_back(startMs(form));
        formPeak.push_back(peakMiB(form));
        bareStart.push_back(startMs(bare));
        barePeak.push_back(peakMiB(bare));
    }

    std::vector<double> firstClickWait;
    for (int i = 0; i < kRuns; ++i)
        firstClickWait.push_back(
            static_cast<double>(figure(runChild(self, kFirstClickMode, env), "first_click_wait_ns")) / 1e6);

    const ChildRun clicks = runChild(self, kClickMode, env);

    return {.platform = platform.name,
            .formStartMs = median(formStart),
            .bareStartMs = median(bareStart),
            .firstClickWaitMs = median(firstClickWait),
            .clickUs = static_cast<double>(figure(clicks, "click_median_ns")) / 1e3,
            .formPeakMiB = median(formPeak),
            .barePeakMiB = median(barePeak),
            .clicksPeakMiB = peakMiB(clicks)};
}

}  // namespace bench
