#include "fonts.h"

#include <QStringList>

namespace window {

namespace {

QFont sansSerif(qreal points)
{
    static const QString face = [] {
        const QString name = QStringLiteral("MS Sans Serif");
        QFont::insertSubstitutions(name, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        return name;
    }();
    QFont font(face);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

// Narrow enough that "Цена: 1,50лв" fits its caption on one line, as the layout was made for.
QFont windowDefaultFont()
{
    return sansSerif(8.0);
}

QFont amountDueFont()
{
    QFont font = sansSerif(9.75);
    font.setItalic(true);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

}  // namespace window
