#pragma once
// Draws a label: an opaque one fills its rectangle first; the caption is wrapped at blanks
// to the label's width, from its top edge, and cut at the rectangle.

#include "control_spec.h"

#include <QFont>
#include <QPainter>
#include <QString>

namespace window {

struct LabelFonts {
    QFont standard;
    QFont amountDue;
};

void paintLabel(QPainter& painter, const ControlSpec& spec, const QString& caption, const LabelFonts& fonts);

// Lays the caption out as paintLabel does, without drawing it, so that the fonts and
// glyphs it needs are looked up on the calling thread.
void layOutLabel(const ControlSpec& spec, const QString& caption, const LabelFonts& fonts);

}  // namespace window
