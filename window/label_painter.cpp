#include "label_painter.h"

#include "colours.h"
#include "geometry.h"

#include <QApplication>
#include <QPalette>

namespace window {

namespace {

// The toolkit's own label colours stand for the layout's "default".
const QPalette& labelPalette()
{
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

}  // namespace

void paintLabel(QPainter& painter, const ControlSpec& spec, const QString& caption, const LabelFonts& fonts)
{
    const QRect rect = pixelRect(spec.rect);
    if (spec.backStyle == BackStyle::Opaque)
        painter.fillRect(rect, backColourOf(spec));
    if (caption.isEmpty())
        return;
    const int align = spec.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(spec.font == Font::AmountDue ? fonts.amountDue : fonts.standard);
    painter.setPen(foreColourOf(spec));
    painter.drawText(rect, align | Qt::AlignTop | Qt::TextWordWrap, caption);
    painter.restore();
}

}  // namespace window
