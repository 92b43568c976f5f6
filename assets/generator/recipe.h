#pragma once
// How each picture is made: a drawn picture is one or more items, each painted into its
// own box of the canvas; a cut-out thumbnail is one item of a drawn group picture,
// copied pixel for pixel onto an empty canvas of the group's size.

#include "picture_id.h"

#include <QPainter>
#include <QSizeF>

#include <optional>
#include <span>
#include <vector>

namespace assets::generator {

// Paints one item with the painter's origin at the top left corner of the item's box and
// `size` the box in pixels. The item should reach all four edges of the box; the renderer
// fits it to the box exactly.
using DrawItem = void (*)(QPainter& painter, QSizeF size);

// Edges as fractions of the canvas: x from the left, y from the top.
struct FractionBox {
    double left, top, right, bottom;
};

struct Item {
    FractionBox box;
    DrawItem draw;
};

enum class Placement {
    InPlace,            // where it stands in the group picture
    Centred,            // in the middle of the canvas
    CentredAcross,      // straight across to the middle width
    CentredVertically,  // straight up or down to the middle height
    At,                 // its top left corner at the given fractions
};

struct CutOut {
    PictureId group;
    int item;
    Placement placement;
    double left = 0.0;
    double top = 0.0;
};

struct Recipe {
    PictureId id;
    int width;
    int height;
    std::vector<Item> items;       // drawn pictures
    std::optional<CutOut> cutOut;  // cut-out thumbnails
};

// Every picture, drawn ones before the cut-outs taken from them.
std::span<const Recipe> recipes();

const Recipe& recipeFor(PictureId id);

}  // namespace assets::generator
