#pragma once
// Resizes an indexed picture straight into premultiplied ARGB, with no full-size colour
// copy in between. Along an axis that shrinks, each output pixel is the average of the
// source area it covers; along one that grows, it blends the two nearest source pixels.
// Averaging premultiplied colour keeps the transparent ground from darkening an edge.

#include <QImage>

namespace assets {

// `indexed` is Format_Indexed8; the result is Format_ARGB32_Premultiplied of `size`.
QImage resampled(const QImage& indexed, QSize size);

}  // namespace assets
