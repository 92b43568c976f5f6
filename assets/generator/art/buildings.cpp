#include "art.h"

#include "paint_kit.h"

namespace assets::art {

void drawChapel(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawChurch(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawHouse(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawSilverCottage(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawBlueCottage(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawYellowCottage(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

void drawRedCottage(QPainter& p, QSizeF size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(QRectF(QPointF(0, 0), size), QColor(180, 60, 60)));
    p.drawEllipse(QRectF(QPointF(0, 0), size));
}

}  // namespace assets::art
