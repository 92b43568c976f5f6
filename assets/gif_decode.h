#pragma once
// Decodes a one-frame GIF held in memory into a premultiplied ARGB image: the colour
// marked transparent by the graphic control extension becomes fully transparent black,
// so smooth shrinking never bleeds the transparent colour into the edges.

#include <QByteArray>
#include <QImage>

namespace assets {

// Returns a null image when the bytes are not a GIF giflib can read.
QImage decodeGif(const QByteArray& bytes);

}  // namespace assets
