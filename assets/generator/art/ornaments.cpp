#include "art.h"

#include "paint_kit.h"

namespace assets::art {

void drawFirTree(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawFirSpray(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawBlueBauble(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawGoldBell(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawWhiteBell(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

}  // namespace assets::art
