#pragma once
// Paints a drawn picture: each item into its own box, fitted so that its opaque pixels
// touch the box's four edges and stay inside it, every pixel made fully opaque or fully
// transparent.

#include "recipe.h"

#include <QImage>
#include <QRect>

namespace assets::generator {

QRect pixelBox(const FractionBox& box, QSize canvas);

// The smallest rectangle holding every pixel whose alpha is not zero.
QRect opaqueBounds(const QImage& image);

// A straight-alpha ARGB32 image of the recipe's canvas with all of its items.
QImage renderDrawn(const Recipe& recipe);

}  // namespace assets::generator
