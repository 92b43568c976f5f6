// Prints Form1's start, first click, click and memory figures next to a bare Qt window's,
// on a private X server when one can be started and on Qt's offscreen platform; each
// figure comes from fresh processes that this program runs as copies of itself.

#include "child_process.h"
#include "child_run.h"
#include "measure.h"
#include "modes.h"
#include "probes.h"
#include "report.h"
#include "x_server.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

// The server's own words may run over several lines; the notice takes one.
std::string oneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n')
            c = ' ';
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

int measureAndReport()
{
    const std::string self = bench::selfPath();

    std::unique_ptr<e2e::XServer> server;
    std::string noServer;
    if (!e2e::findOnPath("Xvfb"))
        noServer = "Xvfb is not on PATH";
    else
        try {
            server = std::make_unique<e2e::XServer>();
        } catch (const std::exception& e) {
            noServer = oneLine(e.what());
        }

    std::vector<bench::PlatformFigures> figures;
    if (server) {
        std::printf("tarvelin_bench on xcb (a private Xvfb at %s) and offscreen:", server->display().c_str());
    } else {
        std::printf("xcb: not measured, %s; measuring offscreen only\n", noServer.c_str());
        std::printf("tarvelin_bench on offscreen:");
    }
    std::printf(" medians of %d fresh processes each, Form1 and the bare window alternated after one uncounted "
                "start of each; clicks are the median of %d in one process\n\n",
                bench::kRuns, bench::kClicks);
    std::fflush(stdout);

    if (server) {
        figures.push_back(bench::measure(
            self, {"xcb", e2e::environmentWithout({"WAYLAND_DISPLAY"},
                                                  {"DISPLAY=" + server->display(), "QT_QPA_PLATFORM=xcb"})}));
        server.reset();
    }
    figures.push_back(bench::measure(
        self, {"offscreen", e2e::environmentWithout({"DISPLAY", "WAYLAND_DISPLAY"}, {"QT_QPA_PLATFORM=offscreen"})}));

    bench::report(figures);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2) {
        // A child that hangs would stall the whole run; let it die instead.
        alarm(60);
        if (argv[1] == bench::kFormMode)
            return bench::showFormAndReportFirstFrame(argv[0]);
        if (argv[1] == bench::kBareMode)
            return bench::showBareWindowAndReportFirstFrame(argv[0]);
        if (argv[1] == bench::kFirstClickMode)
            return bench::clickAtFirstFrameAndReport(argv[0]);
        if (argv[1] == bench::kClickMode)
            return bench::clickProductAndReport(argv[0], bench::kClicks);
    }
    if (argc != 1) {
        std::fputs("tarvelin_bench: takes no arguments\n", stderr);
        return 1;
    }
    try {
        return measureAndReport();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarvelin_bench: %s\n", e.what());
        return 1;
    }
}
