#pragma once
// A whole GIF read from memory with giflib: every frame, block and pixel index as stored.

#include <QByteArray>

#include <gif_lib.h>

#include <memory>

namespace assets {

struct GifCloser {
    void operator()(GifFileType* gif) const;
};
using SlurpedGif = std::unique_ptr<GifFileType, GifCloser>;

// Null when the bytes are not a GIF giflib can read.
SlurpedGif slurpGif(const QByteArray& bytes);

}  // namespace assets
