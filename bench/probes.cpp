// The measuring side of the benchmark: runs inside a fresh child process for each figure.

#include "probes.h"

#include "form_window.h"
#include "geometry.h"
#include "layout.h"
#include "start_up.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

namespace {

constexpr std::int64_t kPaintLimitNs = 10'000'000'000;

// Sees each paint of one widget and notes when the widget has finished painting, before
// any work the paint queued for later.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != widget_ || event->type() != QEvent::Paint || delivering_)
            return false;
        delivering_ = true;
        QCoreApplication::sendEvent(widget_, event);
        delivering_ = false;
        if (!painted_)
            paintedAt_ = monotonicNs();
        painted_ = true;
        return true;
    }

    void reset() { painted_ = false; }
    std::int64_t paintedAt() const { return paintedAt_; }

    // Processes events until a paint has gone through; false if none came in time.
    bool waitForPaint(QEventLoop::ProcessEventsFlags flags)
    {
        const std::int64_t deadline = monotonicNs() + kPaintLimitNs;
        while (!painted_) {
            if (monotonicNs() > deadline)
                return false;
            QCoreApplication::processEvents(flags);
        }
        return true;
    }

private:
    QWidget* widget_;
    bool painted_ = false;
    bool delivering_ = false;
    std::int64_t paintedAt_ = 0;
};

long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The first frame needs the platform to expose the window, so this one may block.
int reportFirstFrame(QWidget& window)
{
    PaintWatch watch(&window);
    window.show();
    if (!watch.waitForPaint(QEventLoop::WaitForMoreEvents)) {
        std::fputs("tarvelin_bench: the window was never painted\n", stderr);
        return 2;
    }
    const std::int64_t frame = watch.paintedAt();
    std::printf("first_frame_ns %lld\npeak_kib %ld\n", static_cast<long long>(frame), peakResidentKiB());
    return 0;
}

QPoint centreOfHotSpot(std::string_view name)
{
    for (const auto& spec : window::kLayout)
        if (spec.name == name)
            return window::pixelRect(spec.rect).center();
    std::fprintf(stderr, "tarvelin_bench: no control %.*s\n", static_cast<int>(name.size()), name.data());
    std::exit(2);
}

// A modal message box would stall the run; a failed purchase ends it instead.
void stopOnError(const window::RunTimeError& error)
{
    std::fprintf(stderr, "tarvelin_bench: run-time error %d: %s\n", error.number, error.what());
    std::exit(2);
}

}  // namespace

std::int64_t monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

int showFormAndReportFirstFrame(char* argv0)
{
    int argc = 1;
    char* argv[] = {argv0, nullptr};
    window::StartUp startUp;
    QApplication app(argc, argv);
    window::FormWindow form(startUp);
    form.centreOnScreen();
    return reportFirstFrame(form);
}

int showBareWindowAndReportFirstFrame(char* argv0)
{
    int argc = 1;
    char* argv[] = {argv0, nullptr};
    QApplication app(argc, argv);
    QWidget bare;
    bare.setFixedSize(window::kClientWidth / window::kTwipsPerPixel, window::kClientHeight / window::kTwipsPerPixel);
    QPalette palette = bare.palette();
    palette.setColor(QPalette::Window, QColor(64, 64, 64));
    bare.setPalette(palette);
    bare.setAutoFillBackground(true);
    return reportFirstFrame(bare);
}

int clickProductAndReport(char* argv0, int clicks)
{
    int argc = 1;
    char* argv[] = {argv0, nullptr};
    window::StartUp startUp;
    QApplication app(argc, argv);
    window::FormWindow form(startUp, stopOnError);
    form.centreOnScreen();
    PaintWatch watch(&form);
    form.show();
    if (!watch.waitForPaint(QEventLoop::WaitForMoreEvents)) {
        std::fputs("tarvelin_bench: the window was never shown\n", stderr);
        return 2;
    }

    // Every click on the first product raises the amount due, so every click repaints.
    const QPoint hotSpot = centreOfHotSpot("Label3");
    std::vector<std::int64_t> durations;
    durations.reserve(static_cast<std::size_t>(clicks));
    for (int i = 0; i < clicks; ++i) {
        watch.reset();
        const std::int64_t start = monotonicNs();
        QTest::mouseClick(&form, Qt::LeftButton, {}, hotSpot);
        if (!watch.waitForPaint(QEventLoop::AllEvents)) {
            std::fprintf(stderr, "tarvelin_bench: click %d was not repainted\n", i + 1);
            return 2;
        }
        durations.push_back(monotonicNs() - start);
    }
    const auto middle = durations.begin() + static_cast<std::ptrdiff_t>(durations.size() / 2);
    std::nth_element(durations.begin(), middle, durations.end());
    std::printf("click_median_ns %lld\npeak_kib %ld\n", static_cast<long long>(*middle), peakResidentKiB());
    return 0;
}

}  // namespace bench
