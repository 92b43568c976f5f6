#pragma once
// The embedded pictures, each decoded once on first use and kept for the life of the
// program. Two controls showing one picture share one decoded image. Any thread may ask
// for a picture; one asking while another decodes it waits for that decoding.

#include "picture_id.h"

#include <QImage>

namespace assets {

// The decoded picture, or a null image if its embedded file is missing or unreadable.
const QImage& picture(PictureId id);

// The size of the picture's embedded file, a measure of how long it takes to decode.
qint64 pictureFileSize(PictureId id);

}  // namespace assets
