// Prints the window's start time, click time and peak memory next to a bare Qt window's,
// each start measured in a fresh process that this program runs as a copy of itself.

#include "probes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

constexpr int kStartRuns = 15;
constexpr int kClicks = 500;

constexpr double kStartRatioTarget = 1.5;
constexpr double kClickTargetUs = 1000.0;
constexpr double kMemoryMarginTargetMiB = 20.0;

constexpr std::string_view kFormMode = "--first-frame-form";
constexpr std::string_view kBareMode = "--first-frame-bare";
constexpr std::string_view kClickMode = "--clicks";

using Figures = std::map<std::string, long long, std::less<>>;

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "tarvelin_bench: %s\n", message.c_str());
    std::exit(1);
}

std::string selfPath()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        fail("cannot find its own executable");
    return std::string(path, static_cast<std::size_t>(n));
}

struct ChildRun {
    std::int64_t spawnNs;
    Figures figures;
};

// The stamp is taken just before the spawn, so a start covers everything the user waits
// for: fork, exec, loading the libraries, the toolkit's set-up and the first paint.
ChildRun runChild(const std::string& self, std::string_view mode)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        fail(std::string("pipe: ") + std::strerror(errno));
    // The toolkit's chatter goes aside and is shown only when a run fails.
    const int err = memfd_create("tarvelin_bench-stderr", MFD_CLOEXEC);
    if (err < 0)
        fail(std::string("memfd_create: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);

    std::string modeArg(mode);
    std::string selfArg(self);
    char* argv[] = {selfArg.data(), modeArg.data(), nullptr};
    pid_t pid = 0;
    const std::int64_t spawn = bench::monotonicNs();
    const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0)
        fail(std::string("cannot start itself: ") + std::strerror(rc));

    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);

    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string said;
        for (ssize_t n; (n = pread(err, buffer, sizeof buffer, static_cast<off_t>(said.size()))) > 0;)
            said.append(buffer, static_cast<std::size_t>(n));
        fail("the " + modeArg + " run failed (" +
             (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                : "signal " + std::to_string(WTERMSIG(status))) +
             "); it said:\n" + said);
    }
    close(err);

    ChildRun run{spawn, {}};
    std::istringstream lines(text);
    std::string key;
    long long value = 0;
    while (lines >> key >> value)
        run.figures[key] = value;
    return run;
}

long long figure(const ChildRun& run, std::string_view key)
{
    const auto it = run.figures.find(key);
    if (it == run.figures.end())
        fail("a run did not report " + std::string(key));
    return it->second;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct StartFigures {
    double startMs;
    double peakMiB;
};

StartFigures measureStart(const ChildRun& run)
{
    return {static_cast<double>(figure(run, "first_frame_ns") - run.spawnNs) / 1e6,
            static_cast<double>(figure(run, "peak_kib")) / 1024.0};
}

void row(const char* what, double value, const char* unit, const char* target = nullptr, bool met = true)
{
    if (target)
        std::printf("  %-46s %8.2f %-4s  target %-10s %s\n", what, value, unit, target, met ? "met" : "MISSED");
    else
        std::printf("  %-46s %8.2f %s\n", what, value, unit);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2) {
        // A child that hangs would stall the whole run; let it die instead.
        alarm(60);
        if (argv[1] == kFormMode)
            return bench::showFormAndReportFirstFrame(argv[0]);
        if (argv[1] == kBareMode)
            return bench::showBareWindowAndReportFirstFrame(argv[0]);
        if (argv[1] == kClickMode)
            return bench::clickProductAndReport(argv[0], kClicks);
    }
    if (argc != 1)
        fail("takes no arguments");

    // Offscreen unless the caller chose a platform, say QT_QPA_PLATFORM=xcb with a DISPLAY.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string self = selfPath();

    // One start of each, not counted, so that neither pays alone for a cold file cache.
    runChild(self, kFormMode);
    runChild(self, kBareMode);

    std::vector<double> formStart, formPeak, bareStart, barePeak;
    for (int i = 0; i < kStartRuns; ++i) {
        const StartFigures form = measureStart(runChild(self, kFormMode));
        const StartFigures bare = measureStart(runChild(self, kBareMode));
        formStart.push_back(form.startMs);
        formPeak.push_back(form.peakMiB);
        bareStart.push_back(bare.startMs);
        barePeak.push_back(bare.peakMiB);
    }
    const ChildRun clicks = runChild(self, kClickMode);

    const double formStartMs = median(formStart);
    const double bareStartMs = median(bareStart);
    const double startRatio = formStartMs / bareStartMs;
    const double clickUs = static_cast<double>(figure(clicks, "click_median_ns")) / 1e3;
    const double formPeakMiB = median(formPeak);
    const double barePeakMiB = median(barePeak);
    const double memoryMarginMiB = formPeakMiB - barePeakMiB;
    const double clicksPeakMiB = static_cast<double>(figure(clicks, "peak_kib")) / 1024.0;

    std::printf("tarvelin_bench on the %s platform: medians of %d starts each in fresh processes, %d clicks\n\n",
                std::getenv("QT_QPA_PLATFORM"), kStartRuns, kClicks);
    row("process start to first frame, Form1", formStartMs, "ms");
    row("process start to first frame, bare window", bareStartMs, "ms");
    row("start ratio Form1 / bare", startRatio, "", "<= 1.5", startRatio <= kStartRatioTarget);
    row("product click with its repaint", clickUs, "us", "< 1000 us", clickUs < kClickTargetUs);
    row("peak resident memory at first frame, Form1", formPeakMiB, "MiB");
    row("peak resident memory at first frame, bare", barePeakMiB, "MiB");
    row("peak resident memory Form1 - bare", memoryMarginMiB, "MiB", "<= 20 MiB",
        memoryMarginMiB <= kMemoryMarginTargetMiB);
    row("peak resident memory after the clicks, Form1", clicksPeakMiB, "MiB");
    return 0;
}
