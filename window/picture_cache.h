#pragma once
// Each picture control's picture, shrunk smoothly to the control's rectangle in device
// pixels once and kept; made again only when the screen's pixel ratio changes.

#include <QImage>

#include <array>
#include <cstddef>

namespace window {

class PictureCache {
public:
    // A null image for a control whose picture is missing.
    const QImage& scaled(std::size_t control, qreal devicePixelRatio);

    // Makes every picture control's image, shown or not, so that a click that shows a
    // thumbnail only draws it.
    void prepareAll(qreal devicePixelRatio);

private:
    struct Entry {
        qreal ratio = 0;
        QImage image;
    };
    std::array<Entry, 66> entries_;
};

}  // namespace window
