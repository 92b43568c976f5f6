/*
 * Paints the parts that glass buildings are put together from: shaded faces, glitter and snow,
 * tiled slopes, windows, doors, cornices and spires. The solid parts turn x, y and z corners into
 * flat polygons with at(), so the order of the calls decides what lies in front. Shades come from
 * one body colour moved toward white or, through sink, toward a dark violet. The painter is the
 * shared state, and clips sit between save and restore. Random detail depends on the caller's
 * seed.
 */
#include "building_kit.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace assets::art {

namespace {

// Body colour lit along from -> to, brightest a little in from the lit edge.
QLinearGradient glassGradient(QPointF from, QPointF to, const QColor& body, double lit)
{
    // lit is 0 to 1. At 1 the start is 18% toward white, the peak 42% and the middle the plain
    // body colour; at 0 nothing is whitened and the far end sinks by 38% instead of 26%.
    QLinearGradient g(from, to);
    g.setColorAt(0.0, towardWhite(body, 0.18 * lit));
    g.setColorAt(0.2, towardWhite(body, 0.42 * lit));
    g.setColorAt(0.55, mix(sink(body, 0.14), body, lit));
    g.setColorAt(1.0, sink(body, 0.38 - 0.12 * lit));
    return g;
}

// Blown glass has no sharp corners: darkening just inside each edge makes the faces swell.
void glassRim(QPainter& p, const QPainterPath& face, const QColor& body, double width)
{
    p.save();
    // The clip keeps the inner half of each stroke, so a width of 1 darkens 1.1 units inward
    // faintly and 0.5 strongly. IntersectClip narrows a clip the caller has set instead of
    // replacing it.
    p.setClipPath(face, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(sink(body, 0.5), 55), width * 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(face);
    p.setPen(QPen(withAlpha(sink(body, 0.55), 85), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(face);
    p.restore();
}

QPainterPath windowShape(const QRectF& r, Top top)
{
    QPainterPath path;
    if (top == Top::Round) {
        path.addEllipse(r);
        return path;
    }
    if (top == Top::Square) {
        path.addRect(r);
        return path;
    }
    // The arc's box is a square, so the top is a true half circle. A 10 by 16 rect has straight
    // sides up to 5 below its top. The rect must be at least half as tall as it is wide.
    const double radius = r.width() / 2;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + radius);
    path.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

}  // namespace

QColor sink(const QColor& c, double t)
{
    return mix(c, QColor(20, 18, 38), t);
}

QPainterPath closed(const QPolygonF& polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// Maps (u, v) to origin + u * uStep + v * vStep, so flat drawings can be laid on a slanted face.
QTransform onPlane(QPointF origin, QPointF uStep, QPointF vStep)
{
    return QTransform(uStep.x(), uStep.y(), vStep.x(), vStep.y(), origin.x(), origin.y());
}

// u is depth along the receding wall at x and v is plain page height: (2, 5) lands at (x + 2 *
// kDepthX, 5 + 2 * kDepthY).
QTransform sidePlane(double x)
{
    return onPlane(QPointF(x, 0), QPointF(kDepthX, kDepthY), QPointF(0, 1));
}

void glassFace(QPainter& p, const QPainterPath& face, const QColor& body, double lit, QPointF from, QPointF to,
               double rim)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(glassGradient(from, to, body, lit));
    p.drawPath(face);
    p.restore();
    glassRim(p, face, body, rim);
}

void gleam(QPainter& p, const QPainterPath& on, QPointF a, QPointF b, double width, double strength)
{
    p.save();
    p.setClipPath(on, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    // A wide faint stroke makes the halo and a narrow one the core. A strength above about 1.08
    // would take the alpha of 235 past 255, outside QColor's range.
    p.setPen(QPen(QColor(255, 255, 255, int(60 * strength)), width * 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(255, 255, 255, int(235 * strength)), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.restore();
}

void glitter(QPainter& p, const QPainterPath& area, const QColor& tint, double density, std::uint32_t seed,
             double grain)
{
    const QRectF b = area.boundingRect();
    // Counts use the bounding box, not the true area. A 20 by 10 box at density 0.35 gives 70
    // tinted flakes, 35 white ones and 1 star.
    const int count = std::max(4, int(b.width() * b.height() * density));
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    paintGlitter(p, area, tint, count, grain, seed);
    paintGlitter(p, area, QColor(255, 255, 255), count / 2, grain * 0.8, seed * 7 + 3);
    Rng rng(seed * 13 + 5);
    const int stars = std::max(1, count / 45);
    // Picks that miss the area are retried, but 30 tries per star is the limit, so a thin or empty
    // area ends the loop with fewer stars.
    for (int placed = 0, tries = 0; placed < stars && tries < stars * 30; ++tries) {
        const QPointF c(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
        if (!area.contains(c))
            continue;
        fill(p, fourRayStar(c, rng.uniform(0.9, 1.9) * grain / 0.34, 0), QColor(255, 255, 255, 245));
        ++placed;
    }
    p.restore();
}

// Runs from a to b, steps in by thickness and comes back in drops. Only the direction of in
// counts. drop must be above zero because it divides the length: 24 long with drop 2 gives 24 /
// 4.8 = 5 drops.
QPainterPath frostBand(QPointF a, QPointF b, QPointF in, double thickness, double drop, std::uint32_t seed)
{
    Rng rng(seed);
    in = unit(in);
    const QPointF base = in * thickness;
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(b + base);
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const int drops = std::max(2, int(length / (drop * 2.4)));
    for (int i = 0; i < drops; ++i) {
        const QPointF s = b + base + (a - b) * (double(i) / drops);
        const QPointF e = b + base + (a - b) * (double(i + 1) / drops);
        const double depth = drop * rng.uniform(0.35, 1.35);
        // A cubic with both control points at one depth reaches 3/4 of it, so the factor 1.33
        // makes the drop hang by about depth.
        path.cubicTo(s + in * depth * 1.33, e + in * depth * 1.33, e);
    }
    path.closeSubpath();
    return path;
}

void paintFrost(QPainter& p, const QPainterPath& snow, std::uint32_t seed, double grain)
{
    const QRectF b = snow.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomRight());
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.6, QColor(238, 242, 250));
    g.setColorAt(1.0, QColor(200, 210, 228));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(snow);
    p.restore();
    outline(p, snow, withAlpha(QColor(150, 160, 185), 150), 0.35);
    glitter(p, snow, QColor(190, 220, 255), 0.35, seed, grain);
}

void tiles(QPainter& p, const QPainterPath& slope, QPointF eave0, QPointF eave1, QPointF ridge0, int rows,
           int perRow, const QColor& line, double width)
{
    // Tiles are laid out in fractions: u from 0 to 1 along the eave, v from 0 at the eave to 1 at
    // the ridge. This plane is a parallelogram, and the clip cuts it to the slope's outline.
    const QTransform t = onPlane(eave0, eave1 - eave0, ridge0 - eave0);
    QPainterPath lower;
    QPainterPath upper;
    for (int r = 0; r < rows; ++r) {
        const double v0 = double(r) / rows;
        const double v1 = double(r + 1) / rows;
        // Odd rows move half a tile. i starts at -1 so that a shifted row still covers u = 0: with
        // 8 per row it begins at -0.125 + 0.0625.
        const double shift = (r % 2) * 0.5 / perRow;
        for (int i = -1; i <= perRow; ++i) {
            const double u0 = double(i) / perRow + shift;
            const double u1 = u0 + 1.0 / perRow;
            const double bottom = v1 - (v1 - v0) * 1.33;
            lower.moveTo(u0, v1);
            lower.cubicTo(u0, bottom, u1, bottom, u1, v1);
            const double lit = v1 - (v1 - v0) * 1.1;
            upper.moveTo(u0 + 0.12 / perRow, v1 - 0.04 / rows);
            upper.cubicTo(u0 + 0.1 / perRow, lit, u1 - 0.4 / perRow, lit, u1 - 0.35 / perRow, v1 - 0.6 / rows);
        }
    }
    p.save();
    p.setClipPath(slope, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), width * 0.9, Qt::SolidLine, Qt::RoundCap));
    // The path is mapped, not the painter, so the pen keeps an even width on the slanted slope.
    // The white glints go first and the tile lines lie over them.
    p.drawPath(t.map(upper));
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(t.map(lower));
    p.restore();
}

void windowHalo(QPainter& p, const QPainterPath& wall, const QRectF& r, double reach)
{
    p.save();
    p.setClipPath(wall, Qt::IntersectClip);
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.5 + reach);
    g.setColorAt(0.0, QColor(255, 205, 90, 150));
    g.setColorAt(0.55, QColor(255, 190, 70, 60));
    g.setColorAt(1.0, QColor(255, 180, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r.center(), r.width() * 0.5 + reach, r.height() * 0.5 + reach);
    p.restore();
}

void litWindow(QPainter& p, const QRectF& r, Top top, const WindowLook& look)
{
    const QPainterPath shape = windowShape(r, top);
    QRadialGradient glow(QPointF(r.center().x(), r.top() + r.height() * 0.62), std::max(r.width(), r.height()) * 0.72);
    glow.setColorAt(0.0, QColor(255, 252, 222));
    glow.setColorAt(0.35, QColor(255, 224, 110));
    glow.setColorAt(0.75, QColor(246, 170, 48));
    glow.setColorAt(1.0, QColor(205, 112, 30));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawPath(shape);

    p.setClipPath(shape, Qt::IntersectClip);
    const double bar = look.frameWidth * 0.55;
    p.setPen(QPen(look.frame, bar, Qt::SolidLine, Qt::FlatCap));
    const double cx = r.center().x();
    // For an arch the crossbar sits where the half circle begins, the same height windowShape
    // uses; other shapes take the middle.
    const double spring = top == Top::Arch ? r.top() + r.width() / 2 : r.center().y();
    switch (look.bars) {
    case Bars::None:
        break;
    case Bars::Cross:
        p.drawLine(QPointF(cx, r.top()), QPointF(cx, r.bottom()));
        p.drawLine(QPointF(r.left(), spring), QPointF(r.right(), spring));
        break;
    case Bars::Upright:
        p.drawLine(QPointF(cx, r.top()), QPointF(cx, r.bottom()));
        if (top == Top::Arch)
            p.drawLine(QPointF(r.left(), spring), QPointF(r.right(), spring));
        break;
    case Bars::Rose:
        for (int i = 0; i < 4; ++i) {
            const double a = i * kPi / 4;
            const QPointF d(std::cos(a) * r.width() / 2, std::sin(a) * r.height() / 2);
            p.drawLine(r.center() - d, r.center() + d);
        }
        p.setBrush(look.frame);
        p.drawEllipse(r.center(), r.width() * 0.12, r.height() * 0.12);
        break;
    }
    // A pane reflection keeps the window reading as glass rather than paint.
    p.setPen(QPen(QColor(255, 255, 255, 150), r.width() * 0.08, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.55),
               QPointF(r.left() + r.width() * 0.38, r.top() + r.height() * 0.25));
    p.restore();

    // Stroked after restore: inside the clip the frame would lose its outer half.
    outline(p, shape, look.frame, look.frameWidth);
    outline(p, shape, withAlpha(sink(look.frame, 0.5), 160), look.frameWidth * 0.25);
}

void paintOpenings(QPainter& p, const QPainterPath& wall, std::initializer_list<Opening> openings,
                   const WindowLook& look, double halo)
{
    // Two passes: with one, the halo of a later window could fall on the glass of one already
    // painted.
    for (const Opening& o : openings)
        windowHalo(p, wall, o.rect, halo);
    for (const Opening& o : openings)
        litWindow(p, o.rect, o.top, look);
}

void paintSideOpenings(QPainter& p, double x, const QPainterPath& wall, std::initializer_list<Opening> openings,
                       const WindowLook& look, double halo)
{
    const QTransform plane = sidePlane(x);
    // The painter is about to work in plane coordinates, so the wall is mapped back from the page
    // to clip the halos. The inverse exists as long as kDepthX is not zero.
    const QPainterPath flatWall = plane.inverted().map(wall);
    p.save();
    // true combines the plane with the current transform; replacing it would lose the caller's
    // scale and position.
    p.setTransform(plane, true);
    for (const Opening& o : openings)
        windowHalo(p, flatWall, o.rect, halo);
    for (const Opening& o : openings)
        litWindow(p, o.rect, o.top, look);
    p.restore();
}

void door(QPainter& p, const QRectF& r, Top top, const QColor& wood, const QColor& frame, double frameWidth)
{
    const QPainterPath shape = windowShape(r, top);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0.0, towardWhite(wood, 0.25));
    g.setColorAt(0.3, towardWhite(wood, 0.1));
    g.setColorAt(1.0, sink(wood, 0.35));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(shape);
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(QPen(withAlpha(sink(wood, 0.55), 170), r.width() * 0.045));
    for (int i = 1; i < 4; ++i) {
        const double x = r.left() + r.width() * i / 4;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    p.setPen(QPen(QColor(255, 255, 255, 120), r.width() * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + r.width() * 0.16, r.bottom() - r.height() * 0.1),
               QPointF(r.left() + r.width() * 0.16, r.top() + r.height() * 0.3));
    p.restore();
    outline(p, shape, frame, frameWidth);
    outline(p, shape, withAlpha(sink(frame, 0.5), 160), frameWidth * 0.25);
    p.save();
    p.setPen(Qt::NoPen);
    // Painted outside the clip and after the frame, so the knob lies on top. On a 10 by 20 door it
    // sits 7.6 in and 12 down, with radius 0.8.
    const QPointF knob(r.left() + r.width() * 0.76, r.top() + r.height() * 0.6);
    p.setBrush(QColor(250, 214, 90));
    p.drawEllipse(knob, r.width() * 0.08, r.width() * 0.08);
    p.setBrush(QColor(255, 255, 230));
    p.drawEllipse(knob - QPointF(r.width() * 0.025, r.width() * 0.025), r.width() * 0.03, r.width() * 0.03);
    p.restore();
}

// y is the top and thickness goes down the page. jut widens the box on all four sides, and z0 is
// the near face. Only the lid, right side and front are painted.
void paintCornice(QPainter& p, double x0, double x1, double z0, double z1, double y, double thickness,
                  double jut, const QColor& colour)
{
    const double l = x0 - jut;
    const double r = x1 + jut;
    const double n = z0 - jut;
    const double f = z1 + jut;
    const QPainterPath lid = closed(QPolygonF({at(l, y, n), at(r, y, n), at(r, y, f), at(l, y, f)}));
    const QPainterPath side =
        closed(QPolygonF({at(r, y, n), at(r, y, f), at(r, y + thickness, f), at(r, y + thickness, n)}));
    const QPainterPath front =
        closed(QPolygonF({at(l, y, n), at(r, y, n), at(r, y + thickness, n), at(l, y + thickness, n)}));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(towardWhite(colour, 0.3));
    p.drawPath(lid);
    p.setBrush(sink(colour, 0.22));
    p.drawPath(side);
    QLinearGradient g(at(l, y, n), at(l, y + thickness, n));
    g.setColorAt(0.0, towardWhite(colour, 0.5));
    g.setColorAt(1.0, sink(colour, 0.15));
    p.setBrush(g);
    p.drawPath(front);
    p.restore();
    outline(p, front, sink(colour, 0.5), 0.35);
    outline(p, side, sink(colour, 0.5), 0.35);
}

void paintBricks(QPainter& p, const QPainterPath& face, double x0, double x1, double z, double firstCourse,
                 const QColor& mortar)
{
    p.save();
    p.setClipPath(face);
    p.setPen(QPen(mortar, 0.3));
    for (int row = 0; row < 8; ++row) {
        // Eight courses of 2.2 reach 17.6 units down from firstCourse. Odd rows start their joints
        // 2 in instead of 4, so neighbouring rows are staggered by half a brick.
        const double y = firstCourse + row * 2.2;
        p.drawLine(at(x0, y, z), at(x1, y, z));
        for (double x = x0 + (row % 2 ? 2.0 : 4.0); x < x1; x += 4.0)
            p.drawLine(at(x, y, z), at(x, y + 2.2, z));
    }
    p.restore();
}

void paintChimneyCap(QPainter& p, double x0, double x1, double z0, double z1, double top, const QColor& brick,
                     std::uint32_t seed)
{
    paintCornice(p, x0, x1, z0, z1, top - 1.8, 1.8, 0.8, brick);
    QPainterPath cap;
    // These corners repeat the cornice's 1.8 height and 0.8 jut so the snow rests on its lid.
    // Change the numbers together.
    const QPointF l0 = at(x0 - 0.8, top - 1.8, z0 - 0.8);
    const QPointF r0 = at(x1 + 0.8, top - 1.8, z0 - 0.8);
    const QPointF r1 = at(x1 + 0.8, top - 1.8, z1 + 0.8);
    cap.moveTo(l0);
    cap.cubicTo(l0 + QPointF(0.5, -3.2), r1 + QPointF(-2.5, -2.5), r1);
    cap.lineTo(r0);
    cap.lineTo(l0);
    paintFrost(p, cap, seed, 0.22);
}

void paintSpire(QPainter& p, double x0, double x1, double z0, double z1, double baseY, double height,
                const QColor& roof, double glitterDensity, std::uint32_t seed)
{
    const QPointF apex = at((x0 + x1) / 2, baseY - height, (z0 + z1) / 2);
    const QPolygonF right({at(x1, baseY, z0), at(x1, baseY, z1), apex});
    const QPolygonF front({at(x0, baseY, z0), at(x1, baseY, z0), apex});
    const QPainterPath rightPath = closed(right);
    const QPainterPath frontPath = closed(front);
    glassFace(p, rightPath, roof, 0.4, right[0], right[1], 1.0);
    glitter(p, rightPath, towardWhite(roof, 0.4), glitterDensity, seed);
    glassFace(p, frontPath, roof, 1.0, front[0], front[1], 1.0);
    glitter(p, frontPath, towardWhite(roof, 0.45), glitterDensity, seed + 1);
    gleam(p, frontPath, at(x0 + (x1 - x0) * 0.3, baseY - 2, z0), apex + QPointF(-0.3, 2.5), 0.7);
    outline(p, frontPath, sink(roof, 0.6), 0.45);
    outline(p, rightPath, sink(roof, 0.6), 0.45);
    // Frosted hip between the two faces.
    p.save();
    p.setPen(QPen(QColor(250, 252, 255), 0.9, Qt::SolidLine, Qt::RoundCap));
    // Drawn last to cover the two dark outlines that meet on this edge.
    p.drawLine(at(x1, baseY, z0), apex);
    p.restore();
}

void goldCross(QPainter& p, QPointF foot, double height)
{
    const QColor gold(232, 184, 60);
    const double ball = height * 0.17;
    // Lifted by 0.9 of the radius, so the ball dips a little below foot: at height 10 the radius
    // is 1.7 and the bottom 0.17 below foot.
    const QPointF ballCentre = foot - QPointF(0, ball * 0.9);
    p.save();
    p.setPen(QPen(sink(gold, 0.3), height * 0.03));
    QRadialGradient g(ballCentre - QPointF(ball * 0.4, ball * 0.4), ball * 1.5);
    g.setColorAt(0.0, QColor(255, 246, 200));
    g.setColorAt(0.5, gold);
    g.setColorAt(1.0, sink(gold, 0.4));
    p.setBrush(g);
    const double barW = height * 0.13;
    const double crossTop = foot.y() - height;
    const double armY = crossTop + height * 0.3;
    QPainterPath cross;
    // The upright stops one ball radius above foot, behind the ball, which is painted later and
    // hides the end.
    cross.addRect(QRectF(foot.x() - barW / 2, crossTop, barW, foot.y() - crossTop - ball));
    cross.addRect(QRectF(foot.x() - height * 0.26, armY - barW / 2, height * 0.52, barW));
    cross.setFillRule(Qt::WindingFill);
    // Winding fill counts the overlap of the two bars as inside, and simplified joins them into
    // one outline, so no pen lines cross the middle.
    p.drawPath(cross.simplified());
    p.drawEllipse(ballCentre, ball, ball);
    p.restore();
}

}  // namespace assets::art
