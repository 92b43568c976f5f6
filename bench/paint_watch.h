#pragma once
// Sees each paint of one widget and notes when the widget has finished painting, before
// any work the paint queued for later.

#include <QEventLoop>
#include <QObject>

#include <cstdint>
#include <functional>

class QWidget;

namespace bench {

// Processes events until `done` holds; false if it does not within ten seconds.
bool processEventsUntil(const std::function<bool()>& done, QEventLoop::ProcessEventsFlags flags);

class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget* widget);

    // Runs once, as the first paint ends: what it posts queues behind what that paint queued.
    void atFirstPaint(std::function<void()> action) { atFirstPaint_ = std::move(action); }

    bool eventFilter(QObject* watched, QEvent* event) override;

    // From here on, the next paint counts.
    void reset() { painted_ = false; }
    bool painted() const { return painted_; }
    // When the first paint since the last reset ended.
    std::int64_t paintedAt() const { return paintedAt_; }

    // False if no paint came in time.
    bool waitForPaint(QEventLoop::ProcessEventsFlags flags);

private:
    QWidget* widget_;
    std::function<void()> atFirstPaint_;
    bool painted_ = false;
    bool delivering_ = false;
    std::int64_t paintedAt_ = 0;
};

}  // namespace bench
