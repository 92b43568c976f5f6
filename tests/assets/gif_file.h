/*
 * Fetches a picture's bytes from the Qt resources, has giflib parse them and copies what the tests
 * compare into a plain struct. The struct holds its own copies of colours and pixels, so it stays
 * usable after the parsed handle is gone. Bytes that do not parse give no error: the sizes stay
 * zero and the pixels empty, and the caller has to check for that.
 */
#pragma once
// Reads an embedded picture's GIF structure as written: header, colour table, blocks and
// pixel indexes, for checking the format itself rather than the decoded image.

#include "gif_memory.h"
#include "picture_files.h"

#include <QByteArray>
#include <QFile>

#include <array>
#include <string>
#include <vector>

namespace assets::testing {

struct GifFile {
    std::string signature;
    int width = 0;
    int height = 0;
    int colourCount = 0;
    std::array<GifColorType, 256> colours{};
    int frames = 0;
    int frameLeft = 0, frameTop = 0, frameWidth = 0, frameHeight = 0;
    bool interlaced = false;
    bool localColourTable = false;
    std::vector<int> extensionCodes;  // of the frame and after it
    GraphicsControlBlock control{};
    std::vector<std::uint8_t> pixels;

    // Rows lie one after another: in a picture 100 wide, (3, 2) is entry 203. The stride is the
    // canvas width, so the frame must fill the canvas, and coordinates are not range-checked.
    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool opaque(int x, int y) const { return at(x, y) != control.TransparentColor; }
};

inline QByteArray embeddedBytes(PictureId id)
{
    QFile file(QStringLiteral(":/pictures/") + QString::fromLatin1(pictureFile(id)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline GifFile readGif(const QByteArray& bytes)
{
    GifFile out;
    out.signature = bytes.left(6).toStdString();
    const GifHandle gif = slurpGif(bytes);
    if (!gif)
        return out;
    out.width = gif->SWidth;
    out.height = gif->SHeight;
    if (gif->SColorMap) {
        out.colourCount = gif->SColorMap->ColorCount;
        for (int i = 0; i < std::min(256, out.colourCount); ++i)
            out.colours[static_cast<std::size_t>(i)] = gif->SColorMap->Colors[i];
    }
    out.frames = gif->ImageCount;
    if (gif->ImageCount > 0) {
        // Only the first frame is copied; the frame count above tells whether there are more.
        const SavedImage& frame = gif->SavedImages[0];
        out.frameLeft = frame.ImageDesc.Left;
        out.frameTop = frame.ImageDesc.Top;
        out.frameWidth = frame.ImageDesc.Width;
        out.frameHeight = frame.ImageDesc.Height;
        out.interlaced = frame.ImageDesc.Interlace;
        out.localColourTable = frame.ImageDesc.ColorMap != nullptr;
        for (int i = 0; i < frame.ExtensionBlockCount; ++i) {
            const ExtensionBlock& block = frame.ExtensionBlocks[i];
            // A continuation block holds more data of the extension before it, so listing it would
            // report an extension that is not there.
            if (block.Function == CONTINUE_EXT_FUNC_CODE)
                continue;
            out.extensionCodes.push_back(block.Function);
            if (block.Function == GRAPHICS_EXT_FUNC_CODE)
                DGifExtensionToGCB(static_cast<std::size_t>(block.ByteCount), block.Bytes, &out.control);
        }
        out.pixels.assign(frame.RasterBits, frame.RasterBits + out.frameWidth * out.frameHeight);
    }
    // Extensions after the last frame belong to the file, not to a frame, and are gathered
    // separately.
    for (int i = 0; i < gif->ExtensionBlockCount; ++i)
        out.extensionCodes.push_back(gif->ExtensionBlocks[i].Function);
    return out;
}

}  // namespace assets::testing
