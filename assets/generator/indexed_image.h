#pragma once
// An 8-bit palette image as it goes into a GIF file: index 0 black, 1 and 255 white,
// 255 transparent.

#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

namespace assets::generator {

inline constexpr std::uint8_t kTransparentIndex = 255;

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row by row, top row first
    std::array<QRgb, 256> palette{};

    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace assets::generator
