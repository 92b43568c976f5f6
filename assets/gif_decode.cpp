#include "gif_decode.h"

#include "gif_memory.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace assets {

namespace {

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

    QList<QRgb> colours(256, qRgba(0, 0, 0, 0));
    for (int i = 0; i < std::min(map->ColorCount, 256); ++i)
        colours[i] = qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
    if (const int transparent = transparentIndex(frame); transparent >= 0 && transparent < 256)
        colours[transparent] = qRgba(0, 0, 0, 0);

    QImage image(gif.SWidth, gif.SHeight, QImage::Format_Indexed8);
    image.setColorTable(colours);
    for (int y = 0; y < gif.SHeight; ++y)
        std::memcpy(image.scanLine(y), frame.RasterBits + static_cast<std::size_t>(y) * gif.SWidth,
                    static_cast<std::size_t>(gif.SWidth));
    return image;
}

}  // namespace

QImage decodeGif(const QByteArray& bytes)
{
    const SlurpedGif gif = slurpGif(bytes);
    return gif && gif->ImageCount >= 1 ? toImage(*gif) : QImage();
}

QImage premultiplied(const QImage& indexed)
{
    if (indexed.format() != QImage::Format_Indexed8)
        return indexed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::array<QRgb, 256> lookup{};
    const QList<QRgb> colours = indexed.colorTable();
    for (qsizetype i = 0; i < std::min<qsizetype>(colours.size(), 256); ++i)
        lookup[static_cast<std::size_t>(i)] = qPremultiply(colours[i]);
    QImage out(indexed.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* from = indexed.constScanLine(y);
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < indexed.width(); ++x)
            to[x] = lookup[from[x]];
    }
    return out;
}

}  // namespace assets
