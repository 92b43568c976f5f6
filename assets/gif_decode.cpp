#include "gif_decode.h"

#include <gif_lib.h>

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

int transparentIndex(const SavedImage& frame)
{
    GraphicsControlBlock gcb{};
    for (int i = 0; i < frame.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = frame.ExtensionBlocks[i];
        if (block.Function == GRAPHICS_EXT_FUNC_CODE &&
            DGifExtensionToGCB(static_cast<std::size_t>(block.ByteCount), block.Bytes, &gcb) == GIF_OK)
            return gcb.TransparentColor;
    }
    return NO_TRANSPARENT_COLOR;
}

QImage toImage(const GifFileType& gif)
{
    const SavedImage& frame = gif.SavedImages[0];
    const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif.SColorMap;
    if (!map || frame.ImageDesc.Width != gif.SWidth || frame.ImageDesc.Height != gif.SHeight)
        return {};
    const int transparent = transparentIndex(frame);

    QImage image(gif.SWidth, gif.SHeight, QImage::Format_ARGB32_Premultiplied);
    const GifByteType* raster = frame.RasterBits;
    for (int y = 0; y < gif.SHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < gif.SWidth; ++x) {
            const int index = *raster++;
            if (index == transparent || index >= map->ColorCount) {
                line[x] = 0;
                continue;
            }
            const GifColorType& c = map->Colors[index];
            line[x] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
    return image;
}

}  // namespace

QImage decodeGif(const QByteArray& bytes)
{
    Reader reader{bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, readFromMemory, &error);
    if (!gif)
        return {};
    QImage image;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount >= 1)
        image = toImage(*gif);
    DGifCloseFile(gif, &error);
    return image;
}

}  // namespace assets
