#pragma once
// Which file in assets/ holds each picture. The window reads the embedded copy under
// the resource prefix ":/pictures/".

#include "picture_id.h"

#include <string_view>

namespace assets {

std::string_view pictureFile(PictureId id);

}  // namespace assets
