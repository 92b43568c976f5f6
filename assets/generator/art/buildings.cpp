/*
 * Paints the seven small glass buildings: a chapel, a church, a house and one cottage in four
 * colourings. Each public draw function picks colours, seeds and sizes in drawing units, calls
 * `frame` to fit its extent to the item's box, then paints from back to front, so the order of
 * calls is what hides one part behind another. Points are given as x, height and depth and
 * flattened by `at`; windows and doors on right-facing walls are drawn flat and sheared into place
 * by `sidePlane`. Chapel, church and house share `Block` for their geometry, while the cottages
 * all run through `paintCottage`. Randomness comes from fixed seeds, and neighbouring details take
 * different ones so that their grains and drops do not repeat.
 */
#include "art.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assets::art {

namespace {

// The buildings are seen from the front, a little from the right and from above: one
// step into the depth moves right and up on the picture. Roofs steeper than this view
// hide their far slopes, which keeps the painting order simple.
constexpr double kDepthX = 0.55;
// Negative because y grows downwards in Qt: going deeper moves a point up the picture. Heights are
// negative for the same reason, with the ground at y = 0.
constexpr double kDepthY = -0.32;

QPointF at(double x, double y, double z)
{
    // The corner of a wall at x = 70 and depth 30 lands at 70 + 16.5 = 86.5 across and 9.6 up. At
    // z = 0 the point is unchanged, so front walls standing there can use plain x and y.
    return {x + z * kDepthX, y + z * kDepthY};
}

// Blends all four channels, alpha included, from `a` at t = 0 to `b` at t = 1. A red of 204 mixed
// 0.45 of the way to 255 gives 226.95, rounded to 227.
QColor mix(const QColor& a, const QColor& b, double t)
{
    // The clamp keeps each channel valid for QColor even if `t` strays outside 0 to 1.
    const auto channel = [t](int from, int to) { return std::clamp(int(std::lround(from + (to - from) * t)), 0, 255); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

QColor lift(const QColor& c, double t)
{
    // The white is opaque, so lifting a translucent colour also makes it more opaque; `sink` does
    // the same with its dark tone. That is why callers apply `alpha` last, after the mixing.
    return mix(c, QColor(255, 255, 255), t);
}

// Shadows lean cool, as on silvered glass.
QColor sink(const QColor& c, double t)
{
    return mix(c, QColor(20, 18, 38), t);
}

QColor alpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

QPainterPath closed(const QPolygonF& polygon)
{
    // Polygons are passed without repeating their first corner, so the last edge has to be closed
    // here. Otherwise an outline would leave that side undrawn.
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPointF unit(QPointF v)
{
    // A zero vector comes back unchanged instead of being divided by zero.
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : v;
}

// Maps the drawing's own extent onto the item's box, so each building is designed in
// units that look undistorted at the size the window shows it.
void frame(QPainter& p, QSizeF size, const QRectF& extent)
{
    // Qt applies the latest call to a point first, so points are shifted to the extent's corner
    // and then scaled; swapping the two lines would scale the shift wrongly. The axes scale
    // independently, and the extent must have a width and height above zero. Every later transform
    // has to be combined with this one, not replace it.
    p.scale(size.width() / extent.width(), size.height() / extent.height());
    p.translate(-extent.left(), -extent.top());
}

// From a face's flat coordinates (u along the face, v downwards) onto the picture.
QTransform onPlane(QPointF origin, QPointF uStep, QPointF vStep)
{
    // The argument order is Qt's: the first pair is where one step in u goes, the second where one
    // step in v goes, and the last the origin. A flat point (u, v) therefore lands at origin + u *
    // uStep + v * vStep.
    return QTransform(uStep.x(), uStep.y(), vStep.x(), vStep.y(), origin.x(), origin.y());
}

// A wall at x = `x` facing right: its flat coordinates are (depth, height).
QTransform sidePlane(double x)
{
    // Agrees with `at(x, v, u)`: depth 10 on this wall moves 5.5 right and 3.2 up, while heights
    // stay vertical. The two must keep using the same depth constants, or windows would slide off
    // the walls that `at` places. The mapping can be inverted because kDepthX is not zero.
    return onPlane(QPointF(x, 0), QPointF(kDepthX, kDepthY), QPointF(0, 1));
}

// Body colour lit along from -> to, brightest a little in from the lit edge.
QLinearGradient glassGradient(QPointF from, QPointF to, const QColor& body, double lit)
{
    // `lit` runs from 0 to 1 and sets the contrast of the whole ramp. At 1 the middle stop is the
    // plain body colour and the far end is sunk by 0.26; at 0 both highlights vanish, the middle
    // is sunk by 0.14 and the far end by 0.38.
    QLinearGradient g(from, to);
    g.setColorAt(0.0, lift(body, 0.18 * lit));
    g.setColorAt(0.2, lift(body, 0.42 * lit));
    g.setColorAt(0.55, mix(sink(body, 0.14), body, lit));
    g.setColorAt(1.0, sink(body, 0.38 - 0.12 * lit));
    return g;
}

// Blown glass has no sharp corners: darkening just inside each edge makes the faces swell.
void glassRim(QPainter& p, const QPainterPath& face, const QColor& body, double width)
{
    p.save();
    // Clipping to the face cuts away the outer half of both strokes, so the darkening falls inside
    // the edge only and never stains a neighbouring face. The wide faint stroke then reaches 1.1
    // widths inwards and the stronger one half a width, which together make a soft falloff.
    p.setClipPath(face, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(alpha(sink(body, 0.5), 55), width * 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(face);
    p.setPen(QPen(alpha(sink(body, 0.55), 85), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(face);
    p.restore();
}

// Unlike the rim this stroke is not clipped, so it straddles the edge and covers the seam between
// two adjoining faces. Callers draw it after a face's details for that reason.
void outline(QPainter& p, const QPainterPath& face, const QColor& colour, double width)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(face);
    p.restore();
}

// `from` and `to` may lie outside the face, which only shifts the part of the ramp that shows.
// Faces towards the viewer are mostly passed a `lit` of 1.0 and right-facing walls about half
// that, and this difference is what makes the boxes look solid.
void glassFace(QPainter& p, const QPainterPath& face, const QColor& body, double lit, QPointF from, QPointF to,
               double rim = 1.6)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(glassGradient(from, to, body, lit));
    p.drawPath(face);
    p.restore();
    glassRim(p, face, body, rim);
}

// A reflected window of the room: one crisp streak in a soft glow, kept on the glass.
void streak(QPainter& p, const QPainterPath& on, QPointF a, QPointF b, double width, double strength = 1.0)
{
    p.save();
    // The round caps and the glow, 3.2 times as wide as the line, may run past the glass, so the
    // clip lets callers put a streak close to an edge. Keep `strength` at 1 or below, since it
    // multiplies alphas of 60 and 235 that must not pass 255.
    p.setClipPath(on, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, int(60 * strength)), width * 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(QColor(255, 255, 255, int(235 * strength)), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.restore();
}

void sparkle(QPainter& p, QPointF c, double r, const QColor& colour)
{
    // Each side is a curve whose control point is the centre, which pulls it inwards and leaves
    // four thin points. Pen and brush are changed without being saved, so the caller has to
    // restore them.
    QPainterPath star;
    star.moveTo(c.x(), c.y() - r);
    star.quadTo(c, QPointF(c.x() + r, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() + r));
    star.quadTo(c, QPointF(c.x() - r, c.y()));
    star.quadTo(c, QPointF(c.x(), c.y() - r));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(star);
}

// Glass frit: fine tinted grains, white grains, and a few star glints.
void glitter(QPainter& p, const QPainterPath& area, const QColor& tint, double density, std::uint32_t seed,
             double grain = 0.34)
{
    // The number of grains follows the bounding box, not the true area, so a slanted or thin shape
    // is given more for its size. A 40 by 20 box at density 0.6 asks for 480 tinted grains, 240
    // white ones and 10 stars. The floor of 4 keeps tiny shapes from staying bare.
    const QRectF b = area.boundingRect();
    const int count = std::max(4, int(b.width() * b.height() * density));
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    paintGlitter(p, area, tint, count, grain, seed);
    paintGlitter(p, area, QColor(255, 255, 255), count / 2, grain * 0.8, seed * 7 + 3);
    // The white grains and the stars get seeds derived from the first, so the three layers do not
    // fall on the same spots. Unsigned overflow here simply wraps around and is harmless.
    Rng rng(seed * 13 + 5);
    const int stars = std::max(1, count / 45);
    // Stars are placed by throwing points into the bounding box and keeping those inside the
    // shape. The limit of 30 tries per star ends the loop on slivers where nearly every throw
    // misses, and such a shape may get fewer stars or none.
    for (int placed = 0, tries = 0; placed < stars && tries < stars * 30; ++tries) {
        const QPointF c(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
        if (!area.contains(c))
            continue;
        // Star size follows the grain: at the default 0.34 the radius is 0.9 to 1.9, and finer
        // frit gets smaller stars in proportion.
        sparkle(p, c, rng.uniform(0.9, 1.9) * grain / 0.34, QColor(255, 255, 255, 245));
        ++placed;
    }
    p.restore();
}

// Snow lying along an edge a -> b: `in` points from the edge into the snow; the far side
// hangs in rounded drops.
QPainterPath frostBand(QPointF a, QPointF b, QPointF in, double thickness, double drop, std::uint32_t seed)
{
    // The same seed gives the same drops each time. `in` is brought to unit length next, so
    // callers may pass a direction of any length, such as a turned edge vector.
    Rng rng(seed);
    in = unit(in);
    const QPointF base = in * thickness;
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(b + base);
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    // Drops are about 2.4 times as wide as `drop`, with at least two, so an edge 24 long with a
    // drop of 1 gets 10. `drop` must be above zero because it divides here.
    const int drops = std::max(2, int(length / (drop * 2.4)));
    for (int i = 0; i < drops; ++i) {
        // The walk goes from b back to a along the far side, so the outline stays one loop and the
        // closing line runs from a's far side to a.
        const QPointF s = b + base + (a - b) * (double(i) / drops);
        const QPointF e = b + base + (a - b) * (double(i + 1) / drops);
        const double depth = drop * rng.uniform(0.35, 1.35);
        // A cubic with both control points at the same distance reaches three quarters of it, and
        // 0.75 * 1.33 is almost 1. The factor therefore makes the drop hang by just about `depth`,
        // and the same trick sizes the tiles.
        path.cubicTo(s + in * depth * 1.33, e + in * depth * 1.33, e);
    }
    path.closeSubpath();
    return path;
}

// Fills, outlines and then glitters, so the grains lie over the thin grey contour. The shading
// runs corner to corner of the snow's own bounding box, whatever the band's direction. Callers
// usually pass one more than the seed they gave `frostBand`.
void paintFrost(QPainter& p, const QPainterPath& snow, std::uint32_t seed, double grain = 0.3)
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
    outline(p, snow, alpha(QColor(150, 160, 185), 150), 0.35);
    glitter(p, snow, QColor(190, 220, 255), 0.35, seed, grain);
}

// Moulded scallop tiles, laid out on a slope given by two eave corners and a ridge corner.
void tiles(QPainter& p, const QPainterPath& slope, QPointF eave0, QPointF eave1, QPointF ridge0, int rows,
           int perRow, const QColor& line, double width)
{
    // Turns the slope into a unit square: u runs from 0 to 1 along the eave and v from 0 at the
    // eave to 1 at the ridge. Swapping the corner arguments would turn the tiles on their side.
    const QTransform t = onPlane(eave0, eave1 - eave0, ridge0 - eave0);
    QPainterPath lower;
    QPainterPath upper;
    for (int r = 0; r < rows; ++r) {
        const double v0 = double(r) / rows;
        const double v1 = double(r + 1) / rows;
        // Odd rows move half a tile along so the joints are staggered as on a real roof.
        const double shift = (r % 2) * 0.5 / perRow;
        // Starting at -1 fills the gap that the shifted rows leave at the left edge. Tiles that
        // stick out at either end are removed by the clip below.
        for (int i = -1; i <= perRow; ++i) {
            const double u0 = double(i) / perRow + shift;
            const double u1 = u0 + 1.0 / perRow;
            // The scallop hangs from the row's upper line and, by the three-quarter rule for such
            // cubics, just touches its lower one. With 6 rows the first has v1 = 1/6, a control
            // height of about -0.055 and a lowest point of almost exactly 0, the eave.
            const double bottom = v1 - (v1 - v0) * 1.33;
            lower.moveTo(u0, v1);
            lower.cubicTo(u0, bottom, u1, bottom, u1, v1);
            const double lit = v1 - (v1 - v0) * 1.1;
            // The highlight is a shorter arc inside the same tile, starting a little in from its
            // left side and ending well before its right, so light seems to catch one shoulder of
            // each scallop.
            upper.moveTo(u0 + 0.12 / perRow, v1 - 0.04 / rows);
            upper.cubicTo(u0 + 0.1 / perRow, lit, u1 - 0.4 / perRow, lit, u1 - 0.35 / perRow, v1 - 0.6 / rows);
        }
    }
    p.save();
    p.setClipPath(slope, Qt::IntersectClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), width * 0.9, Qt::SolidLine, Qt::RoundCap));
    // The path is mapped, not the painter. Drawing through the transform would stretch the pen as
    // well, by the full length of the slope.
    p.drawPath(t.map(upper));
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(t.map(lower));
    p.restore();
}

// Arch is a rectangle with a half circle on top, and Round fills the rectangle with an ellipse.
enum class Top { Square, Arch, Round };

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
    // The half circle takes up the top half-width of the rectangle, so an arched opening must be
    // at least that tall. One 8 wide and 18 high with its top at -25 has straight sides up to -21
    // and a curve above.
    const double radius = r.width() / 2;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + radius);
    // Qt counts angles anticlockwise from the right, so starting at 180 and sweeping -180 goes
    // from the left side over the top to the right. A positive sweep would sag down into the
    // window.
    path.arcTo(QRectF(r.left(), r.top(), r.width(), r.width()), 180, -180);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

// Upright adds its cross bar only under an arch, while Rose draws eight spokes and a hub.
enum class Bars { None, Cross, Upright, Rose };

struct WindowLook {
    QColor frame;
    // The frame straddles the window's edge, so half of this width lies outside the opening. The
    // glazing bars are drawn at 0.55 of it.
    double frameWidth;
    Bars bars;
};

// Warm light spilling from a lit window into the glass around it.
void windowHalo(QPainter& p, const QPainterPath& wall, const QRectF& r, double reach)
{
    p.save();
    // The wall must be given in the painter's current coordinates, because it is used directly as
    // the clip that keeps the glow off the roof and the neighbouring faces.
    p.setClipPath(wall, Qt::IntersectClip);
    // Sized from the longer side, so the glow fades out exactly `reach` beyond the window's top
    // and bottom when it is upright. For an 8 by 18 window with a reach of 3 the radius is 12.
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.5 + reach);
    g.setColorAt(0.0, QColor(255, 205, 90, 150));
    g.setColorAt(0.55, QColor(255, 190, 70, 60));
    g.setColorAt(1.0, QColor(255, 180, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r.center(), r.width() * 0.5 + reach, r.height() * 0.5 + reach);
    p.restore();
}

// A window lit from inside: glowing gold panes, glazing bars, a frame and a glint.
void litWindow(QPainter& p, const QRectF& r, Top top, const WindowLook& look)
{
    const QPainterPath shape = windowShape(r, top);
    // The brightest point sits at 62 percent of the height, below the middle, as if a lamp stood
    // low in the room.
    QRadialGradient glow(QPointF(r.center().x(), r.top() + r.height() * 0.62), std::max(r.width(), r.height()) * 0.72);
    glow.setColorAt(0.0, QColor(255, 252, 222));
    glow.setColorAt(0.35, QColor(255, 224, 110));
    glow.setColorAt(0.75, QColor(246, 170, 48));
    glow.setColorAt(1.0, QColor(205, 112, 30));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawPath(shape);

    // Bars and glint are cut to the window's shape, so the code below can draw them from side to
    // side of the rectangle and still suit arches and round windows.
    p.setClipPath(shape, Qt::IntersectClip);
    const double bar = look.frameWidth * 0.55;
    p.setPen(QPen(look.frame, bar, Qt::SolidLine, Qt::FlatCap));
    const double cx = r.center().x();
    // In an arched window the cross bar lies where the curve begins, and in the other shapes at
    // half height.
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
        // Four full diameters, 45 degrees apart, make the eight spokes. Width and height are
        // scaled separately, so they still meet the rim of an oval window.
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 4;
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

    // The frame is drawn after the restore because the clip would cut off its outer half. The thin
    // darker line along its middle then makes it look moulded.
    outline(p, shape, look.frame, look.frameWidth);
    outline(p, shape, alpha(sink(look.frame, 0.5), 160), look.frameWidth * 0.25);
}

// A wooden door with planks, a frame and a gold knob.
void door(QPainter& p, const QRectF& r, Top top, const QColor& wood, const QColor& frame, double frameWidth)
{
    const QPainterPath shape = windowShape(r, top);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0.0, lift(wood, 0.25));
    g.setColorAt(0.3, lift(wood, 0.1));
    g.setColorAt(1.0, sink(wood, 0.35));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(shape);
    // The clip trims the plank joints, which run the full height of the rectangle, to the curve of
    // an arched door.
    p.setClipPath(shape, Qt::IntersectClip);
    p.setPen(QPen(alpha(sink(wood, 0.55), 170), r.width() * 0.045));
    for (int i = 1; i < 4; ++i) {
        const double x = r.left() + r.width() * i / 4;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    p.setPen(QPen(QColor(255, 255, 255, 120), r.width() * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + r.width() * 0.16, r.bottom() - r.height() * 0.1),
               QPointF(r.left() + r.width() * 0.16, r.top() + r.height() * 0.3));
    p.restore();
    outline(p, shape, frame, frameWidth);
    outline(p, shape, alpha(sink(frame, 0.5), 160), frameWidth * 0.25);
    p.save();
    p.setPen(Qt::NoPen);
    // The knob is placed from the door's own width and height, and both its radii use the width so
    // it stays round on a tall door. It is drawn after the frame, on top of everything else.
    const QPointF knob(r.left() + r.width() * 0.76, r.top() + r.height() * 0.6);
    p.setBrush(QColor(250, 214, 90));
    p.drawEllipse(knob, r.width() * 0.08, r.width() * 0.08);
    p.setBrush(QColor(255, 255, 230));
    p.drawEllipse(knob - QPointF(r.width() * 0.025, r.width() * 0.025), r.width() * 0.03, r.width() * 0.03);
    p.restore();
}

// A gold ball and cross crowning a spire; `foot` is where it stands.
void goldCross(QPainter& p, QPointF foot, double height)
{
    const QColor gold(232, 184, 60);
    const double ball = height * 0.17;
    // The ball sinks a tenth of its radius below `foot`, so no gap shows between it and the tip of
    // the spire.
    const QPointF ballCentre = foot - QPointF(0, ball * 0.9);
    p.save();
    p.setPen(QPen(sink(gold, 0.3), height * 0.03));
    QRadialGradient g(ballCentre - QPointF(ball * 0.4, ball * 0.4), ball * 1.5);
    g.setColorAt(0.0, QColor(255, 246, 200));
    g.setColorAt(0.5, gold);
    g.setColorAt(1.0, sink(gold, 0.4));
    p.setBrush(g);
    const double barW = height * 0.13;
    // The top of the cross is exactly `height` above the foot. The chapel and the church rely on
    // this when they reserve room for it in their extents.
    const double crossTop = foot.y() - height;
    const double armY = crossTop + height * 0.3;
    QPainterPath cross;
    // The upright ends one ball radius above the foot, inside the ball, which is painted later and
    // hides the join.
    cross.addRect(QRectF(foot.x() - barW / 2, crossTop, barW, foot.y() - crossTop - ball));
    cross.addRect(QRectF(foot.x() - height * 0.26, armY - barW / 2, height * 0.52, barW));
    cross.setFillRule(Qt::WindingFill);
    // Merging the two bars into one outline keeps the pen from drawing lines across the place
    // where they overlap.
    p.drawPath(cross.simplified());
    p.drawEllipse(ballCentre, ball, ball);
    p.restore();
}

// Everything of a gabled block that is seen from the front-right-above: the long wall
// faces the viewer, the gable end faces right.
struct Block {
    // The ground is y = 0 and the walls rise into negative y, while `height` and `rise` are given
    // as positive lengths.
    double x0, x1;     // front wall from left to right
    double height;     // of the walls
    double depth;      // front wall at z = 0, back wall at z = depth
    double rise;       // of the ridge above the walls
    double overhang;   // of the roof past the walls, at the front and the gable end
    double leftOverhang;

    double ridgeZ() const { return depth / 2; }
    double ridgeY() const { return -height - rise; }
    // How much the roof climbs per unit of depth, so `depth` must not be zero. The chapel has 24 /
    // 15 = 1.6, far above the 0.32 that the view itself climbs, and that is why its back slope
    // drops out of sight behind the front one.
    double pitch() const { return rise / ridgeZ(); }
    // The slope carries on downwards past the wall, so the eave is lower than the wall's top.
    // Height 30, overhang 3 and a pitch of 1.6 give -30 + 4.8 = -25.2.
    double eaveY() const { return -height + overhang * pitch(); }
    // Height of the front roof slope at depth z.
    double frontSlopeY(double z) const { return -height - (z) * pitch(); }
    // Where the ridge line appears on the picture. It is the same for every x, since moving along
    // x changes nothing in y, and `RidgeBox::side` uses it to cut off whatever the roof hides.
    double ridgeScreenY() const { return at(0, ridgeY(), ridgeZ()).y(); }

    QPolygonF frontWall() const
    {
        return QPolygonF({at(x0, 0, 0), at(x0, -height, 0), at(x1, -height, 0), at(x1, 0, 0)});
    }
    QPolygonF gableWall() const
    {
        return QPolygonF({at(x1, 0, 0), at(x1, -height, 0), at(x1, ridgeY(), ridgeZ()), at(x1, -height, depth),
                          at(x1, 0, depth)});
    }
    QPolygonF frontSlope() const
    {
        // The corners run eave left, eave right, ridge right, ridge left. `paintRoofSlope` and
        // `paintBlockRoof` pick them by index for the tiles and the light, so the order must stay.
        const double l = x0 - leftOverhang;
        const double r = x1 + overhang;
        return QPolygonF({at(l, eaveY(), -overhang), at(r, eaveY(), -overhang), at(r, ridgeY(), ridgeZ()),
                          at(l, ridgeY(), ridgeZ())});
    }
    QPolygonF backSlope() const
    {
        // This one starts at the ridge instead, so corner 0 is the ridge and corner 3 the eave on
        // the left side. `paintBlockShell` lights it between those two.
        const double l = x0 - leftOverhang;
        const double r = x1 + overhang;
        return QPolygonF({at(l, ridgeY(), ridgeZ()), at(r, ridgeY(), ridgeZ()), at(r, eaveY(), depth + overhang),
                          at(l, eaveY(), depth + overhang)});
    }
    // The gable end of the roof seen edge-on: its thickness under the barge line.
    QPolygonF barge(double thickness) const
    {
        // The first three corners follow the roof's edge from the front eave over the ridge to the
        // back eave; the other three return along the same line, lowered by `thickness`. Corners 0
        // and 2 set the light.
        const double r = x1 + overhang;
        return QPolygonF({at(r, eaveY(), -overhang), at(r, ridgeY(), ridgeZ()), at(r, eaveY(), depth + overhang),
                          at(r, eaveY() + thickness, depth + overhang), at(r, ridgeY() + thickness, ridgeZ()),
                          at(r, eaveY() + thickness, -overhang)});
    }
};

// A square box standing astride a block's ridge (a turret, a chimney): the front slope
// hides its foot, and behind the ridge only what rises above the ridge line shows.
struct RidgeBox {
    // `top` is a y value and so negative. The box has to straddle the ridge: z0 in front of it, z1
    // behind it, and `top` above the ridge line as seen on the picture.
    double x0, x1, z0, z1, top;

    QPolygonF front(const Block& b) const
    {
        // The foot lies where the roof has climbed to at the box's front depth. For the chapel
        // turret that is -30 - 8 * 1.6 = -42.8.
        const double foot = b.frontSlopeY(z0);
        return QPolygonF({at(x0, top, z0), at(x1, top, z0), at(x1, foot, z0), at(x0, foot, z0)});
    }
    QPolygonF side(const Block& b) const
    {
        // The outline goes down the back edge only as far as the ridge line on the picture,
        // follows that line to the ridge itself, then runs down the front slope. On the chapel
        // both ridge corners land at y = -58.8, so that stretch is level and the turret seems to
        // sink behind the roof.
        return QPolygonF({at(x1, top, z0), at(x1, top, z1), QPointF(at(x1, 0, z1).x(), b.ridgeScreenY()),
                          at(x1, b.ridgeY(), b.ridgeZ()), at(x1, b.frontSlopeY(z0), z0)});
    }
    QPolygonF lid() const
    {
        return QPolygonF({at(x0, top, z0), at(x1, top, z0), at(x1, top, z1), at(x0, top, z1)});
    }
};

// Paints the roof slopes, walls and barge of a block; the walls' details come after.
struct BlockLook {
    QColor wall;
    QColor roof;
    double roofGlitter;
    // Zero rows leave the slope without tiles.
    int tileRows;
    int tilesPerRow;
    std::uint32_t seed;
};

// Expects the corner order of `Block::frontSlope`, since corners 0, 1 and 3 become the two eave
// corners and the ridge corner for `tiles`. The glitter comes last and lies over the tile lines.
void paintRoofSlope(QPainter& p, const QPolygonF& slope, const BlockLook& look, QPointF from, QPointF to,
                    double lit, std::uint32_t seed, int rows, int perRow)
{
    const QPainterPath path = closed(slope);
    glassFace(p, path, look.roof, lit, from, to, 1.4);
    if (rows > 0)
        tiles(p, path, slope[0], slope[1], slope[3], rows, perRow, alpha(sink(look.roof, 0.45), 150), 0.45);
    glitter(p, path, lift(look.roof, 0.45), look.roofGlitter, seed);
}

// Call this first, then paint the windows and doors, then call `paintBlockRoof`. The split is
// needed because the roof's overhang has to cover the tops of the wall details.
void paintBlockShell(QPainter& p, const Block& b, const BlockLook& look)
{
    // Far slope first: only its edge beyond the gable stays in view.
    const QPolygonF back = b.backSlope();
    glassFace(p, closed(back), sink(look.roof, 0.25), 0.3, back[0], back[3]);

    const QPainterPath gable = closed(b.gableWall());
    glassFace(p, gable, look.wall, 0.5, at(b.x1, 0, 0), at(b.x1, 0, b.depth));

    const QPainterPath front = closed(b.frontWall());
    // The ramp starts 2 before the wall and ends 4 beyond it, so neither its very first nor its
    // darkest tone shows on the front.
    glassFace(p, front, look.wall, 1.0, at(b.x0 - 2, 0, 0), at(b.x1 + 4, 0, 0));
}

// Goes after the walls' details. On the chapel the eave appears at -25.2 + 0.96 = -24.24 while the
// window tops are at -25, so the roof laps over them.
void paintBlockRoof(QPainter& p, const Block& b, const BlockLook& look)
{
    const QPolygonF bargeFace = b.barge(2.2);
    // The barge is painted before the front slope, whose outline then finishes the edge they
    // share.
    glassFace(p, closed(bargeFace), sink(look.roof, 0.15), 0.4, bargeFace[0], bargeFace[2], 0.6);

    const QPolygonF slope = b.frontSlope();
    paintRoofSlope(p, slope, look, slope[3], slope[1], 1.0, look.seed, look.tileRows, look.tilesPerRow);
    const QPainterPath path = closed(slope);
    // Highlight near the ridge and a second, fainter one lower down.
    const QPointF r0 = at(b.x0 + 4, b.ridgeY() + 3, b.ridgeZ() - 1.5);
    const QPointF r1 = at(b.x0 + (b.x1 - b.x0) * 0.45, b.ridgeY() + 3, b.ridgeZ() - 1.5);
    streak(p, path, r0, r1, 0.9);
    streak(p, path, at(b.x0 + 3, b.eaveY() - 4, 0), at(b.x0 + 10, b.eaveY() - 4, 0), 0.6, 0.6);
    outline(p, path, sink(look.roof, 0.6), 0.5);
}

void paintRidgeFrost(QPainter& p, const Block& b, std::uint32_t seed)
{
    const double l = b.x0 - b.leftOverhang;
    const double r = b.x1 + b.overhang;
    // Raising the edge by half of the band's thickness of 1.8 makes the snow sit astride the
    // ridge.
    const QPointF a = at(l, b.ridgeY(), b.ridgeZ());
    const QPointF c = at(r, b.ridgeY(), b.ridgeZ());
    paintFrost(p, frostBand(a - QPointF(0, 0.9), c - QPointF(0, 0.9), QPointF(0, 1), 1.8, 1.0, seed), seed + 1);
}

void paintEaveFrost(QPainter& p, const Block& b, std::uint32_t seed, double thickness, double drop)
{
    const double l = b.x0 - b.leftOverhang;
    const double r = b.x1 + b.overhang;
    const QPointF a = at(l, b.eaveY(), -b.overhang);
    const QPointF c = at(r, b.eaveY(), -b.overhang);
    // Slightly less than half of the thickness lies above the eave, so the snow rests on the edge
    // and its drops hang in front of the wall.
    const QPointF up(0, -thickness * 0.45);
    paintFrost(p, frostBand(a + up, c + up, QPointF(0, 1), thickness, drop, seed), seed + 1);
}

// Two bands that meet at the apex, each hanging straight down from its edge. They use four seeds,
// from `seed` to `seed + 3`, so the caller's next seed should lie beyond those.
void paintBargeFrost(QPainter& p, const Block& b, std::uint32_t seed)
{
    const double r = b.x1 + b.overhang;
    const QPointF e0 = at(r, b.eaveY(), -b.overhang);
    const QPointF apex = at(r, b.ridgeY(), b.ridgeZ());
    const QPointF e1 = at(r, b.eaveY(), b.depth + b.overhang);
    paintFrost(p, frostBand(e0, apex, QPointF(0, 1), 1.6, 0.8, seed), seed + 1);
    paintFrost(p, frostBand(apex, e1, QPointF(0, 1), 1.6, 0.8, seed + 2), seed + 3);
}

// The lit-from-inside parts of a face: halos first so the frames sit on top.
struct Opening {
    QRectF rect;
    Top top;
};

void paintOpenings(QPainter& p, const QPainterPath& wall, std::initializer_list<Opening> openings,
                   const WindowLook& look, double halo)
{
    // Two separate loops: a single one would let the halo of each window spill over the frame of
    // the one before it.
    for (const Opening& o : openings)
        windowHalo(p, wall, o.rect, halo);
    for (const Opening& o : openings)
        litWindow(p, o.rect, o.top, look);
}

// Same as above on a right-facing side wall, drawn in its flat coordinates.
void paintSideOpenings(QPainter& p, double x, const QPainterPath& wall, std::initializer_list<Opening> openings,
                       const WindowLook& look, double halo)
{
    const QTransform plane = sidePlane(x);
    // The wall arrives in picture coordinates, but a clip set after the transform is read in flat
    // ones. Mapping it back through the inverse makes it land on the same outline again.
    const QPainterPath flatWall = plane.inverted().map(wall);
    p.save();
    // The `true` combines the shear with the scaling already set by `frame`; without it the
    // openings would be drawn unscaled.
    p.setTransform(plane, true);
    for (const Opening& o : openings)
        windowHalo(p, flatWall, o.rect, halo);
    for (const Opening& o : openings)
        litWindow(p, o.rect, o.top, look);
    p.restore();
}

// The roof must already be on the picture, because both faces end on its slope and cover it. The
// side goes before the front so the front's edge is the one on top at the shared corner.
void paintRidgeBox(QPainter& p, const Block& b, const RidgeBox& box, const QColor& body)
{
    const QPainterPath side = closed(box.side(b));
    glassFace(p, side, body, 0.45, at(box.x1, 0, box.z0), at(box.x1, 0, box.z1), 1.0);
    const QPainterPath front = closed(box.front(b));
    glassFace(p, front, body, 1.0, at(box.x0 - 1, 0, box.z0), at(box.x1 + 1, 0, box.z0), 1.0);
    outline(p, side, sink(body, 0.55), 0.45);
    outline(p, front, sink(body, 0.55), 0.45);
}

// A four-sided spire over a square: its front and right faces, glittering, with frosted
// hips.
void paintSpire(QPainter& p, double x0, double x1, double z0, double z1, double baseY, double height,
                const QColor& roof, double glitterDensity, std::uint32_t seed)
{
    // The tip stands over the middle of the square. The back and left faces are left out, which
    // holds as long as the spire is steep enough for the two near faces to cover them.
    const QPointF apex = at((x0 + x1) / 2, baseY - height, (z0 + z1) / 2);
    const QPolygonF right({at(x1, baseY, z0), at(x1, baseY, z1), apex});
    const QPolygonF front({at(x0, baseY, z0), at(x1, baseY, z0), apex});
    const QPainterPath rightPath = closed(right);
    const QPainterPath frontPath = closed(front);
    glassFace(p, rightPath, roof, 0.4, right[0], right[1], 1.0);
    glitter(p, rightPath, lift(roof, 0.4), glitterDensity, seed);
    glassFace(p, frontPath, roof, 1.0, front[0], front[1], 1.0);
    glitter(p, frontPath, lift(roof, 0.45), glitterDensity, seed + 1);
    streak(p, frontPath, at(x0 + (x1 - x0) * 0.3, baseY - 2, z0), apex + QPointF(-0.3, 2.5), 0.7);
    outline(p, frontPath, sink(roof, 0.6), 0.45);
    outline(p, rightPath, sink(roof, 0.6), 0.45);
    // Frosted hip between the two faces.
    p.save();
    // The white line covers the joint where the two outlines meet, and so has to come after both.
    p.setPen(QPen(QColor(250, 252, 255), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(x1, baseY, z0), apex);
    p.restore();
}

// `y` is the upper edge and the thickness goes downwards, so a caller that wants the cornice to
// rest on a box passes the box's top minus the thickness: -72 - 1.5 = -73.5 on the chapel. The jut
// applies to all four sides.
void paintCornice(QPainter& p, double x0, double x1, double z0, double z1, double y, double thickness,
                  double jut, const QColor& colour)
{
    const double l = x0 - jut;
    const double r = x1 + jut;
    const double n = z0 - jut;
    const double f = z1 + jut;
    const QPainterPath lid = closed(QPolygonF({at(l, y, n), at(r, y, n), at(r, y, f), at(l, y, f)}));
    // The lid, the right side and the front are shaded light, dark and graded, and the front goes
    // last because it is nearest.
    const QPainterPath side =
        closed(QPolygonF({at(r, y, n), at(r, y, f), at(r, y + thickness, f), at(r, y + thickness, n)}));
    const QPainterPath front =
        closed(QPolygonF({at(l, y, n), at(r, y, n), at(r, y + thickness, n), at(l, y + thickness, n)}));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(lift(colour, 0.3));
    p.drawPath(lid);
    p.setBrush(sink(colour, 0.22));
    p.drawPath(side);
    QLinearGradient g(at(l, y, n), at(l, y + thickness, n));
    g.setColorAt(0.0, lift(colour, 0.5));
    g.setColorAt(1.0, sink(colour, 0.15));
    p.setBrush(g);
    p.drawPath(front);
    p.restore();
    outline(p, front, sink(colour, 0.5), 0.35);
    outline(p, side, sink(colour, 0.5), 0.35);
}

// ---------------------------------------------------------------------------------------
// Cottage: a gable faces the viewer, the right wall runs back.

struct CottageLook {
    // Filled by position in the four colour functions, so the order of these members matters:
    // several share a type, and a swap would compile without complaint.
    QColor wall;
    QColor roof;
    QColor trim;
    QColor door;
    QColor shutter;
    QColor chimney;
    std::uint32_t seed;
};

// Here the gable stands at z = 0, so much of the front is drawn in plain x and y, and the ridge
// runs into the depth. `Block` has its ridge across the picture and does not fit, hence the
// separate geometry. The left wall and left slope are not painted, as the steep gable hides them.
void paintCottage(QPainter& p, QSizeF size, const CottageLook& c)
{
    constexpr double W = 56;   // width of the gable wall
    constexpr double H = 42;   // height of the walls
    constexpr double R = 40;   // rise of the roof
    constexpr double D = 44;   // depth
    constexpr double o = 4.5;  // roof overhang at the sides
    constexpr double oz = 3;   // roof overhang before the gable and behind
    // Rise per unit of width, 40 / 28 or about 1.43. The eave is the same slope carried 4.5 past
    // the wall, which puts it at about -42 + 6.43 = -35.57.
    constexpr double pitch = R / (W / 2);
    const double eaveY = -H + o * pitch;
    const double apexY = -H - R;

    // Chimney on the right slope, towards the back.
    constexpr double cx0 = W / 2 + 5, cx1 = W / 2 + 14, cz0 = 25, cz1 = 34;
    constexpr double chimneyTop = -93;
    // Gives the roof's height at x: -82 at the ridge, -62 at the chimney's right side and -42 at
    // the wall.
    const auto slopeY = [&](double x) { return apexY + (x - W / 2) * pitch; };

    // The extent is measured from the parts that reach furthest: the front left eave, the back
    // right eave and the snow on the chimney. With these sizes it runs from -6.65 to 86.65 across
    // and up to -107.2. Anything moved beyond them needs a matching change here.
    const double left = at(-o, eaveY, -oz).x() - 0.5;
    const double right = at(W + o, eaveY, D + oz).x() + 0.3;
    const double top = at(cx1, chimneyTop - 3, cz1 + 1).y();
    frame(p, size, QRectF(QPointF(left, top), QPointF(right, 0)));

    const WindowLook windows{c.trim, 1.3, Bars::Cross};

    // Right wall.
    const QPainterPath side = closed(QPolygonF({at(W, 0, 0), at(W, -H, 0), at(W, -H, D), at(W, 0, D)}));
    glassFace(p, side, c.wall, 0.5, at(W, 0, 0), at(W, 0, D));
    {
        // The shutters use the same flat wall coordinates as the windows below, so they share the
        // depths 13 and 28 in both places.
        const QTransform plane = sidePlane(W);
        p.save();
        p.setTransform(plane, true);
        for (const double u : {13.0, 28.0}) {
            p.setPen(Qt::NoPen);
            p.setBrush(sink(c.shutter, 0.1));
            p.drawRect(QRectF(u - 3.4, -32, 2.6, 15));
            p.drawRect(QRectF(u + 10.8, -32, 2.6, 15));
        }
        p.restore();
        paintSideOpenings(p, W, side, {{QRectF(13, -32, 10, 15), Top::Square}, {QRectF(28, -32, 10, 15), Top::Square}},
                          windows, 3);
    }
    streak(p, side, at(W, -38, 3), at(W, -6, 3), 0.6, 0.6);
    outline(p, side, sink(c.wall, 0.55), 0.5);

    // Gable wall.
    const QPainterPath front = closed(QPolygonF({QPointF(0, 0), QPointF(0, -H), QPointF(W / 2, apexY + 2),
                                                 QPointF(W, -H), QPointF(W, 0)}));
    glassFace(p, front, c.wall, 1.0, QPointF(-2, -40), QPointF(W + 3, -30));
    for (const double x : {6.0, 40.0}) {
        QPainterPath shutters;
        shutters.addRect(QRectF(x - 3.6, -33, 3.0, 16));
        shutters.addRect(QRectF(x + 10.6, -33, 3.0, 16));
        glassFace(p, shutters, c.shutter, 1.0, QPointF(x - 4, -33), QPointF(x + 14, -17), 0.6);
        p.save();
        // Keeps the slats' ends within the two boards. The restore below removes the clip before
        // the outline is drawn.
        p.setClipPath(shutters);
        p.setPen(QPen(alpha(sink(c.shutter, 0.5), 150), 0.35));
        for (double y = -31; y < -17; y += 2.2) {
            p.drawLine(QPointF(x - 3.6, y), QPointF(x - 0.6, y));
            p.drawLine(QPointF(x + 10.6, y), QPointF(x + 13.6, y));
        }
        p.restore();
        outline(p, shutters, sink(c.shutter, 0.5), 0.35);
    }
    paintOpenings(p, front,
                  {{QRectF(6, -33, 10, 16), Top::Square}, {QRectF(40, -33, 10, 16), Top::Square},
                   {QRectF(W / 2 - 6.5, -64, 13, 13), Top::Round}},
                  windows, 3.5);
    door(p, QRectF(W / 2 - 6.5, -24, 13, 24), Top::Arch, c.door, c.trim, 1.4);
    // Doorstep of snow.
    paintFrost(p, frostBand(QPointF(W / 2 - 9, -0.9), QPointF(W / 2 + 9, -0.9), QPointF(0, 1), 0.9, 0.01, c.seed + 40),
               c.seed + 41);
    streak(p, front, QPointF(2.4, -40), QPointF(2.4, -4), 0.8);
    streak(p, front, QPointF(5, -45), QPointF(W / 2 - 4, -H - R + 10), 0.6, 0.55);
    outline(p, front, sink(c.wall, 0.55), 0.5);

    // Right roof slope.
    const QPolygonF slope({at(W + o, eaveY, -oz), at(W / 2, apexY, -oz), at(W / 2, apexY, D + oz),
                           at(W + o, eaveY, D + oz)});
    const QPainterPath slopePath = closed(slope);
    glassFace(p, slopePath, c.roof, 0.8, slope[1], slope[0], 1.4);
    // The eave of this slope runs into the depth, so the front and back eave corners are passed as
    // its two ends and the front ridge corner gives the climb.
    tiles(p, slopePath, slope[0], slope[3], slope[1], 7, 9, alpha(sink(c.roof, 0.45), 140), 0.45);
    glitter(p, slopePath, lift(c.roof, 0.5), 0.55, c.seed);
    streak(p, slopePath, at(W / 2 + 4, apexY + 5.5, 4), at(W / 2 + 4, apexY + 5.5, D - 6), 0.9);
    outline(p, slopePath, sink(c.roof, 0.6), 0.5);

    // Snow along the right eave and the ridge; the chimney stands in front of it.
    {
        // The snow is painted before the chimney, which stands nearer than the part of the ridge
        // behind it.
        const QPointF e0 = slope[0], e1 = slope[3];
        paintFrost(p, frostBand(e0 + QPointF(0, -1.2), e1 + QPointF(0, -1.2), QPointF(0, 1), 2.4, 1.5, c.seed + 10),
                   c.seed + 11);
        const QPointF a0 = slope[1], a1 = slope[2];
        paintFrost(p, frostBand(a0, a1, QPointF(0.5, 1), 2.0, 1.2, c.seed + 12), c.seed + 13);
    }

    // Chimney.
    {
        // The roof falls to the right under the chimney, so the front face has a slanting foot, at
        // about -74.9 on the left and -62 on the right. The side face has a foot at one height,
        // because the roof does not change along the depth.
        const QPolygonF cf({at(cx0, chimneyTop, cz0), at(cx1, chimneyTop, cz0), at(cx1, slopeY(cx1), cz0),
                            at(cx0, slopeY(cx0), cz0)});
        const QPolygonF cs({at(cx1, chimneyTop, cz0), at(cx1, chimneyTop, cz1), at(cx1, slopeY(cx1), cz1),
                            at(cx1, slopeY(cx1), cz0)});
        const QPainterPath cfp = closed(cf);
        const QPainterPath csp = closed(cs);
        glassFace(p, csp, c.chimney, 0.45, cs[0], cs[1], 0.8);
        glassFace(p, cfp, c.chimney, 1.0, at(cx0, 0, cz0), at(cx1, 0, cz0), 0.8);
        // Bricks.
        p.save();
        p.setClipPath(cfp);
        p.setPen(QPen(alpha(sink(c.chimney, 0.5), 120), 0.3));
        for (int row = 0; row < 8; ++row) {
            const double y = chimneyTop + 2.5 + row * 2.2;
            p.drawLine(at(cx0, y, cz0), at(cx1, y, cz0));
            // Alternate rows start 2 or 4 in and then step by 4, which staggers the joints by half
            // a brick: at x = 37 and 41 in one row, 35 and 39 in the next.
            for (double x = cx0 + (row % 2 ? 2.0 : 4.0); x < cx1; x += 4.0)
                p.drawLine(at(x, y, cz0), at(x, y + 2.2, cz0));
        }
        p.restore();
        streak(p, cfp, at(cx0 + 1.5, chimneyTop + 3, cz0), at(cx0 + 1.5, chimneyTop + 9, cz0), 0.5, 0.8);
        outline(p, cfp, sink(c.chimney, 0.55), 0.4);
        outline(p, csp, sink(c.chimney, 0.55), 0.4);
        paintCornice(p, cx0, cx1, cz0, cz1, chimneyTop - 1.8, 1.8, 0.8, c.chimney);
        // Snow cap.
        QPainterPath cap;
        // The cap's corners repeat the cornice's top edge, 1.8 above the chimney with a jut of
        // 0.8. Change one and the other has to follow, or the snow will float.
        const QPointF l0 = at(cx0 - 0.8, chimneyTop - 1.8, cz0 - 0.8);
        const QPointF r0 = at(cx1 + 0.8, chimneyTop - 1.8, cz0 - 0.8);
        const QPointF r1 = at(cx1 + 0.8, chimneyTop - 1.8, cz1 + 0.8);
        cap.moveTo(l0);
        // A single curve bulges from the front left corner to the back right one; the two straight
        // lines then follow the front and right edges of the cornice back to the start.
        cap.cubicTo(l0 + QPointF(0.5, -3.2), r1 + QPointF(-2.5, -2.5), r1);
        cap.lineTo(r0);
        cap.lineTo(l0);
        paintFrost(p, cap, c.seed + 50, 0.22);
    }

    // The gable's frosted barge boards stand before everything.
    {
        const QPointF L = at(-o, eaveY, -oz);
        const QPointF A = at(W / 2, apexY, -oz);
        const QPointF Rr = slope[0];
        // A quarter turn of the edge, chosen so that it points down into the gable: the left edge
        // (32.5, -46.4) gives (46.4, 32.5), right and down, and the right edge gives left and
        // down. The length is irrelevant, as `frostBand` normalises it.
        const QPointF inL = QPointF((A - L).y(), -(A - L).x()) * -1;
        const QPointF inR = QPointF((Rr - A).y(), -(Rr - A).x()) * -1;
        paintFrost(p, frostBand(L, A, inL, 3.0, 1.5, c.seed + 14), c.seed + 15);
        paintFrost(p, frostBand(A, Rr, inR, 3.0, 1.5, c.seed + 16), c.seed + 17);
    }
}

// ---------------------------------------------------------------------------------------

}  // namespace

// Paints the nave with its windows, then the roof and its snow, and last the turret with cornice,
// spire and cross, each covering the foot of the next one up or the roof behind it.
void drawChapel(QPainter& p, QSizeF size)
{
    const QColor wall(244, 245, 251);
    const QColor roof(204, 26, 38);
    const Block nave{0, 70, 30, 30, 24, 3, 3};
    // Its depth runs from 8 to 22, centred on 15, the nave's ridge, so the turret sits evenly
    // astride the roof.
    const RidgeBox tower{9, 23, 8, 22, -72};
    constexpr double spireH = 17;
    constexpr double crossH = 8;
    // The 1.5 is the thickness of the cornice between turret and spire. It appears again in the
    // calls to `paintCornice` and `paintSpire`, and the cross stands off the tip unless all three
    // agree.
    const double apexY = tower.top - 1.5 - spireH;
    const QPointF spireApex = at((tower.x0 + tower.x1) / 2, apexY, (tower.z0 + tower.z1) / 2);

    const double left = at(-nave.leftOverhang, nave.eaveY(), -nave.overhang).x() - 0.3;
    const double right = at(nave.x1 + nave.overhang, nave.eaveY(), nave.depth + nave.overhang).x() + 0.3;
    // The top edge is the tip of the cross: the apex appears at -90.5 - 4.8 = -95.3, and the cross
    // adds 8 to make -103.3.
    frame(p, size, QRectF(QPointF(left, spireApex.y() - crossH), QPointF(right, 0)));

    const BlockLook look{wall, roof, 0.6, 6, 14, 101};
    paintBlockShell(p, nave, look);

    const WindowLook lead{QColor(196, 150, 62), 1.2, Bars::Upright};
    const QPainterPath front = closed(nave.frontWall());
    paintOpenings(p, front,
                  {{QRectF(8, -25, 8, 18), Top::Arch}, {QRectF(23, -25, 8, 18), Top::Arch},
                   {QRectF(38, -25, 8, 18), Top::Arch}, {QRectF(53, -25, 8, 18), Top::Arch}},
                  lead, 3);
    // Plinth.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(sink(wall, 0.25), 120));
    p.drawRect(QRectF(0, -2.6, nave.x1, 2.6));
    p.restore();
    streak(p, front, QPointF(2.3, -27), QPointF(2.3, -4), 0.8);
    outline(p, front, sink(wall, 0.55), 0.5);

    const QPainterPath gable = closed(nave.gableWall());
    paintSideOpenings(p, nave.x1, gable, {{QRectF(nave.ridgeZ() + 0.5, -41, 8, 8), Top::Round}},
                      WindowLook{QColor(196, 150, 62), 1.0, Bars::Rose}, 2.5);
    {
        p.save();
        // `door` draws a plain upright rectangle; the shear turns it into a door on the
        // right-facing wall, with its x measured as depth.
        p.setTransform(sidePlane(nave.x1), true);
        door(p, QRectF(nave.ridgeZ() - 5, -19, 10, 19), Top::Arch, QColor(150, 58, 36), QColor(196, 150, 62), 1.1);
        p.restore();
    }
    outline(p, gable, sink(wall, 0.55), 0.5);

    paintBlockRoof(p, nave, look);
    paintBargeFrost(p, nave, 110);
    paintEaveFrost(p, nave, 120, 1.6, 1.1);
    paintRidgeFrost(p, nave, 125);

    // Bell turret on the ridge.
    paintRidgeBox(p, nave, tower, wall);
    {
        const QPainterPath tf = closed(tower.front(nave));
        // `paintOpenings` works in picture coordinates, so the turret's depth of 8 has to be added
        // by hand: `at` moves the window 4.4 right and the kDepthY term moves it 2.56 up. On the
        // side face below, `sidePlane` takes care of this.
        paintOpenings(p, tf, {{QRectF(at(tower.x0 + 4, 0, tower.z0).x(), -67 + tower.z0 * kDepthY, 6, 13), Top::Arch}},
                      WindowLook{QColor(196, 150, 62), 0.9, Bars::Upright}, 2);
        streak(p, tf, at(tower.x0 + 1.6, tower.top + 2, tower.z0), at(tower.x0 + 1.6, -50, tower.z0), 0.6);
        const QPainterPath ts = closed(tower.side(nave));
        paintSideOpenings(p, tower.x1, ts, {{QRectF(tower.z0 + 4.5, -67, 5, 11), Top::Arch}},
                          WindowLook{QColor(196, 150, 62), 0.7, Bars::None}, 1.5);
    }
    paintCornice(p, tower.x0, tower.x1, tower.z0, tower.z1, tower.top - 1.5, 1.5, 0.9, wall);
    paintSpire(p, tower.x0, tower.x1, tower.z0, tower.z1, tower.top - 1.5, spireH, roof, 0.6, 130);
    // Lowered by 0.4 and made 0.4 taller, so the foot settles onto the tip while the top stays at
    // the edge of the extent.
    goldCross(p, spireApex + QPointF(0, 0.4), crossH + 0.4);
}

void drawChurch(QPainter& p, QSizeF size)
{
    const QColor wall(241, 228, 190);
    const QColor roof(82, 86, 98);
    const QColor stone(214, 196, 150);
    // The left overhang is 0 because the tower stands against that end of the nave.
    const Block nave{26, 84, 36, 36, 26, 3, 0};
    // Tower before the nave's left end.
    constexpr double tx0 = 0, tx1 = 26, tz0 = -4, tz1 = 22, towerTop = -80;
    constexpr double spireH = 44;
    constexpr double crossH = 9;
    // Uses the middle of the whole tower, although the spire's base is later drawn in by 1 on
    // every side. That inset is equal all round, so the apex stays the same.
    const QPointF spireApex = at((tx0 + tx1) / 2 + 0, towerTop - 2 - spireH, (tz0 + tz1) / 2);

    const double left = at(tx0 - 1.2, 0, tz0 - 1.2).x() - 0.2;
    const double right = at(nave.x1 + nave.overhang, nave.eaveY(), nave.depth + nave.overhang).x() + 0.3;
    // The tower's front stands 4 nearer than the nave, so its foot appears at y = 1.28, below the
    // nave's ground line. The extent has to reach down to it.
    const double bottom = at(tx0, 0, tz0).y();
    frame(p, size, QRectF(QPointF(left, spireApex.y() - crossH), QPointF(right, bottom)));

    const BlockLook look{wall, roof, 0.75, 7, 16, 201};
    const WindowLook lead{QColor(150, 112, 62), 1.1, Bars::Upright};

    // The tower's right face lies partly behind the nave.
    QPainterPath towerSide;
    {
        // Painted before the nave, whose front wall and roof then cover the lower part. What stays
        // in view is the strip in front of the nave and the part above its roof.
        towerSide = closed(QPolygonF({at(tx1, 0, tz0), at(tx1, towerTop, tz0), at(tx1, towerTop, tz1),
                                      at(tx1, 0, tz1)}));
        glassFace(p, towerSide, wall, 0.5, at(tx1, 0, tz0), at(tx1, 0, tz1), 1.2);
        paintSideOpenings(p, tx1, towerSide, {{QRectF(6.5, -76, 5, 11), Top::Arch}, {QRectF(14.5, -76, 5, 11), Top::Arch}},
                          lead, 1.5);
        outline(p, towerSide, sink(wall, 0.55), 0.5);
    }

    paintBlockShell(p, nave, look);
    const QPainterPath front = closed(nave.frontWall());
    paintOpenings(p, front,
                  {{QRectF(33, -30, 7.5, 21), Top::Arch}, {QRectF(46, -30, 7.5, 21), Top::Arch},
                   {QRectF(59, -30, 7.5, 21), Top::Arch}, {QRectF(72, -30, 7.5, 21), Top::Arch}},
                  lead, 3);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(alpha(sink(stone, 0.2), 140));
    p.drawRect(QRectF(nave.x0, -3, nave.x1 - nave.x0, 3));
    p.restore();
    streak(p, front, QPointF(29, -33), QPointF(29, -5), 0.7, 0.8);
    outline(p, front, sink(wall, 0.55), 0.5);

    const QPainterPath gable = closed(nave.gableWall());
    paintSideOpenings(p, nave.x1, gable,
                      {{QRectF(nave.ridgeZ() - 4, -31, 8, 22), Top::Arch},
                       {QRectF(nave.ridgeZ() + 0.2, -47.8, 7.6, 7.6), Top::Round}},
                      lead, 2.5);
    outline(p, gable, sink(wall, 0.55), 0.5);
    paintBlockRoof(p, nave, look);
    paintBargeFrost(p, nave, 210);
    paintEaveFrost(p, nave, 220, 1.5, 1.0);
    paintRidgeFrost(p, nave, 230);

    // Tower front.
    QPainterPath towerFront =
        closed(QPolygonF({at(tx0, 0, tz0), at(tx0, towerTop, tz0), at(tx1, towerTop, tz0), at(tx1, 0, tz0)}));
    {
        // A face turned to the viewer is not sheared, only moved, so a plain translation by the
        // tower's depth is enough: 2.2 to the left and 1.28 down.
        const QTransform plane = QTransform::fromTranslate(tz0 * kDepthX, tz0 * kDepthY);
        glassFace(p, towerFront, wall, 1.0, at(tx0 - 1, 0, tz0), at(tx1 + 3, 0, tz0), 1.5);
        p.save();
        p.setTransform(plane, true);
        // The halos are clipped in the translated coordinates, so the outline must be moved back
        // into them first.
        const QPainterPath flat = plane.inverted().map(towerFront);
        // Quoins at the corners give the tower its stone.
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(sink(stone, 0.05), 150));
        // Thirteen stones at a spacing of 6, alternately 4.6 and 3.0 wide. The last one reaches up
        // to -79.1, just under the tower's top at -80, so a different tower height needs a
        // different count.
        for (int i = 0; i < 13; ++i) {
            const double y = -4.5 - i * 6;
            const double w = i % 2 ? 3.0 : 4.6;
            p.drawRect(QRectF(tx0, y - 2.6, w, 2.6));
            p.drawRect(QRectF(tx1 - w, y - 2.6, w, 2.6));
        }
        // String courses between the stages.
        for (const double y : {-26.0, -48.0, -62.0})
            p.drawRect(QRectF(tx0, y - 1.2, tx1 - tx0, 1.6));
        // All the halos come before the windows, as in `paintOpenings`. The clock and the door
        // follow, so the glow stays beneath them too.
        for (const QRectF& r : {QRectF(9, -44, 8, 14), QRectF(6.5, -78, 5, 13), QRectF(14.5, -78, 5, 13)})
            windowHalo(p, flat, r, 2.5);
        litWindow(p, QRectF(9, -44, 8, 14), Top::Arch, lead);
        litWindow(p, QRectF(6.5, -77, 5, 12), Top::Arch, lead);
        litWindow(p, QRectF(14.5, -77, 5, 12), Top::Arch, lead);
        // Clock.
        const QPointF clock(13, -55);
        QRadialGradient face(clock - QPointF(1.5, 1.5), 6);
        face.setColorAt(0, QColor(255, 255, 255));
        face.setColorAt(1, QColor(226, 226, 236));
        p.setBrush(face);
        p.setPen(QPen(QColor(222, 172, 52), 1.1));
        p.drawEllipse(clock, 4.6, 4.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 56, 70));
        // Twelve dots around the dial at 30 degrees; every third one is larger to mark the
        // quarters.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            p.drawEllipse(clock + QPointF(std::cos(a), std::sin(a)) * 3.5, i % 3 ? 0.25 : 0.42, i % 3 ? 0.25 : 0.42);
        }
        p.setPen(QPen(QColor(50, 46, 60), 0.55, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(clock, clock + QPointF(0, -3.0));
        p.drawLine(clock, clock + QPointF(2.1, 0.8));
        door(p, QRectF(7.5, -21, 11, 21), Top::Arch, QColor(122, 70, 34), QColor(150, 112, 62), 1.2);
        p.restore();
        streak(p, towerFront, at(tx0 + 1.8, towerTop + 3, tz0), at(tx0 + 1.8, -4, tz0), 0.85);
        outline(p, towerFront, sink(wall, 0.55), 0.5);
        (void)towerSide;
    }
    paintCornice(p, tx0, tx1, tz0, tz1, towerTop - 2, 2, 1.2, stone);
    // Corner pinnacles around the spire's foot.
    const auto pinnacle = [&](QPointF base) {
        QPainterPath pin;
        pin.moveTo(base + QPointF(-1.4, 0));
        pin.lineTo(base + QPointF(0, -7));
        pin.lineTo(base + QPointF(1.4, 0));
        pin.closeSubpath();
        glassFace(p, pin, roof, 1.0, base + QPointF(-1.5, 0), base + QPointF(1.5, 0), 0.4);
        outline(p, pin, sink(roof, 0.6), 0.3);
    };
    // The back right pinnacle comes before the spire, which may overlap it, and the two front ones
    // after. The back left one is not drawn, since the spire's front face would cover it
    // completely.
    pinnacle(at(tx1 - 0.3, towerTop - 2, tz1 - 0.3));
    paintSpire(p, tx0 + 1, tx1 - 1, tz0 + 1, tz1 - 1, towerTop - 2, spireH, roof, 0.8, 240);
    pinnacle(at(tx0 + 0.3, towerTop - 2, tz0 + 0.3));
    pinnacle(at(tx1 - 0.3, towerTop - 2, tz0 + 0.3));
    goldCross(p, spireApex + QPointF(0, 0.4), crossH + 0.4);
}

// Works from the walls to the roof, then the dormers, the ridge snow and the chimney, and ends
// with the snow on the barge and the eave.
void drawHouse(QPainter& p, QSizeF size)
{
    const QColor wall(243, 231, 198);
    const QColor roof(198, 34, 40);
    const QColor green(38, 128, 62);
    // With a rise of 36 over half the depth of 36 the pitch is exactly 2, the eave lies at -54 and
    // the ridge at -98. The dormers and the chimney get their feet from these.
    const Block house{0, 64, 62, 36, 36, 4, 4};
    const RidgeBox chimney{46, 54, 14, 22, -108};

    const double left = at(-house.leftOverhang, house.eaveY(), -house.overhang).x() - 0.3;
    const double right = at(house.x1 + house.overhang, house.eaveY(), house.depth + house.overhang).x() + 0.3;
    const double top = at(chimney.x1 + 1, chimney.top - 3.5, chimney.z1 + 1).y();
    frame(p, size, QRectF(QPointF(left, top), QPointF(right, 0)));

    const BlockLook look{wall, roof, 0.55, 8, 16, 301};
    const WindowLook frames{green, 1.4, Bars::Cross};
    paintBlockShell(p, house, look);

    // Draws leaves, blossoms and then the box, so the box hides the lower part of the plants. Each
    // plant has its own slot along the box with a little random shift, which spreads them evenly
    // without looking regular.
    const auto flowerBox = [&](const QRectF& r, std::uint32_t seed) {
        Rng rng(seed);
        p.save();
        p.setPen(Qt::NoPen);
        // Leaves, then blossoms in front.
        for (int i = 0; i < 9; ++i) {
            const QPointF c(r.left() + r.width() * (i + 0.5) / 9 + rng.uniform(-0.4, 0.4), r.top() - rng.uniform(0.3, 1.3));
            p.setBrush(QColor(40 + int(rng.uniform(0, 30)), 120 + int(rng.uniform(0, 40)), 50));
            p.drawEllipse(c, 1.2, 0.9);
        }
        const QColor blossoms[] = {QColor(230, 40, 60), QColor(255, 120, 170), QColor(255, 250, 250), QColor(250, 200, 40)};
        for (int i = 0; i < 8; ++i) {
            const QPointF c(r.left() + r.width() * (i + 0.5) / 8 + rng.uniform(-0.3, 0.3), r.top() - rng.uniform(0.6, 2.0));
            // The random number is cut down to an index, so its range has to match the four
            // colours in the list; adding a colour means raising the 4.
            p.setBrush(blossoms[int(rng.uniform(0, 4))]);
            p.drawEllipse(c, 0.85, 0.85);
            p.setBrush(QColor(255, 240, 150));
            p.drawEllipse(c, 0.25, 0.25);
        }
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(170, 104, 52));
        g.setColorAt(1, QColor(104, 58, 28));
        p.setBrush(g);
        p.drawRect(r);
        p.setPen(QPen(QColor(80, 42, 20), 0.3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        p.restore();
    };

    // Front wall.
    const QPainterPath front = closed(house.frontWall());
    // Shared by front windows, shutters, flower boxes and the side wall, so that all of them line
    // up when one value changes.
    const double groundY = -25, upperY = -50.5, winW = 11, winH = 14;
    const double xs[] = {5.5, 26.5, 47.5};
    paintOpenings(p, front,
                  {{QRectF(xs[0], groundY, winW, winH), Top::Square}, {QRectF(xs[2], groundY, winW, winH), Top::Square},
                   {QRectF(xs[0], upperY, winW, winH), Top::Square}, {QRectF(xs[1], upperY, winW, winH), Top::Square},
                   {QRectF(xs[2], upperY, winW, winH), Top::Square}},
                  frames, 3);
    // Shutters.
    for (const double y : {groundY, upperY})
        for (const double x : xs) {
            // The middle place on the ground floor belongs to the door, so it gets no shutters,
            // and the next loop gives it no flower box. The exact comparison works because both
            // sides are copies of the same values.
            if (y == groundY && x == xs[1])
                continue;
            QPainterPath s;
            s.addRect(QRectF(x - 3.2, y - 0.5, 2.6, winH + 1));
            s.addRect(QRectF(x + winW + 0.6, y - 0.5, 2.6, winH + 1));
            glassFace(p, s, green, 1.0, QPointF(x - 4, y), QPointF(x + winW + 4, y + winH), 0.5);
            outline(p, s, sink(green, 0.5), 0.3);
        }
    for (const double y : {groundY, upperY})
        for (const double x : xs) {
            if (y == groundY && x == xs[1])
                continue;
            // The seed comes from the position, so each box has its own flowers: 30 for the lower
            // left one and 4 for the upper left one. The sum has to stay non-negative, because
            // converting a negative double to an unsigned integer is undefined.
            flowerBox(QRectF(x - 1, y + winH + 0.3, winW + 2, 2.6), std::uint32_t(x * 10 + y));
        }
    door(p, QRectF(xs[1] + 0.5, -26, 10, 26), Top::Square, QColor(196, 30, 36), QColor(250, 248, 240), 1.3);
    // Small lit fanlight over the door.
    litWindow(p, QRectF(xs[1] + 1.5, -30.6, 8, 3.6), Top::Square, WindowLook{QColor(250, 248, 240), 0.9, Bars::Upright});
    // Band between the storeys.
    paintCornice(p, house.x0, house.x1, 0, 0.01, -33.2, 1.6, 0.5, lift(wall, 0.3));
    streak(p, front, QPointF(2.2, -60), QPointF(2.2, -3), 0.8);
    outline(p, front, sink(wall, 0.55), 0.5);

    const QPainterPath gable = closed(house.gableWall());
    paintSideOpenings(p, house.x1, gable,
                      {{QRectF(12.5, groundY, winW, winH), Top::Square}, {QRectF(12.5, upperY, winW, winH), Top::Square},
                       {QRectF(18.5, -79, 7, 9), Top::Arch}},
                      frames, 2.5);
    {
        p.save();
        p.setTransform(sidePlane(house.x1), true);
        for (const double y : {groundY, upperY}) {
            QLinearGradient g(QPointF(0, y), QPointF(0, y + 2.6));
            g.setColorAt(0, QColor(150, 90, 45));
            g.setColorAt(1, QColor(90, 50, 24));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 130, 60));
            // A strip of green peeps out above the box that is drawn next, standing in for the
            // plants on this foreshortened side.
            p.drawRect(QRectF(11.5, y + winH - 0.8, winW + 2, 1.1));
            p.setBrush(g);
            p.drawRect(QRectF(11.5, y + winH + 0.3, winW + 2, 2.6));
        }
        p.restore();
    }
    outline(p, gable, sink(wall, 0.55), 0.5);

    paintBlockRoof(p, house, look);

    // Dormers on the front slope.
    for (const double dx : {9.0, 43.0}) {
        const double w = 12, x0 = dx, x1 = dx + w, xc = dx + w / 2;
        // The dormer's face stands 2 behind the front wall, where the roof has already climbed to
        // -66. Its walls rise 12 from there to -78, and its gable another 8 to -86.
        const double zf = 2.0;
        const double bottom = house.frontSlopeY(zf);
        const double wallTop = bottom - 12;
        const double apex = wallTop - 8;
        const auto zAt = [&](double y) { return (-house.height - y) / house.pitch(); };
        // Solves `frontSlopeY` for the depth at which the main roof reaches a given height. The
        // dormer's walls meet it at (-62 + 78) / 2 = 8 and its ridge at 12, so the small roof ends
        // exactly on the large one.
        const double zb = zAt(wallTop), za = zAt(apex);
        const double ov = 1.5;
        // The cheek is a triangle: it starts upright at the face and runs back level until the
        // main roof rises to meet it.
        const QPainterPath side = closed(QPolygonF({at(x1, bottom, zf), at(x1, wallTop, zf), at(x1, wallTop, zb)}));
        glassFace(p, side, wall, 0.5, at(x1, 0, zf), at(x1, 0, zb), 0.6);
        outline(p, side, sink(wall, 0.55), 0.35);
        const QPainterPath face = closed(QPolygonF({at(x0, bottom, zf), at(x0, wallTop, zf), at(xc, apex + 1, zf),
                                                    at(x1, wallTop, zf), at(x1, bottom, zf)}));
        glassFace(p, face, wall, 1.0, at(x0, 0, zf), at(x1, 0, zf), 0.8);
        {
            const QTransform plane = QTransform::fromTranslate(zf * kDepthX, zf * kDepthY);
            p.save();
            p.setTransform(plane, true);
            const QPainterPath flat = plane.inverted().map(face);
            // Built from the face's own measures, leaving 2.5 at the sides and above, and 1.5
            // below the window.
            const QRectF r(x0 + 2.5, wallTop + 2.5, w - 5, bottom - wallTop - 4);
            windowHalo(p, flat, r, 2);
            litWindow(p, r, Top::Square, WindowLook{green, 1.1, Bars::Cross});
            p.restore();
        }
        outline(p, face, sink(wall, 0.55), 0.4);
        // Its roof.
        const double slopeRise = (apex - wallTop) / (w / 2);
        // `slopeRise` is negative because up is negative, here -8 / 6. Subtracting it for an
        // overhang of 1.5 puts the dormer's eave 2 lower than its wall top, at -76.
        const double ey = wallTop - ov * slopeRise;
        // Only the right slope is painted, as the left one lies hidden behind the dormer's gable.
        // The front edge overhangs the face by 1.5, and the back edge follows the main roof from
        // the eave line to the ridge.
        const QPainterPath rs = closed(QPolygonF({at(x1 + ov, ey, zf - ov), at(xc, apex, zf - ov), at(xc, apex, za),
                                                  at(x1 + ov, ey, zb)}));
        glassFace(p, rs, sink(roof, 0.08), 0.6, at(xc, apex, zf), at(x1 + ov, ey, zf), 0.6);
        glitter(p, rs, lift(roof, 0.5), 0.6, std::uint32_t(dx * 3 + 7));
        outline(p, rs, sink(roof, 0.6), 0.35);
        const QPointF L = at(x0 - ov, ey, zf - ov);
        const QPointF a = at(xc, apex, zf - ov);
        const QPointF r = at(x1 + ov, ey, zf - ov);
        paintFrost(p, frostBand(a, at(xc, apex, za), QPointF(0.3, 1), 1.1, 0.5, std::uint32_t(dx + 5)),
                   std::uint32_t(dx + 6));
        // Turns the edge a quarter so the snow lies inwards, below the gable's edge, as on the
        // cottage; the right edge gets the same treatment. The seeds run from dx + 1 to dx + 6, so
        // the two dormers do not share any.
        paintFrost(p, frostBand(L, a, QPointF((a - L).y(), -(a - L).x()) * -1, 1.6, 0.8, std::uint32_t(dx + 1)),
                   std::uint32_t(dx + 2));
        paintFrost(p, frostBand(a, r, QPointF((r - a).y(), -(r - a).x()) * -1, 1.6, 0.8, std::uint32_t(dx + 3)),
                   std::uint32_t(dx + 4));
    }

    // The ridge snow goes before the chimney, which stands on the ridge and has to cover it.
    paintRidgeFrost(p, house, 310);
    paintRidgeBox(p, house, chimney, QColor(190, 74, 52));
    {
        const QPainterPath cf = closed(chimney.front(house));
        p.save();
        p.setClipPath(cf);
        p.setPen(QPen(alpha(QColor(90, 30, 20), 130), 0.3));
        // Eight courses of 2.2 fill the face: the first line is at -105.8 and the last at -90.4,
        // just above the chimney's foot at -90. A taller chimney would need more rows.
        for (int row = 0; row < 8; ++row) {
            const double y = chimney.top + 2.2 + row * 2.2;
            p.drawLine(at(chimney.x0, y, chimney.z0), at(chimney.x1, y, chimney.z0));
            for (double x = chimney.x0 + (row % 2 ? 2.0 : 4.0); x < chimney.x1; x += 4.0)
                p.drawLine(at(x, y, chimney.z0), at(x, y + 2.2, chimney.z0));
        }
        p.restore();
        streak(p, cf, at(chimney.x0 + 1.4, chimney.top + 2, chimney.z0), at(chimney.x0 + 1.4, chimney.top + 9, chimney.z0),
               0.5, 0.8);
    }
    paintCornice(p, chimney.x0, chimney.x1, chimney.z0, chimney.z1, chimney.top - 1.8, 1.8, 0.8, QColor(190, 74, 52));
    {
        QPainterPath cap;
        // Follows the top edge of the cornice painted just before, with the same 1.8 and 0.8, so
        // the snow rests on it.
        const QPointF l0 = at(chimney.x0 - 0.8, chimney.top - 1.8, chimney.z0 - 0.8);
        const QPointF r1 = at(chimney.x1 + 0.8, chimney.top - 1.8, chimney.z1 + 0.8);
        const QPointF r0 = at(chimney.x1 + 0.8, chimney.top - 1.8, chimney.z0 - 0.8);
        cap.moveTo(l0);
        cap.cubicTo(l0 + QPointF(0.5, -3.2), r1 + QPointF(-2.5, -2.5), r1);
        cap.lineTo(r0);
        cap.lineTo(l0);
        paintFrost(p, cap, 350, 0.22);
    }

    paintBargeFrost(p, house, 320);
    paintEaveFrost(p, house, 330, 2.6, 1.6);
}

// The last number is the base seed. `paintCottage` adds up to 51 to it, so the gap of 100 between
// the four cottages keeps their snow and glitter different.
void drawSilverCottage(QPainter& p, QSizeF size)
{
    paintCottage(p, size,
                 CottageLook{QColor(222, 227, 236), QColor(176, 186, 202), QColor(250, 252, 255), QColor(132, 146, 172),
                             QColor(160, 172, 194), QColor(196, 204, 218), 401});
}

void drawBlueCottage(QPainter& p, QSizeF size)
{
    paintCottage(p, size,
                 CottageLook{QColor(214, 228, 246), QColor(36, 88, 196), QColor(250, 252, 255), QColor(38, 74, 160),
                             QColor(52, 104, 204), QColor(96, 140, 214), 501});
}

void drawYellowCottage(QPainter& p, QSizeF size)
{
    paintCottage(p, size,
                 CottageLook{QColor(240, 196, 66), QColor(206, 142, 28), QColor(255, 250, 232), QColor(150, 86, 30),
                             QColor(196, 120, 30), QColor(222, 166, 52), 601});
}

void drawRedCottage(QPainter& p, QSizeF size)
{
    paintCottage(p, size,
                 CottageLook{QColor(204, 40, 44), QColor(150, 22, 32), QColor(255, 246, 236), QColor(110, 30, 26),
                             QColor(120, 20, 30), QColor(176, 46, 46), 701});
}

}  // namespace assets::art
