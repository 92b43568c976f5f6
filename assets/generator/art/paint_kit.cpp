/*
 * Builds colours, paths and brushes as plain values and paints them through a caller's QPainter.
 * The star, blade and ellipse builders return paths that fill, outline and streak can draw.
 * Painter state is the thing to watch: frame leaves its transform in place, and fill, outline and
 * streak leave their brush set and the pen off. The highlight, glint and glitter painters save and
 * restore instead, so they can be dropped between other drawing steps.
 */
#include "paint_kit.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace assets::art {

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Clamping keeps a t outside 0..1 from extrapolating into channel values that fromRgbF does
    // not accept.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Each channel is clamped separately, so a factor above 1 can saturate one channel before the
// others and shift the hue.
QColor shade(const QColor& c, double factor)
{
    return QColor::fromRgbF(float(std::clamp(c.redF() * factor, 0.0, 1.0)),
                            float(std::clamp(c.greenF() * factor, 0.0, 1.0)),
                            float(std::clamp(c.blueF() * factor, 0.0, 1.0)), c.alphaF());
}

QColor towardWhite(const QColor& c, double amount)
{
    return mix(c, QColor(255, 255, 255), amount);
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}

QPointF lerp(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    // A zero vector comes back unchanged, which avoids dividing by zero; callers cannot count on
    // length 1 in that case.
    return length > 0 ? v / length : v;
}

QPainterPath ellipsePath(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath circle(QPointF centre, double radius)
{
    return ellipsePath(centre, radius, radius);
}

QPainterPath starPath(QPointF centre, double outer, double inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        // Starting at -90 degrees puts the first tip at the top, as y grows downwards. Five points
        // give ten corners 36 degrees apart, even ones on the outer radius and odd ones on the
        // inner.
        const double a = -kPi / 2 + i * kPi / points;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF at(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// Each side is a quadratic whose control point lies w out from the centre on both axes. A waist of
// 0.5 puts it midway between two tips, giving a straight-sided diamond; smaller values pull the
// sides inwards.
QPainterPath fourRayStar(QPointF centre, double radius, double waist)
{
    const double w = radius * waist;
    const double x = centre.x(), y = centre.y();
    QPainterPath star;
    star.moveTo(x, y - radius);
    star.quadTo(x + w, y - w, x + radius, y);
    star.quadTo(x + w, y + w, x, y + radius);
    star.quadTo(x - w, y + w, x - radius, y);
    star.quadTo(x - w, y - w, x, y - radius);
    return star;
}

QLinearGradient acrossTube(QPointF from, QPointF to, double width)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // This is the unit normal of the tube, so from and to must differ: their distance is the
    // divisor.
    QPointF n(-d.y() / len, d.x() / len);
    if (n.x() < 0)
        n = -n;
    const QPointF mid = (from + to) / 2;
    return QLinearGradient(mid - n * width / 2, mid + n * width / 2);
}

// Both edges share their ends, and their control points sit half a width either side of c. A
// quadratic moves only half as far as its control point at mid-curve, so a width of 10 paints a
// blade about 5 thick. The ends a and b must not coincide.
QPainterPath blade(QPointF a, QPointF c, QPointF b, double width)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len * width / 2, d.x() / len * width / 2);
    QPainterPath path(a);
    path.quadTo(c + n, b);
    path.quadTo(c - n, a);
    path.closeSubpath();
    return path;
}

void frame(QPainter& p, QSizeF size, const QRectF& extent)
{
    // QPainter applies the later call to the points first, so the shift is in extent units and the
    // scale follows. With an extent from -50 to 50 and a size of 200, -50 lands on 0 and 50 on
    // 200. The extent needs a nonzero width and height.
    p.scale(size.width() / extent.width(), size.height() / extent.height());
    p.translate(-extent.left(), -extent.top());
}

void fill(QPainter& p, const QPainterPath& path, const QBrush& brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

void outline(QPainter& p, const QPainterPath& path, const QColor& colour, double width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
}

// The gradient uses absolute coordinates, so the brush fits only a shape painted at these bounds.
// The off-centre focal point stays well inside the circle, whose radius is 0.6 of the longer side.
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

void glint(QPainter& p, QPointF centre, double radius, const QColor& colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(fourRayStar(centre, radius, 0.16));
    QRadialGradient halo(centre, radius * 0.45);
    halo.setColorAt(0, colour);
    // Fading to the same colour at zero alpha keeps the halo's tint constant out to its edge.
    halo.setColorAt(1, withAlpha(colour, 0));
    p.setBrush(halo);
    p.drawEllipse(centre, radius * 0.45, radius * 0.45);
    p.restore();
}

void streak(QPainter& p, const QPainterPath& shape, QPointF from, QPointF to, int alpha)
{
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(255, 255, 255, 0));
    g.setColorAt(0.2, QColor(255, 255, 255, alpha));
    // Integer arithmetic: the default alpha of 230 gives 172 here, so the reflection is strongest
    // near its start.
    g.setColorAt(0.75, QColor(255, 255, 255, alpha * 3 / 4));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    fill(p, shape, g);
}

void streak(QPainter& p, QPointF a, QPointF c, QPointF b, double width, int alpha)
{
    streak(p, blade(a, c, b, width), a, b, alpha);
}

void paintGlitter(QPainter& p, const QPainterPath& area, const QColor& colour, int count, double radius, std::uint32_t seed)
{
    Rng rng(seed);
    const QRectF bounds = area.boundingRect();
    p.save();
    p.setPen(Qt::NoPen);
    // Points are drawn from the bounding box and kept only if they fall inside the area. The cap
    // of 20 tries per dot ends the loop for an empty or very thin area, which may then get fewer
    // dots than count.
    for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
        const QPointF at(rng.uniform(bounds.left(), bounds.right()), rng.uniform(bounds.top(), bounds.bottom()));
        // Only the centre is tested, so a dot near the edge can overhang it by up to 1.3 times the
        // radius.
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
