/*
 * Draws labels and pictures straight from the layout table and the adapter's state, so the button
 * is the one control with a widget of its own and mouse events elsewhere arrive at the window
 * itself. Construction runs between StartUp's prepare and finish: pool threads fill the picture
 * cache meanwhile, and painting reads it afterwards. A control is known throughout by its
 * zero-based position in the table.
 */
#include "form_window.h"

#include "click_wiring.h"
#include "colours.h"
#include "fonts.h"
#include "geometry.h"
#include "hit_test.h"
#include "layout.h"
#include "pay_button.h"
#include "start_up.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>

namespace window {

namespace {

constexpr std::size_t kPayButton = 0;

}  // namespace

FormWindow::FormWindow(ErrorReporter reporter, const ServicesFilter& filter)
    : FormWindow(nullptr, std::move(reporter), filter)
{
}

FormWindow::FormWindow(StartUp& startUp, ErrorReporter reporter, const ServicesFilter& filter)
    : FormWindow(&startUp, std::move(reporter), filter)
{
}

FormWindow::FormWindow(StartUp* startUp, ErrorReporter reporter, const ServicesFilter& filter)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      counter_(filter ? filter(form_) : form_),
      reporter_(std::move(reporter)),
      fonts_{windowDefaultFont(), amountDueFont()}
{
    // Without a caller's StartUp a local one is made here; it lives to the end of this
    // constructor, long enough for finish below.
    std::optional<StartUp> own;
    if (!startUp)
        startUp = &own.emplace();
    startUp->prepare(pictures_, devicePixelRatioF(), form_, fonts_);

    // The button takes the window's font, so that font is set first.
    setFont(fonts_.standard);
    payButton_ = new PayButton(form_.caption(kPayButton), namedColour(kLayout[kPayButton].backColour), this);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Тарвелин"));
    setFixedSize(kClientWidth / kTwipsPerPixel, kClientHeight / kTwipsPerPixel);
    setFocusPolicy(Qt::NoFocus);
    // Qt then does not clear the background, so paintEvent has to cover the whole exposed area,
    // which its fillRect does first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    payButton_->setObjectName(QStringLiteral("Command1"));
    payButton_->setGeometry(pixelRect(kLayout[kPayButton].rect));
    connect(payButton_, &QPushButton::clicked, this, [this] { click(kPayButton); });
    payButton_->setFocus();
    // Waits for the pool's remaining tasks, which hold a reference to pictures_; after this no
    // pool thread writes to the cache.
    startUp->finish();
}

void FormWindow::centreOnScreen()
{
    if (const QScreen* s = screen())
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()).topLeft());
}

void FormWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), kWindowBackColour);
    // The comparison uses the value before the decrement, so the body sees 65 down to 0 and place
    // 1 is painted last.
    for (std::size_t i = kLayout.size(); i-- > 0;)
        if (form_.shown()[i] && event->region().intersects(pixelRect(kLayout[i].rect)))
            paintControl(painter, i);

    // The hidden thumbnails are made once the first frame is on screen.
    if (!std::exchange(thumbnailsQueued_, true))
        makeHiddenThumbnails(*this, pictures_);
}

void FormWindow::paintControl(QPainter& painter, std::size_t control)
{
    const ControlSpec& spec = kLayout[control];
    switch (spec.kind) {
    case Kind::Button:
        return;
    case Kind::Label:
        paintLabel(painter, spec, form_.caption(control), fonts_);
        return;
    case Kind::Picture:
        if (const QImage& image = pictures_.scaled(control, devicePixelRatioF()); !image.isNull())
            painter.drawImage(pixelRect(spec.rect).topLeft(), image);
        return;
    }
}

void FormWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = controlAt(twipPoint(event->position()), form_.shown());
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto released = controlAt(twipPoint(event->position()), form_.shown());
    // Emptied on each left release, so that an old press cannot pair with a later release; a press
    // on the bare window leaves it empty and starts nothing.
    const auto pressed = std::exchange(pressed_, std::nullopt);
    if (pressed && released == pressed)
        click(*pressed);
}

// The Pay button is the only stop in the tab order.
bool FormWindow::focusNextPrevChild(bool)
{
    return true;
}

void FormWindow::click(std::size_t control)
{
    const Binding binding = bindingOf(control);
    if (stopped_ || binding.operation == Binding::Operation::None)
        return;
    try {
        run(binding, counter_);
    } catch (const RunTimeError& error) {
        // Set before the reporter runs: a message box there keeps an event loop turning, and a
        // click arriving meanwhile must find the window stopped.
        stopped_ = true;
        reporter_(error);
    }
    // Reached after a failure as well, so changes made before it still show.
    for (std::size_t changed : form_.takeChanged())
        update(pixelRect(kLayout[changed].rect));
}

}  // namespace window
