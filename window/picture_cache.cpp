/*
 * Serves each control's picture from its own entry, remade when the ratio asked for differs from
 * the one stored; a new entry holds 0, so the first request makes it.
 */
#include "picture_cache.h"

#include "geometry.h"
#include "layout.h"
#include "picture_store.h"
#include "resample.h"

#include <cmath>

namespace window {

const QImage& PictureCache::scaled(std::size_t control, qreal devicePixelRatio)
{
    Entry& entry = entries_[control];
    if (entry.ratio == devicePixelRatio)
        return entry.image;
    // Stored before the early returns, so a missing picture is remembered as a null image and not
    // looked up again at each repaint.
    entry.ratio = devicePixelRatio;
    entry.image = {};
    const ControlSpec& spec = kLayout[control];
    if (!spec.picture)
        return entry.image;
    const QImage& source = assets::picture(*spec.picture);
    if (source.isNull())
        return entry.image;
    const QRect rect = pixelRect(spec.rect);
    // A side of 855 twips is 57 pixels; at a ratio of 1.5 that is 85.5, rounded to 86.
    const QSize device(static_cast<int>(std::lround(rect.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(rect.height() * devicePixelRatio)));
    entry.image = assets::resampled(source, device);
    entry.image.setDevicePixelRatio(devicePixelRatio);
    return entry.image;
}

}  // namespace window
