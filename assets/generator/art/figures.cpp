#include "art.h"

#include "paint_kit.h"

namespace assets::art {

void drawToySoldier(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawBride(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawGroom(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

}  // namespace assets::art
