#pragma once
// Writes an indexed picture as a GIF89a file: one frame covering the canvas, one graphic
// control extension (transparency at index 255, no disposal, no delay), the global table
// only, no other extension.

#include "indexed_image.h"

#include <QByteArray>

namespace assets::generator {

QByteArray encodeGif(const IndexedImage& image);

}  // namespace assets::generator
