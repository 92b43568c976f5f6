#pragma once
// Makes a picture ready for a control: the control's picture, resized once to the
// control's rectangle in device pixels and kept; made again only when the screen's pixel
// ratio changes. Different controls may be made ready on different threads at once.

#include <QImage>

#include <array>
#include <cstddef>

namespace window {

class PictureCache {
public:
    // A null image for a control whose picture is missing.
    const QImage& scaled(std::size_t control, qreal devicePixelRatio);

private:
    struct Entry {
        qreal ratio = 0;
        QImage image;
    };
    std::array<Entry, 66> entries_;
};

}  // namespace window
