#pragma once
// Reduces a straight-alpha picture to the GIF palette: 253 colours chosen for the
// picture at indexes 2 to 254, dithered, with every transparent pixel at index 255.

#include "indexed_image.h"

#include <QImage>

namespace assets::generator {

IndexedImage quantize(const QImage& picture);

}  // namespace assets::generator
