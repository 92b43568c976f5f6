#include "paint_kit.h"

#include <QRadialGradient>

namespace assets::art {

QBrush glassBrush(const QRectF& bounds, const QColor& body)
{
    const QPointF light(bounds.left() + bounds.width() * 0.35, bounds.top() + bounds.height() * 0.3);
    QRadialGradient gradient(bounds.center(), 0.6 * std::max(bounds.width(), bounds.height()), light);
    gradient.setColorAt(0.0, body.lighter(170));
    gradient.setColorAt(0.45, body);
    gradient.setColorAt(1.0, body.darker(240));
    return gradient;
}

void paintHighlight(QPainter& p, const QRectF& spot, double strength)
{
    QRadialGradient gradient(spot.center(), std::max(spot.width(), spot.height()) / 2);
    gradient.setColorAt(0.0, QColor(255, 255, 255, int(255 * strength)));
    gradient.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(spot);
    p.restore();
}

void paintGlitter(QPainter& p, const QPainterPath& area, const QColor& colour, int count, double radius, std::uint32_t seed)
{
    Rng rng(seed);
    const QRectF bounds = area.boundingRect();
    p.save();
    p.setPen(Qt::NoPen);
    for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
        const QPointF at(rng.uniform(bounds.left(), bounds.right()), rng.uniform(bounds.top(), bounds.bottom()));
        if (!area.contains(at))
            continue;
        const double r = radius * rng.uniform(0.5, 1.3);
        QColor c = colour;
        c.setAlpha(int(rng.uniform(160, 255)));
        p.setBrush(c);
        p.drawEllipse(at, r, r);
        ++placed;
    }
    p.restore();
}

}  // namespace assets::art
