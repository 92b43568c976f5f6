/*
 * Walks a GIF's records one by one up to the first image descriptor, carrying the transparent
 * index from the extensions passed on the way into that frame. A failed read, or a trailer before
 * any frame, gives a null image.
 */
#include "gif_decode.h"

#include "gif_memory.h"

#include <algorithm>
#include <array>
#include <span>

namespace assets {

namespace {

// Reads one extension through its last sub-block; a graphic control extension may name
// the transparent colour.
bool readExtension(GifFileType* gif, int& transparent)
{
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK)
        return false;
    GraphicsControlBlock control{};
    // A block starts with its length, so block[0] is the size and the data begins at block + 1. An
    // extension without data gives a null block.
    if (code == GRAPHICS_EXT_FUNC_CODE && block &&
        DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
        transparent = control.TransparentColor;
    // Reads on until giflib sets block to null at the terminator; stopping sooner would make the
    // next record type come from the middle of this extension.
    while (block)
        if (DGifGetExtensionNext(gif, &block) != GIF_OK)
            return false;
    return true;
}

QImage readFrame(GifFileType* gif, int transparent)
{
    if (DGifGetImageDesc(gif) != GIF_OK)
        return {};
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!map || frame.Left != 0 || frame.Top != 0 || frame.Width != gif->SWidth || frame.Height != gif->SHeight)
        return {};

    // All 256 entries exist, so an index beyond the file's map, say 200 with 16 colours, shows as
    // transparent instead of falling outside the table.
    QList<QRgb> colours(256, qRgba(0, 0, 0, 0));
    for (int i = 0; i < std::min(map->ColorCount, 256); ++i)
        colours[i] = qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
    if (transparent >= 0 && transparent < 256)
        colours[transparent] = qRgba(0, 0, 0, 0);

    QImage image(frame.Width, frame.Height, QImage::Format_Indexed8);
    if (image.isNull())
        return {};
    image.setColorTable(colours);
    // An interlaced frame stores every eighth row first, then the rows between.
    struct Pass {
        int first, step;
    };
    static constexpr std::array<Pass, 4> kInterlaced{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    static constexpr std::array<Pass, 1> kInOrder{{{0, 1}}};
    const auto passes = frame.Interlace ? std::span<const Pass>(kInterlaced) : std::span<const Pass>(kInOrder);
    // With a height of 10, the interlaced passes fill rows 0 and 8, then 4, then 2 and 6, then the
    // odd ones, so each row is written once.
    for (const Pass& pass : passes)
        for (int y = pass.first; y < frame.Height; y += pass.step)
            if (DGifGetLine(gif, image.scanLine(y), frame.Width) != GIF_OK)
                return {};
    return image;
}

}  // namespace

QImage decodeGif(const QByteArray& bytes)
{
    const GifHandle gif = openGif(bytes);
    if (!gif)
        return {};
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK)
            return {};
        switch (record) {
        case EXTENSION_RECORD_TYPE:
            if (!readExtension(gif.get(), transparent))
                return {};
            break;
        case IMAGE_DESC_RECORD_TYPE:
            return readFrame(gif.get(), transparent);
        case TERMINATE_RECORD_TYPE:
            return {};
        default:
            break;
        }
    }
}

}  // namespace assets
