/*
 * Feeds giflib from a byte array through a read callback, whose position lives in a heap-allocated
 * Reader that the GIF's UserData points to until the handle closes.
 */
#include "gif_memory.h"

#include <algorithm>
#include <cstring>

namespace assets {

namespace {

struct Reader {
    const QByteArray& bytes;
    qsizetype offset = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* out, int wanted)
{
    auto* reader = static_cast<Reader*>(gif->UserData);
    // A request past the end is cut to the bytes left, down to 0, which giflib takes as a failed
    // read.
    const auto count = std::min<qsizetype>(wanted, reader->bytes.size() - reader->offset);
    std::memcpy(out, reader->bytes.constData() + reader->offset, static_cast<std::size_t>(count));
    reader->offset += count;
    return static_cast<int>(count);
}

}  // namespace

void GifCloser::operator()(GifFileType* gif) const
{
    // Comes before DGifCloseFile, which frees gif and with it the pointer to the Reader.
    delete static_cast<Reader*>(gif->UserData);
    int error = 0;
    DGifCloseFile(gif, &error);
}

GifHandle openGif(const QByteArray& bytes)
{
    auto reader = std::make_unique<Reader>(Reader{bytes});
    int error = 0;
    GifHandle gif(DGifOpen(reader.get(), readFromMemory, &error));
    if (gif)
        reader.release();  // the handle's closer deletes it
    return gif;
}

GifHandle slurpGif(const QByteArray& bytes)
{
    GifHandle gif = openGif(bytes);
    if (gif && DGifSlurp(gif.get()) != GIF_OK)
        gif.reset();
    return gif;
}

}  // namespace assets
