/*
 * Reduces a picture to at most 253 chosen colours, then shifts the resulting indexes up by two to
 * keep the fixed slots free. The source alpha decides which pixels take the transparent index
 * instead. Smart pointers own the library's objects, so they are released on a throw as well.
 */
#include "quantize.h"

#include <libimagequant.h>

#include <memory>
#include <stdexcept>

namespace assets::generator {

namespace {

constexpr int kFirstChosen = 2;
// Chosen colours 0 to 252 land in slots 2 to 254, which leaves 255 for transparency.
constexpr int kChosenColours = 253;

struct LiqDeleter {
    void operator()(liq_attr* p) const { liq_attr_destroy(p); }
    void operator()(liq_image* p) const { liq_image_destroy(p); }
    void operator()(liq_result* p) const { liq_result_destroy(p); }
};
template <typename T>
using LiqPtr = std::unique_ptr<T, LiqDeleter>;

}  // namespace

IndexedImage quantize(const QImage& picture)
{
    // Four bytes per pixel leave no padding between rows, so the bits can be read as one run. This
    // copy must outlive the library's image object, which refers to those bits.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    const int width = rgba.width();
    const int height = rgba.height();

    LiqPtr<liq_attr> attr(liq_attr_create());
    liq_set_max_colors(attr.get(), kChosenColours);
    liq_set_speed(attr.get(), 1);
    LiqPtr<liq_image> image(liq_image_create_rgba(attr.get(), rgba.constBits(), width, height, 0));
    liq_result* raw = nullptr;
    if (!image || liq_image_quantize(image.get(), attr.get(), &raw) != LIQ_OK)
        throw std::runtime_error("colour reduction failed");
    LiqPtr<liq_result> result(raw);
    // Dithering has to be set before the remapping that applies it.
    liq_set_dithering_level(result.get(), 1.0f);

    IndexedImage out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * height);
    if (liq_write_remapped_image(result.get(), image.get(), out.pixels.data(), out.pixels.size()) != LIQ_OK)
        throw std::runtime_error("colour remapping failed");

    const liq_palette* chosen = liq_get_palette(result.get());
    // White goes in first, so index 1, index 255 and slots left over when fewer colours were
    // chosen are white.
    out.palette.fill(qRgb(255, 255, 255));
    out.palette[0] = qRgb(0, 0, 0);
    for (unsigned i = 0; i < chosen->count; ++i) {
        const liq_color& c = chosen->entries[i];
        out.palette[kFirstChosen + i] = qRgb(c.r, c.g, c.b);
    }

    // The source alpha, not the chosen entry, says what is transparent: each pixel is
    // either fully opaque or fully transparent already.
    const auto* source = reinterpret_cast<const uchar*>(rgba.constBits());
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        const bool opaque = source[i * 4 + 3] != 0;
        out.pixels[i] = opaque ? static_cast<std::uint8_t>(out.pixels[i] + kFirstChosen) : kTransparentIndex;
    }
    return out;
}

}  // namespace assets::generator
