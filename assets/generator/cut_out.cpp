/*
 * Works out where an item's box goes on the canvas, then copies that box's pixels there with
 * everything else left transparent.
 */
#include "cut_out.h"

#include <cmath>

namespace assets::generator {

QPoint cutOutPlace(const CutOut& cut, const QRect& itemBox, QSize canvas)
{
    const int centredX = (canvas.width() - itemBox.width()) / 2;
    const int centredY = (canvas.height() - itemBox.height()) / 2;
    switch (cut.placement) {
    case Placement::InPlace:
        return itemBox.topLeft();
    case Placement::Centred:
        return {centredX, centredY};
    case Placement::CentredAcross:
        return {centredX, itemBox.top()};
    case Placement::CentredVertically:
        return {itemBox.left(), centredY};
    case Placement::At:
        return {static_cast<int>(std::lround(cut.left * canvas.width())),
                static_cast<int>(std::lround(cut.top * canvas.height()))};
    }
    return itemBox.topLeft();
}

IndexedImage cutOutItem(const IndexedImage& group, const QRect& itemBox, QPoint place)
{
    // Copying the group keeps its size and palette, so indexes can be moved without any colour
    // conversion.
    IndexedImage out = group;
    std::fill(out.pixels.begin(), out.pixels.end(), kTransparentIndex);
    // The moved box must stay inside the canvas, because at() checks no range. A box at 10 placed
    // at 25 shifts each column by 15.
    const QPoint shift = place - itemBox.topLeft();
    for (int y = itemBox.top(); y <= itemBox.bottom(); ++y)
        for (int x = itemBox.left(); x <= itemBox.right(); ++x)
            out.at(x + shift.x(), y + shift.y()) = group.at(x, y);
    return out;
}

}  // namespace assets::generator
