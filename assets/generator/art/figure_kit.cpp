/*
 * Builds the brushes, outlines and small painted details from which glass figures are put
 * together. The brush functions return gradients in the caller's drawing coordinates, so the range
 * or box passed in has to match the shape that is then filled. The painting functions draw
 * directly and leave their last brush on the painter. Later calls therefore set their own brush
 * instead of counting on an earlier one.
 */
#include "figure_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace assets::art {

namespace {

const QColor kBlackGlass(34, 34, 44);

}  // namespace

QBrush acrossGlass(double left, double right, const QColor& body, const QColor& dark)
{
    // The gradient varies along x only. Beyond left and right the end colours simply continue, so
    // a range wider than the shape softens its dark rims.
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.00, mix(body, dark, 0.95));
    g.setColorAt(0.09, mix(body, dark, 0.55));
    g.setColorAt(0.24, towardWhite(body, 0.40));
    g.setColorAt(0.33, towardWhite(body, 0.16));
    g.setColorAt(0.56, body);
    g.setColorAt(0.83, mix(body, dark, 0.55));
    g.setColorAt(0.94, mix(body, dark, 0.85));
    g.setColorAt(1.00, mix(body, dark, 0.60));
    return g;
}

// Without a given dark tone, the body colour at 38 percent serves as the shadow.
QBrush acrossGlass(double left, double right, const QColor& body) { return acrossGlass(left, right, body, shade(body, 0.38)); }

QBrush tubeGlass(QPointF from, QPointF to, double width, const QColor& body, const QColor& dark)
{
    QLinearGradient g = acrossTube(from, to, width);
    g.setColorAt(0.00, mix(body, dark, 0.85));
    g.setColorAt(0.25, towardWhite(body, 0.32));
    g.setColorAt(0.48, body);
    g.setColorAt(0.86, mix(body, dark, 0.60));
    g.setColorAt(1.00, mix(body, dark, 0.90));
    return g;
}

QBrush ballGlass(const QRectF& r, const QColor& body, const QColor& dark)
{
    const QPointF light(r.left() + r.width() * 0.34, r.top() + r.height() * 0.3);
    // The focal point sits up and left of the centre. The radius of 0.58 of the longer side
    // reaches a little past a round shape's edge, so its rim stops just short of the full dark
    // colour.
    QRadialGradient g(r.center(), 0.58 * std::max(r.width(), r.height()), light);
    g.setColorAt(0.0, towardWhite(body, 0.6));
    g.setColorAt(0.35, body);
    g.setColorAt(0.85, mix(body, dark, 0.7));
    g.setColorAt(1.0, dark);
    return g;
}

QBrush blackGlass(double left, double right)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.00, kBlackDark);
    g.setColorAt(0.16, QColor(70, 74, 92));
    g.setColorAt(0.28, QColor(112, 116, 136));
    g.setColorAt(0.40, kBlackGlass);
    g.setColorAt(0.80, kBlackDark);
    g.setColorAt(0.93, QColor(58, 60, 76));
    g.setColorAt(1.00, kBlackDark);
    return g;
}

void shadeDown(QPainter& p, const QPainterPath& shape, double top, double bottom, const QColor& from, const QColor& to)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.save();
    // Intersecting keeps a clip set by the caller in force, and the restore brings it back
    // afterwards.
    p.setClipPath(shape, Qt::IntersectClip);
    fill(p, shape, g);
    p.restore();
}

QPainterPath tube(QPointF a, QPointF b, double wa, double wb)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // a and b must differ, because their distance is the divisor.
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPainterPath path;
    path.moveTo(a + n * wa / 2);
    path.lineTo(b + n * wb / 2);
    path.lineTo(b - n * wb / 2);
    path.lineTo(a - n * wa / 2);
    path.closeSubpath();
    // Boolean union rather than winding, so the caps' direction cannot punch holes.
    return path.united(ellipsePath(a, wa / 2, wa / 2)).united(ellipsePath(b, wb / 2, wb / 2));
}

void paintEye(QPainter& p, QPointF at, double rx, double ry)
{
    fill(p, ellipsePath(at, rx, ry), QColor(28, 22, 24));
    p.setBrush(QColor(255, 255, 255));
    // Both radii come from rx, so the glint stays round in a tall eye.
    p.drawEllipse(QPointF(at.x() - rx * 0.35, at.y() - ry * 0.4), rx * 0.38, rx * 0.38);
}

void paintCheek(QPainter& p, QPointF at, double r)
{
    QRadialGradient g(at, r);
    g.setColorAt(0, QColor(236, 90, 100, 170));
    g.setColorAt(1, QColor(236, 90, 100, 0));
    // Sets no pen, so the caller must have switched it off or the soft spot gets a hard rim.
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

void paintRose(QPainter& p, QPointF at, double r, const QColor& colour)
{
    const QRectF box(at.x() - r, at.y() - r, 2 * r, 2 * r);
    fill(p, ellipsePath(at, r, r), ballGlass(box, colour, shade(colour, 0.55)));
    // Petal edges spiralling into the heart.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(colour, 0.62), r * 0.14, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this one
    // starts at 200 degrees and sweeps 200 more.
    p.drawArc(QRectF(at.x() - r * 0.75, at.y() - r * 0.7, r * 1.5, r * 1.4), 200 * 16, 200 * 16);
    p.drawArc(QRectF(at.x() - r * 0.45, at.y() - r * 0.5, r * 0.9, r * 0.9), 20 * 16, 220 * 16);
    p.drawArc(QRectF(at.x() - r * 0.2, at.y() - r * 0.25, r * 0.4, r * 0.4), 180 * 16, 260 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(at.x() - r * 0.4, at.y() - r * 0.45), r * 0.2, r * 0.14);
}

}  // namespace assets::art
