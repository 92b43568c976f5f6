#pragma once
// Takes one item out of an indexed group picture onto an empty canvas of the same size,
// the same pixels in the same palette, at the place its recipe gives.

#include "indexed_image.h"
#include "recipe.h"

#include <QRect>

namespace assets::generator {

// Where the item's box lands on the cut-out canvas.
QPoint cutOutPlace(const CutOut& cut, const QRect& itemBox, QSize canvas);

IndexedImage cutOutItem(const IndexedImage& group, const QRect& itemBox, QPoint place);

}  // namespace assets::generator
