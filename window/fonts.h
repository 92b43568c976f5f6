#pragma once
// The window's two fonts: its default font, a plain dialog face at 8 points that every
// caption but the amount-due line and the button use, and the one font the layout stores,
// for the amount-due line. Both faces resolve through substitutes that have Cyrillic
// letters where the named face is missing.

#include <QFont>

namespace window {

QFont windowDefaultFont();
QFont amountDueFont();

}  // namespace window
