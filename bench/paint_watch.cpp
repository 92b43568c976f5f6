/*
 * Times the end of a widget's paint by taking the paint event over in an event filter. The filter
 * sends the event on to the widget itself and reads the clock once that call returns. Waiting
 * pumps the event loop until the flag set there is true.
 */
#include "paint_watch.h"

#include "clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace bench {

namespace {

constexpr std::int64_t kWaitLimitNs = 10'000'000'000;

}  // namespace

bool processEventsUntil(const std::function<bool()>& done, QEventLoop::ProcessEventsFlags flags)
{
    const std::int64_t deadline = monotonicNs() + kWaitLimitNs;
    while (!done()) {
        if (monotonicNs() > deadline)
            return false;
        QCoreApplication::processEvents(flags);
    }
    return true;
}

PaintWatch::PaintWatch(QWidget* widget) : widget_(widget)
{
    widget->installEventFilter(this);
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_ || event->type() != QEvent::Paint || delivering_)
        return false;
    // The nested send passes through this filter again; the flag lets that pass reach the widget
    // instead of recursing.
    delivering_ = true;
    QCoreApplication::sendEvent(widget_, event);
    delivering_ = false;
    if (!painted_)
        paintedAt_ = monotonicNs();
    painted_ = true;
    if (atFirstPaint_)
        std::exchange(atFirstPaint_, {})();
    return true;
}

bool PaintWatch::waitForPaint(QEventLoop::ProcessEventsFlags flags)
{
    return processEventsUntil([this] { return painted_; }, flags);
}

}  // namespace bench
