#pragma once
// giflib reading GIF bytes held in memory: record by record, or every frame, block and
// pixel index at once as stored.

#include <QByteArray>

#include <gif_lib.h>

#include <memory>

namespace assets {

struct GifCloser {
    void operator()(GifFileType* gif) const;
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// Opened past the screen descriptor, ready for DGifGetRecordType; null when the bytes do
// not start a GIF giflib can read. The bytes must outlive the handle.
GifHandle openGif(const QByteArray& bytes);

// Everything read with DGifSlurp; null when giflib cannot read it all.
GifHandle slurpGif(const QByteArray& bytes);

}  // namespace assets
