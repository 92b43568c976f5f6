#pragma once
// The colours the layout names.

#include <QColor>

namespace window {

inline const QColor kWindowBackColour(64, 64, 64);
inline const QColor kWhite(255, 255, 255);
inline const QColor kButtonFace(128, 128, 128);

}  // namespace window
