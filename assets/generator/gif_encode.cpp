/*
 * Serialises an indexed image into GIF bytes held in memory, in the order the format needs: screen
 * descriptor with the palette, transparency extension, image descriptor, then rows. The library
 * hands its output to a callback that appends it to a byte array. A step that fails in between
 * closes the encoder and throws.
 */
#include "gif_encode.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>

namespace assets::generator {

namespace {

int appendToBytes(GifFileType* gif, const GifByteType* data, int length)
{
    // UserData is the array given to EGifOpen; returning the full length tells the library that
    // the write succeeded.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

void check(int status, const char* what)
{
    if (status != GIF_OK)
        throw std::runtime_error(what);
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

}  // namespace

QByteArray encodeGif(const IndexedImage& image)
{
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendToBytes, &error);
    if (!gif)
        throw std::runtime_error("cannot start a GIF");

    std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(256, nullptr));
    for (int i = 0; i < 256; ++i)
        map->Colors[i] = {static_cast<GifByteType>(qRed(image.palette[i])),
                          static_cast<GifByteType>(qGreen(image.palette[i])),
                          static_cast<GifByteType>(qBlue(image.palette[i]))};

    // The version goes into the header written with the screen descriptor, so it must be set
    // first.
    EGifSetGifVersion(gif, true);
    try {
        check(EGifPutScreenDesc(gif, image.width, image.height, 8, 0, map.get()), "screen descriptor");

        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        gcb.TransparentColor = kTransparentIndex;
        GifByteType extension[4];
        const auto length = EGifGCBToExtension(&gcb, extension);
        check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension),
              "graphic control extension");

        check(EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr), "image descriptor");
        // EGifPutLine takes a mutable line, so each const row is copied into this buffer.
        std::vector<GifPixelType> row(static_cast<std::size_t>(image.width));
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x)
                row[static_cast<std::size_t>(x)] = image.at(x, y);
            check(EGifPutLine(gif, row.data(), image.width), "image data");
        }
    } catch (...) {
        EGifCloseFile(gif, &error);
        throw;
    }
    // Closing writes the trailer, so the bytes are complete only after it succeeds.
    if (EGifCloseFile(gif, &error) != GIF_OK)
        throw std::runtime_error("cannot finish a GIF");
    return bytes;
}

}  // namespace assets::generator
