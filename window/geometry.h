#pragma once
// Twips to the window's logical pixels, and back.

#include "control_spec.h"

#include <QPointF>
#include <QRect>

#include <cmath>

namespace window {

inline QRect pixelRect(const TwipRect& r)
{
    return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel, r.height / kTwipsPerPixel};
}

inline TwipPoint twipPoint(QPointF logical)
{
    return {static_cast<int>(std::floor(logical.x() * kTwipsPerPixel)),
            static_cast<int>(std::floor(logical.y() * kTwipsPerPixel))};
}

}  // namespace window
