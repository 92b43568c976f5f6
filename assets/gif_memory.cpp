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
    const auto count = std::min<qsizetype>(wanted, reader->bytes.size() - reader->offset);
    std::memcpy(out, reader->bytes.constData() + reader->offset, static_cast<std::size_t>(count));
    reader->offset += count;
    return static_cast<int>(count);
}

}  // namespace

void GifCloser::operator()(GifFileType* gif) const
{
    int error = 0;
    DGifCloseFile(gif, &error);
}

SlurpedGif slurpGif(const QByteArray& bytes)
{
    Reader reader{bytes};
    int error = 0;
    SlurpedGif gif(DGifOpen(&reader, readFromMemory, &error));
    if (!gif || DGifSlurp(gif.get()) != GIF_OK)
        return {};
    // Everything is read; the reader goes out of scope with this call.
    gif->UserData = nullptr;
    return gif;
}

}  // namespace assets
