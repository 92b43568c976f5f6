#pragma once
// The window Form1: builds the controls from the layout, paints them, and turns clicks
// into operations.
//
// How a click travels: a press and a release of the left button become a point in twips;
// the hit test names the control under it; if both fell on the same control, its wiring
// runs the operation, which changes captions and visibility through the FormAdapter; when
// the operation has returned, the rectangles of the changed controls are marked for
// repaint, and paintEvent draws them from the adapter's state. The Pay button is a widget
// of its own and reaches the same wiring through its clicked signal.

#include "form_adapter.h"
#include "label_painter.h"
#include "picture_cache.h"
#include "run_time_error.h"
#include "sales_counter.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace window {

class PayButton;
class StartUp;

// Stands between the operations and the window's own services; a test puts one there
// to make a change fail.
using ServicesFilter = std::function<sales::FormServices&(FormAdapter&)>;

class FormWindow final : public QWidget {
public:
    explicit FormWindow(ErrorReporter reporter = reportAndQuit, const ServicesFilter& filter = {});
    // With the pictures already being decoded since before the toolkit started.
    explicit FormWindow(StartUp& startUp, ErrorReporter reporter = reportAndQuit, const ServicesFilter& filter = {});

    const FormAdapter& form() const { return form_; }
    double basketTotal() const { return counter_.basketTotal(); }
    PayButton* payButton() const { return payButton_; }

    // Places the window in the middle of its screen's available area.
    void centreOnScreen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    FormWindow(StartUp* startUp, ErrorReporter reporter, const ServicesFilter& filter);

    void click(std::size_t control);
    void paintControl(QPainter& painter, std::size_t control);

    FormAdapter form_;
    sales::SalesCounter counter_;
    ErrorReporter reporter_;
    PictureCache pictures_;
    PayButton* payButton_ = nullptr;
    LabelFonts fonts_;
    std::optional<std::size_t> pressed_;
    bool stopped_ = false;
    bool thumbnailsQueued_ = false;
};

}  // namespace window
