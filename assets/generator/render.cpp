/*
 * Paints each item of a recipe on its own canvas-sized layer and copies its box into the picture.
 * An item is painted, measured by its opaque pixels and rescaled for up to four passes, then
 * painted once more with a clip and checked against its box. Alpha is made all or nothing before
 * measuring, so the bounds describe the pixels that will be kept.
 */
#include "render.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace assets::generator {

namespace {

constexpr int kFitPasses = 4;
constexpr int kOpaqueFrom = 128;

void binarizeAlpha(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            // At alpha 200 a pixel becomes fully opaque with its colour unchanged; at 90 it
            // becomes zero. This needs straight alpha, since premultiplied colours would come out
            // too dark.
            line[x] = qAlpha(c) >= kOpaqueFrom ? (c | 0xff000000u) : 0u;
        }
    }
}

QImage paintItem(const Item& item, QSize canvas, const QRect& box, const QTransform& fix, bool clip)
{
    QImage layer(canvas, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the layer is converted.
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Set before the transform, so the box is taken in canvas pixels.
        if (clip)
            painter.setClipRect(box);
        painter.setTransform(fix * QTransform::fromTranslate(box.left(), box.top()));
        item.draw(painter, QSizeF(box.size()));
    }
    layer.convertTo(QImage::Format_ARGB32);
    binarizeAlpha(layer);
    return layer;
}

// The item-space correction that maps what was drawn onto the box.
QTransform refit(const QTransform& fix, const QRect& drawn, const QRect& box)
{
    // A box 100 wide with 80 drawn gives a scale of 1.25. The caller has ruled out empty bounds,
    // so neither divisor is zero.
    const double sx = double(box.width()) / drawn.width();
    const double sy = double(box.height()) / drawn.height();
    const QTransform toBox = QTransform::fromTranslate(-drawn.left(), -drawn.top()) *
                             QTransform::fromScale(sx, sy) *
                             QTransform::fromTranslate(box.left(), box.top());
    // Transforms apply left to right: out to canvas pixels, onto the box, then back to item space,
    // because paintItem adds the box offset again.
    return fix * QTransform::fromTranslate(box.left(), box.top()) * toBox *
           QTransform::fromTranslate(-box.left(), -box.top());
}

QImage renderItem(const Item& item, QSize canvas)
{
    const QRect box = pixelBox(item.box, canvas);
    QTransform fix;
    for (int pass = 0; pass < kFitPasses; ++pass) {
        // Measured without the clip, so that paint beyond the box shows up and can be scaled back.
        const QRect drawn = opaqueBounds(paintItem(item, canvas, box, fix, false));
        if (drawn.isEmpty())
            throw std::runtime_error("an item draws nothing");
        if (drawn == box)
            break;
        fix = refit(fix, drawn, box);
    }
    QImage layer = paintItem(item, canvas, box, fix, true);
    const QRect drawn = opaqueBounds(layer);
    if (std::abs(drawn.left() - box.left()) > 1 || std::abs(drawn.top() - box.top()) > 1 ||
        std::abs(drawn.right() - box.right()) > 1 || std::abs(drawn.bottom() - box.bottom()) > 1)
        throw std::runtime_error("an item does not fit its box");
    return layer;
}

}  // namespace

QRect pixelBox(const FractionBox& box, QSize canvas)
{
    // Edges are rounded, not the size: 0.19 and 0.80 of 642 give 122 and 514, so a width of 392.
    const auto left = static_cast<int>(std::lround(box.left * canvas.width()));
    const auto top = static_cast<int>(std::lround(box.top * canvas.height()));
    const auto right = static_cast<int>(std::lround(box.right * canvas.width()));
    const auto bottom = static_cast<int>(std::lround(box.bottom * canvas.height()));
    return QRect(left, top, right - left, bottom - top);
}

QRect opaqueBounds(const QImage& image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage renderDrawn(const Recipe& recipe)
{
    const QSize canvas(recipe.width, recipe.height);
    QImage picture(canvas, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Source mode replaces the box outright, transparent pixels included, instead of blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Item& item : recipe.items) {
        const QRect box = pixelBox(item.box, canvas);
        painter.drawImage(box.topLeft(), renderItem(item, canvas), box);
    }
    return picture;
}

}  // namespace assets::generator
