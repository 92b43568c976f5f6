#include "picture_cache.h"

#include "geometry.h"
#include "gif_decode.h"
#include "layout.h"
#include "picture_store.h"

#include <cmath>

namespace window {

const QImage& PictureCache::scaled(std::size_t control, qreal devicePixelRatio)
{
    Entry& entry = entries_[control];
    if (entry.ratio == devicePixelRatio)
        return entry.image;
    entry.ratio = devicePixelRatio;
    entry.image = {};
    const ControlSpec& spec = kLayout[control];
    if (!spec.picture)
        return entry.image;
    const QImage& source = assets::picture(*spec.picture);
    if (source.isNull())
        return entry.image;
    const QRect rect = pixelRect(spec.rect);
    const QSize device(static_cast<int>(std::lround(rect.width() * devicePixelRatio)),
                       static_cast<int>(std::lround(rect.height() * devicePixelRatio)));
    entry.image = assets::premultiplied(source).scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    entry.image.setDevicePixelRatio(devicePixelRatio);
    return entry.image;
}
void PictureCache::prepareAll(qreal devicePixelRatio)
{
    for (std::size_t i = 0; i < kLayout.size(); ++i)
        if (kLayout[i].kind == Kind::Picture)
            scaled(i, devicePixelRatio);
}

}  // namespace window
