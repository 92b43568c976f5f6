#pragma once
// Decodes the first frame of a GIF held in memory into an 8-bit indexed image with the
// file's colour table, the colour marked transparent by the graphic control extension made
// fully transparent. giflib writes each row straight into the image; kept indexed, a
// picture takes a byte a pixel.

#include <QByteArray>
#include <QImage>

namespace assets {

// Returns a null image when the bytes are not a GIF giflib can read, or when the frame
// does not cover the whole canvas.
QImage decodeGif(const QByteArray& bytes);

}  // namespace assets
