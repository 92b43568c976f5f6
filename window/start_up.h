#pragma once
// When the window's pictures and fonts are made ready, and on which threads.
//
// The first frame waits for the pictures shown at start and for the captions' fonts. That
// work is spread over a few helper threads while the toolkit starts and the window is
// built: the pictures are decoded from before the toolkit connects to the display, each
// is resized to its control once the screen's pixel ratio is known, and the window's own
// thread lays the captions out meanwhile. All of it is joined before the window is shown,
// and the helper threads end with it. From then on the window's thread does everything:
// it makes the hidden thumbnails one at a time whenever no other event waits, so that a
// click waits for one at most.

#include "form_adapter.h"
#include "label_painter.h"
#include "picture_cache.h"

#include <QThreadPool>

#include <cstddef>
#include <memory>
#include <vector>

class QWidget;

namespace window {

class StartUp {
public:
    // Begins decoding the pictures shown at start; needs no toolkit yet.
    StartUp();
    ~StartUp();

    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // With the toolkit started: queues the resizing of the pictures shown at start into
    // `pictures`, then lays the captions out on the calling thread.
    void prepare(PictureCache& pictures, qreal devicePixelRatio, const FormAdapter& form, const LabelFonts& fonts);

    // Waits for all of it; the helper threads end here.
    void finish();

private:
    std::unique_ptr<QThreadPool> pool_;
    // Decoded and then resized in this order.
    std::vector<std::size_t> shownPictures_;
};

// From the first frame on: makes the hidden thumbnails' pictures on `window`'s thread,
// one at a time whenever no other event waits.
void makeHiddenThumbnails(QWidget& window, PictureCache& pictures);

}  // namespace window
