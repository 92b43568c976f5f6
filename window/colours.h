#pragma once
// The colours the layout names, and the window's own back colour.

#include "control_spec.h"

#include <QColor>

namespace window {

inline const QColor kWindowBackColour(64, 64, 64);
inline const QColor kWhite(255, 255, 255);
inline const QColor kButtonFace(128, 128, 128);

// An invalid colour for Colour::Default: the toolkit's own, which the caller looks up.
inline QColor namedColour(Colour colour)
{
    switch (colour) {
    case Colour::White:
        return kWhite;
    case Colour::Grey:
        return kButtonFace;
    case Colour::Default:
        break;
    }
    return {};
}

}  // namespace window
