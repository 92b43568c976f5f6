#include "art.h"

#include "paint_kit.h"

namespace assets::art {

void drawTopPlank(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawMiddlePlank(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawBottomPlank(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawBasket(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawWallet(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

}  // namespace assets::art
