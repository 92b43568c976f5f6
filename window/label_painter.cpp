/*
 * Turns a table row and its current caption into painter calls. Font and flags come from helpers
 * that paintLabel and layOutLabel share, so measuring ahead asks for the same layout as drawing
 * does.
 */
#include "label_painter.h"

#include "colours.h"
#include "geometry.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPalette>

namespace window {

namespace {

// The toolkit's own label colours stand for the layout's "default".
const QPalette& labelPalette()
{
    // Read at the first call and kept, so one palette serves both colour fallbacks for the rest of
    // the run.
    static const QPalette palette = QApplication::palette("QLabel");
    return palette;
}

QColor foreColourOf(const ControlSpec& spec)
{
    const QColor named = namedColour(spec.foreColour);
    return named.isValid() ? named : labelPalette().color(QPalette::WindowText);
}

QColor backColourOf(const ControlSpec& spec)
{
    const QColor named = namedColour(spec.backColour);
    return named.isValid() ? named : labelPalette().color(QPalette::Window);
}

const QFont& fontOf(const ControlSpec& spec, const LabelFonts& fonts)
{
    return spec.font == Font::AmountDue ? fonts.amountDue : fonts.standard;
}

int flagsOf(const ControlSpec& spec)
{
    return (spec.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextWordWrap;
}

}  // namespace

void paintLabel(QPainter& painter, const ControlSpec& spec, const QString& caption, const LabelFonts& fonts)
{
    const QRect rect = pixelRect(spec.rect);
    if (spec.backStyle == BackStyle::Opaque)
        painter.fillRect(rect, backColourOf(spec));
    // Tested after the fill, so that an opaque label without a caption still shows its background.
    if (caption.isEmpty())
        return;
    // Clip, font and pen are changed for this label alone; without the restore the clip would cut
    // the controls painted after it.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(fontOf(spec, fonts));
    painter.setPen(foreColourOf(spec));
    painter.drawText(rect, flagsOf(spec), caption);
    painter.restore();
}

void layOutLabel(const ControlSpec& spec, const QString& caption, const LabelFonts& fonts)
{
    if (!caption.isEmpty())
        QFontMetricsF(fontOf(spec, fonts)).boundingRect(QRectF(pixelRect(spec.rect)), flagsOf(spec), caption);
}

}  // namespace window
