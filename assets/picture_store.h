#pragma once
// The embedded pictures, each decoded once on first use and kept for the life of the
// program. Two controls showing one picture share one decoded image.

#include "picture_id.h"

#include <QImage>

namespace assets {

// The decoded picture, or a null image if its embedded file is missing or unreadable.
const QImage& picture(PictureId id);

}  // namespace assets
