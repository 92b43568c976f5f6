// The measuring side of the benchmark: runs inside a fresh child process for each figure.
// Form1 is built as the program builds it: the start-up work begins before the toolkit.

#include "probes.h"

#include "clock.h"
#include "form_window.h"
#include "geometry.h"
#include "layout.h"
#include "paint_watch.h"
#include "start_up.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

namespace {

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

// Queued, not sent: the click waits behind whatever the window has queued for itself.
void postClick(QWidget& widget, QPoint at)
{
    const QPointF local(at);
    const QPointF global(widget.mapToGlobal(at));
    QCoreApplication::postEvent(&widget, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                         Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&widget, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                         Qt::NoButton, Qt::NoModifier));
}

// Restarts a paint watch when a mouse button release reaches the widget, so that the next
// paint it sees is the click's repaint.
class ReleaseWatch final : public QObject {
public:
    ReleaseWatch(QWidget* widget, PaintWatch& paints) : widget_(widget), paints_(paints)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ && event->type() == QEvent::MouseButtonRelease) {
            released_ = true;
            paints_.reset();
        }
        return false;
    }

    bool released() const { return released_; }

private:
    QWidget* widget_;
    PaintWatch& paints_;
    bool released_ = false;
};

// Form1 built as the program builds it, centred and not yet shown.
struct StartedForm {
    explicit StartedForm(char* argv0) : argv{argv0, nullptr}, app(argc, argv), form(startUp, stopOnError)
    {
        form.centreOnScreen();
    }

    int argc = 1;
    char* argv[2];
    window::StartUp startUp;
    QApplication app;
    window::FormWindow form;
};

}  // namespace

int showFormAndReportFirstFrame(char* argv0)
{
    StartedForm started(argv0);
    return reportFirstFrame(started.form);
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

// What a user who clicks the first product the moment the window appears waits for.
int clickAtFirstFrameAndReport(char* argv0)
{
    StartedForm started(argv0);
    window::FormWindow& form = started.form;
    const QPoint hotSpot = centreOfHotSpot("Label3");
    PaintWatch paints(&form);
    ReleaseWatch release(&form, paints);
    std::int64_t firstFrame = 0;
    paints.atFirstPaint([&] {
        firstFrame = paints.paintedAt();
        postClick(form, hotSpot);
    });
    form.show();
    if (!paints.waitForPaint(QEventLoop::WaitForMoreEvents)) {
        std::fputs("tarvelin_bench: the window was never painted\n", stderr);
        return 2;
    }
    if (!processEventsUntil([&] { return release.released(); }, QEventLoop::AllEvents) ||
        !paints.waitForPaint(QEventLoop::AllEvents)) {
        std::fputs("tarvelin_bench: the first click was not repainted\n", stderr);
        return 2;
    }
    std::printf("first_click_wait_ns %lld\n", static_cast<long long>(paints.paintedAt() - firstFrame));
    return 0;
}

int clickProductAndReport(char* argv0, int clicks)
{
    StartedForm started(argv0);
    window::FormWindow& form = started.form;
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
