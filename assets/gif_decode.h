#pragma once
// Decodes a one-frame GIF held in memory into an 8-bit indexed image with the file's
// colour table, the colour marked transparent by the graphic control extension made
// fully transparent. Kept indexed, a picture takes a byte a pixel; the toolkit shrinks
// it smoothly with premultiplied alpha, so the transparent colour never bleeds into edges.

#include <QByteArray>
#include <QImage>

namespace assets {

// Returns a null image when the bytes are not a GIF giflib can read.
QImage decodeGif(const QByteArray& bytes);

// The indexed picture as premultiplied ARGB, ready to be shrunk smoothly; a table lookup
// a pixel, far quicker than the toolkit's general conversion.
QImage premultiplied(const QImage& indexed);

}  // namespace assets
