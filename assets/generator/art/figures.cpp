/*
 * Draws three glass figures, a soldier, a bride and a groom, each in its own fixed frame that is
 * scaled onto the requested box. Helpers at the top turn a body colour and a dark colour into
 * gradients and build simple paths; the part painters combine them, and the three draw functions
 * at the end call those parts from back to front. Overlap comes purely from that order. The parts
 * share the painter's state: the pen is kept off between steps, and a brush lasts until the next
 * one is set. Paired parts are mostly drawn in a loop with side -1 and 1, mirrored about the
 * figure's middle.
 */
#include "art.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets::art {

namespace {

// Blends each channel in a straight line, alpha included: t = 0 gives a and t = 1 gives b. A red
// of 38 mixed with 10 at 0.55 comes to about 22.6. Nothing is clamped, so t has to stay between 0
// and 1.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// Scales brightness and clamps, so a factor above 1 cannot leave the valid range. The alpha is not
// carried over: the result is opaque even for a translucent colour.
QColor shade(const QColor& c, double factor)
{
    return QColor::fromRgbF(std::clamp(c.redF() * factor, 0.0, 1.0), std::clamp(c.greenF() * factor, 0.0, 1.0),
                            std::clamp(c.blueF() * factor, 0.0, 1.0));
}

QColor tint(const QColor& c, double amount) { return mix(c, QColor(255, 255, 255), amount); }

// Works on its own copy, so the shared colour constants stay as they are. alpha runs from 0 to
// 255.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Blown glass seen from the front: the surface turns away into shadow at both sides,
// the window light sits left of the middle, and a faint back light lifts the right rim.
QBrush acrossGlass(double left, double right, const QColor& body, const QColor& dark)
{
    // The stops are fractions of the width. For the tunic, from x 41 to 211, the brightest stop at
    // 0.24 falls at about x 82, well left of the middle at 126. Left must be the smaller x, or the
    // light changes sides.
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.00, mix(body, dark, 0.95));
    g.setColorAt(0.09, mix(body, dark, 0.55));
    g.setColorAt(0.24, tint(body, 0.40));
    g.setColorAt(0.33, tint(body, 0.16));
    g.setColorAt(0.56, body);
    g.setColorAt(0.83, mix(body, dark, 0.55));
    g.setColorAt(0.94, mix(body, dark, 0.85));
    g.setColorAt(1.00, mix(body, dark, 0.60));
    return g;
}

// Derives the shadow as 38 percent of the body colour; the trouser red (206, 30, 40) gives roughly
// (78, 11, 15).
QBrush acrossGlass(double left, double right, const QColor& body) { return acrossGlass(left, right, body, shade(body, 0.38)); }

// The same rounding across a slanted tube from `from` to `to`.
QBrush tubeGlass(QPointF from, QPointF to, double width, const QColor& body, const QColor& dark)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // The normal is turned to point right, so the light edge stays on the left whichever way the
    // tube is given. The soldier's hanging arm runs by (-9, 110) and yields a normal of about (-1,
    // -0.08), which is flipped. A level tube running rightward gives (0, 1), so its light falls on
    // top.
    QPointF n(-d.y() / len, d.x() / len);
    if (n.x() < 0)
        n = -n;
    const QPointF mid = (from + to) / 2;
    // The gradient crosses the tube at its middle, half a width to either side. from and to must
    // differ, since their distance divides above.
    QLinearGradient g(mid - n * width / 2, mid + n * width / 2);
    g.setColorAt(0.00, mix(body, dark, 0.85));
    g.setColorAt(0.25, tint(body, 0.32));
    g.setColorAt(0.48, body);
    g.setColorAt(0.86, mix(body, dark, 0.60));
    g.setColorAt(1.00, mix(body, dark, 0.90));
    return g;
}

// A ball lit from the upper left.
QBrush ballGlass(const QRectF& r, const QColor& body, const QColor& dark)
{
    const QPointF light(r.left() + r.width() * 0.34, r.top() + r.height() * 0.3);
    // Light spreads from the off-centre point out to a circle around the box's centre. For a box
    // of 20 the radius is 11.6 while the ball's edge lies at 10, so the rim gets close to the dark
    // colour without reaching it.
    QRadialGradient g(r.center(), 0.58 * std::max(r.width(), r.height()), light);
    g.setColorAt(0.0, tint(body, 0.6));
    g.setColorAt(0.35, body);
    g.setColorAt(0.85, mix(body, dark, 0.7));
    g.setColorAt(1.0, dark);
    return g;
}

// Switches the pen off and leaves it off, and leaves the brush set. Several callers rely on this
// and draw an ellipse right afterwards with only a new brush.
void fill(QPainter& p, const QPainterPath& path, const QBrush& brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

// The stroke is centred on the path, so half its width lies outside the shape. It ends with the
// pen off and with no brush, so a following direct draw must set a brush or nothing appears.
void outline(QPainter& p, const QPainterPath& path, const QColor& colour, double width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
}

// Serves open paths. That works because outline fills nothing; with a brush set, Qt would close
// and fill the curve.
void line(QPainter& p, const QPainterPath& path, const QColor& colour, double width)
{
    outline(p, path, colour, width);
}

// Overlays a vertical gradient on `shape` only, so nothing spills onto the bare ground.
void shadeDown(QPainter& p, const QPainterPath& shape, double top, double bottom, const QColor& from, const QColor& to)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.save();
    // Intersecting respects a clip that is already active, as when the bride's skirt is shaded
    // inside its own clip. The save and restore also undo the pen and brush changes made by fill.
    p.setClipPath(shape, Qt::IntersectClip);
    fill(p, shape, g);
    p.restore();
}

// A narrow curved blade for window reflections: along the quadratic from a over c to b.
QPainterPath blade(QPointF a, QPointF c, QPointF b, double width)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // Half the width as an offset across the line from a to b, which must be different points.
    const QPointF n(-d.y() / len * width / 2, d.x() / len * width / 2);
    QPainterPath path(a);
    // Out along one curve and back along another, with pointed ends at a and b. c only pulls the
    // curves and does not lie on them. A quadratic follows half of its control point's shift, so
    // the blade is at most width / 2 thick: a width of 9 shows as 4.5.
    path.quadTo(c + n, b);
    path.quadTo(c - n, a);
    path.closeSubpath();
    return path;
}

// A hard white reflection that fades in and out along its length.
void streak(QPainter& p, QPointF a, QPointF c, QPointF b, double width, int alpha = 230)
{
    QLinearGradient g(a, b);
    g.setColorAt(0.0, QColor(255, 255, 255, 0));
    g.setColorAt(0.2, QColor(255, 255, 255, alpha));
    // Integer arithmetic: the default alpha of 230 becomes 172 here.
    g.setColorAt(0.75, QColor(255, 255, 255, alpha * 3 / 4));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    fill(p, blade(a, c, b, width), g);
}

// A four-rayed glint where the light catches the glass hardest.
void glint(QPainter& p, QPointF at, double radius, int alpha = 255)
{
    QPainterPath star;
    // The control points lie close to the centre, at 15 percent of the radius, so the sides bend
    // deeply inward and leave four thin rays.
    const double w = radius * 0.15;
    star.moveTo(at.x(), at.y() - radius);
    star.quadTo(at.x() + w, at.y() - w, at.x() + radius, at.y());
    star.quadTo(at.x() + w, at.y() + w, at.x(), at.y() + radius);
    star.quadTo(at.x() - w, at.y() + w, at.x() - radius, at.y());
    star.quadTo(at.x() - w, at.y() - w, at.x(), at.y() - radius);
    fill(p, star, QColor(255, 255, 255, alpha));
    QRadialGradient halo(at, radius * 0.45);
    halo.setColorAt(0, QColor(255, 255, 255, alpha));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    // The halo is drawn without touching the pen, which fill has just switched off.
    p.setBrush(halo);
    p.drawEllipse(at, radius * 0.45, radius * 0.45);
}

QPainterPath ellipsePath(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// A limb: a capsule tapering from `wa` wide at `a` to `wb` wide at `b`.
QPainterPath tube(QPointF a, QPointF b, double wa, double wb)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // Unit vector along the limb; a and b must not coincide. n, at right angles to it, carries the
    // four corners out to half of each end's width.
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

QPainterPath starPath(QPointF centre, double outer, double inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        // The first point is at the top, and each step turns by half a turn divided by points.
        // Eight points make 16 corners, 22.5 degrees apart, with outer and inner radius taking
        // turns.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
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

// Scales the item's drawing frame onto its box.
void useFrame(QPainter& p, QSizeF size, double width, double height)
{
    // Must run before any part is painted, as all coordinates below are in frame units. Width and
    // height are scaled separately, so a box with other proportions stretches the figure. The
    // scale is not undone here; a caller who draws on must save and restore the painter.
    p.scale(size.width() / width, size.height() / height);
    p.setPen(Qt::NoPen);
}

// Body and dark tones come in pairs, meant to be passed together to the glass brushes. Changing
// only one of a pair alters how rounded the part looks.
const QColor kGold(222, 176, 62);
const QColor kGoldDark(120, 80, 20);
const QColor kSkin(246, 204, 176);
const QColor kSkinDark(196, 124, 100);
const QColor kBlackGlass(34, 34, 44);
const QColor kBlackDark(6, 6, 12);
const QColor kWhiteGlass(244, 246, 252);
const QColor kWhiteDark(128, 140, 178);

// A glossy black part: nearly black, but with the bluish sheen that makes it read as glass.
QBrush blackGlass(double left, double right)
{
    // Takes no body colour: the stops are fixed, with a cool sheen peaking at 0.28 and a weaker
    // return near the right rim. As elsewhere, only x matters and the end colours continue beyond
    // the range.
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

// Round painted eye with a glint, as on hand-painted glass faces.
void paintEye(QPainter& p, QPointF at, double rx, double ry)
{
    fill(p, ellipsePath(at, rx, ry), QColor(28, 22, 24));
    p.setBrush(QColor(255, 255, 255));
    // The glint sits up and to the left in either eye, to agree with the light. For the soldier's
    // 6 by 8 eye it is 2.1 left, 3.2 up and 2.3 in radius; taking both radii from rx keeps it a
    // circle.
    p.drawEllipse(QPointF(at.x() - rx * 0.35, at.y() - ry * 0.4), rx * 0.38, rx * 0.38);
}

void paintCheek(QPainter& p, QPointF at, double r)
{
    QRadialGradient g(at, r);
    g.setColorAt(0, QColor(236, 90, 100, 170));
    g.setColorAt(1, QColor(236, 90, 100, 0));
    // The colour fades to nothing exactly at r, so the disc shows no edge. That also needs the pen
    // to be off already, as it is not set here.
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

// ---------------------------------------------------------------------------------------
// Toy soldier, in a 300 x 679 frame.

constexpr double kSoldierW = 300, kSoldierH = 679;
// The frame is 300 wide, so the middle sits 24 left of centre. The staff has its own fixed x of
// 270, so moving this value alone would pull the hand away from it.
constexpr double kSx = 126;  // the body's middle; the staff stands off to the right

const QColor kCapBlue(28, 52, 150);
const QColor kTunicBlue(38, 92, 206);
const QColor kTrouserRed(206, 30, 40);

void paintSoldierHanger(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    // A thick dark ring under a thin light one reads as a round wire. With its centre at 10, a
    // radius of 7.5 and half the pen's 5, it touches the frame's top edge at 0 exactly.
    p.setPen(QPen(QColor(110, 112, 124), 5));
    p.drawEllipse(QPointF(kSx, 10), 7, 7.5);
    p.setPen(QPen(QColor(225, 226, 234), 2));
    p.drawEllipse(QPointF(kSx, 10), 7, 7.5);
    p.setPen(Qt::NoPen);

    QPainterPath cap;
    cap.addRoundedRect(QRectF(kSx - 15, 17, 30, 22), 3, 3);
    fill(p, cap, acrossGlass(kSx - 15, kSx + 15, QColor(200, 202, 212), QColor(80, 82, 96)));
    p.setPen(QPen(QColor(96, 98, 112), 1.4));
    // Five ribs at x 116 to 136. The extra half in the limit keeps the last one in, whatever the
    // rounding of the sums.
    for (double x = kSx - 10; x <= kSx + 10.5; x += 5)
        p.drawLine(QPointF(x, 19), QPointF(x, 37));
    p.setPen(Qt::NoPen);
    outline(p, cap, QColor(80, 82, 96), 1.2);
    fill(p, blade({kSx - 9, 19}, {kSx - 10, 28}, {kSx - 9, 38}, 3), QColor(255, 255, 255, 220));
}

// Stacks the hat from the inside out: body, crown, cords, plate, band, peak, then reflections. It
// covers the top of the head, so the face has to be painted first.
void paintShako(QPainter& p)
{
    // Tall cap, a little wider at the crown, its bottom curving round the head.
    QPainterPath cap(QPointF(kSx - 60, 46));
    cap.quadTo(kSx, 26, kSx + 60, 46);
    cap.cubicTo(QPointF(kSx + 58, 100), QPointF(kSx + 55, 150), QPointF(kSx + 55, 190));
    cap.quadTo(kSx, 204, kSx - 55, 190);
    cap.cubicTo(QPointF(kSx - 55, 150), QPointF(kSx - 58, 100), QPointF(kSx - 60, 46));
    cap.closeSubpath();
    fill(p, cap, acrossGlass(kSx - 60, kSx + 60, kCapBlue, QColor(6, 10, 50)));
    // Darkens the lower part of the cap before the band and the peak go on, so they stand out from
    // it.
    shadeDown(p, cap, 120, 195, QColor(0, 0, 30, 0), QColor(0, 0, 30, 90));

    // Crown seen from a little above, ringed with gold braid.
    const QRectF crown(kSx - 58, 34, 116, 24);
    fill(p, ellipsePath(crown.center(), crown.width() / 2, crown.height() / 2),
         ballGlass(crown, QColor(60, 92, 196), QColor(14, 24, 80)));
    p.setBrush(Qt::NoBrush);
    // Braid in three strokes on one ellipse: dark 7 wide, gold 4.5 and a thin highlight. The dark
    // one shows 1.25 on either side as an edge. The highlight runs only from 100 to 220 degrees,
    // over the upper left.
    p.setPen(QPen(kGoldDark, 7));
    p.drawEllipse(crown);
    p.setPen(QPen(kGold, 4.5));
    p.drawEllipse(crown);
    p.setPen(QPen(QColor(255, 240, 180), 1.6));
    p.drawArc(crown.adjusted(1, 1, -1, -1), 100 * 16, 120 * 16);
    p.setPen(Qt::NoPen);

    // Braided cords swagged across the front.
    for (int i = 0; i < 2; ++i) {
        const double y = 124 + i * 14;
        QPainterPath cord(QPointF(kSx - 56, y));
        // The control point hangs 44 lower, so the cord itself sags by half of that: the first
        // drops from 124 to 146 in the middle, the second from 138 to 160.
        cord.quadTo(kSx, y + 44, kSx + 56, y);
        line(p, cord, kGoldDark, 6.5);
        line(p, cord, kGold, 4.2);
        p.save();
        p.setPen(QPen(QColor(150, 100, 30), 1.4));
        // Thirteen short strokes spaced evenly by length along the curve. The two ends are left
        // out, where the cord meets the cap's edge.
        for (int k = 1; k < 14; ++k) {
            const QPointF at = cord.pointAtPercent(k / 14.0);
            p.drawLine(at + QPointF(-1.5, -2), at + QPointF(1.5, 2));
        }
        p.restore();
    }

    // Plate on the front: a sunburst with a red jewel.
    const QPointF badge(kSx, 92);
    const QPainterPath burst = starPath(badge, 30, 15, 8);
    // The ball shading uses the star's own bounding box, so one light runs over all its rays.
    fill(p, burst, ballGlass(burst.boundingRect(), kGold, kGoldDark));
    outline(p, burst, kGoldDark, 1.5);
    const QRectF jewel(badge.x() - 10, badge.y() - 10, 20, 20);
    fill(p, ellipsePath(badge, 10, 10), ballGlass(jewel, QColor(210, 30, 44), QColor(90, 0, 10)));
    outline(p, ellipsePath(badge, 10, 10), kGoldDark, 1.5);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(QPointF(badge.x() - 3.5, badge.y() - 3.5), 3, 3);

    // Gold band and black peak at the bottom.
    QPainterPath band(QPointF(kSx - 56, 172));
    band.quadTo(kSx, 186, kSx + 56, 172);
    band.lineTo(kSx + 56, 190);
    band.quadTo(kSx, 204, kSx - 56, 190);
    band.closeSubpath();
    fill(p, band, acrossGlass(kSx - 56, kSx + 56, kGold, kGoldDark));
    outline(p, band, kGoldDark, 1.4);

    // Starts at 189, one unit above the band's lower corners at 190, so no gap can open between
    // the two.
    QPainterPath peak(QPointF(kSx - 58, 189));
    peak.quadTo(kSx, 205, kSx + 58, 189);
    peak.quadTo(kSx + 50, 216, kSx, 220);
    peak.quadTo(kSx - 50, 216, kSx - 58, 189);
    peak.closeSubpath();
    fill(p, peak, blackGlass(kSx - 58, kSx + 58));
    fill(p, blade({kSx - 42, 204}, {kSx - 16, 214}, {kSx + 6, 214}, 3.5), QColor(255, 255, 255, 200));

    // Window reflections down the lit side.
    streak(p, {kSx - 42, 56}, {kSx - 46, 110}, {kSx - 42, 168}, 9);
    streak(p, {kSx - 28, 60}, {kSx - 31, 80}, {kSx - 30, 106}, 3.5, 180);
    streak(p, {kSx + 44, 70}, {kSx + 46, 120}, {kSx + 44, 166}, 3, 120);
    paintGlitter(p, cap, QColor(200, 220, 255), 40, 1.3, 11);
    glint(p, {kSx - 40, 58}, 11);
}

void paintSoldierFace(QPainter& p)
{
    // Black hair and ears, peeping out from under the cap.
    for (int side : {-1, 1}) {
        // The ears go down before the head, which then hides their inner part: they span 40 to 58
        // from the middle and the head reaches 47, so about 11 stays visible.
        const QPointF ear(kSx + side * 49, 240);
        fill(p, ellipsePath(ear, 9, 13), ballGlass(QRectF(ear.x() - 9, ear.y() - 13, 18, 26), kSkin, kSkinDark));
    }
    const QRectF face(kSx - 47, 192, 94, 98);
    const QPainterPath head = ellipsePath(face.center(), face.width() / 2, face.height() / 2);
    fill(p, head, ballGlass(face, kSkin, kSkinDark));
    for (int side : {-1, 1}) {
        // The hair tapers to a point at 258 and begins at about 200, high enough for the cap's
        // lower edge to cover its top.
        QPainterPath burn(QPointF(kSx + side * 48, 200));
        burn.quadTo(kSx + side * 50, 236, kSx + side * 43, 258);
        burn.quadTo(kSx + side * 36, 232, kSx + side * 36, 204);
        burn.closeSubpath();
        fill(p, burn, QColor(34, 26, 26));
    }

    // Positions are mirrored by side, while the glint inside paintEye is not. Both eyes are
    // therefore lit from the same direction.
    for (int side : {-1, 1}) {
        paintCheek(p, {kSx + side * 28, 258}, 15);
        QPainterPath brow(QPointF(kSx + side * 27, 228));
        brow.quadTo(kSx + side * 18, 220, kSx + side * 8, 226);
        line(p, brow, QColor(30, 22, 22), 4);
        paintEye(p, {kSx + side * 17, 240}, 6, 8);
    }
    const QRectF nose(kSx - 8, 244, 16, 15);
    fill(p, ellipsePath(nose.center(), 8, 7.5), ballGlass(nose, QColor(240, 170, 150), kSkinDark));

    // Upturned moustache over a little red mouth.
    fill(p, ellipsePath({kSx, 274}, 7, 4.5), QColor(190, 30, 44));
    for (int side : {-1, 1}) {
        // Each half starts at the centre line at 260 and returns to it at 266, so the two join
        // without a gap. They are painted after the mouth and overlap its upper corners.
        QPainterPath tache(QPointF(kSx, 260));
        tache.cubicTo(QPointF(kSx + side * 12, 256), QPointF(kSx + side * 26, 262), QPointF(kSx + side * 36, 252));
        tache.cubicTo(QPointF(kSx + side * 34, 262), QPointF(kSx + side * 24, 272), QPointF(kSx + side * 10, 270));
        tache.quadTo(kSx + side * 3, 269, kSx, 266);
        tache.closeSubpath();
        fill(p, tache, QColor(30, 22, 22));
    }
    fill(p, blade({kSx - 6, 262}, {kSx - 16, 260}, {kSx - 28, 258}, 2), QColor(255, 255, 255, 130));

    // Gold chin strap from the peak round under the chin.
    QPainterPath strap;
    // Moves to the arc's start first; otherwise arcTo would draw a line there from the path's
    // origin. The sweep from 196 to 344 degrees passes through 270, the bottom, and the box is 2
    // larger all round, so the strap lies just outside the chin.
    strap.arcMoveTo(face.adjusted(-2, -2, 2, 2), 196);
    strap.arcTo(face.adjusted(-2, -2, 2, 2), 196, 148);
    line(p, strap, kGoldDark, 7);
    line(p, strap, kGold, 4.5);

    paintHighlight(p, QRectF(kSx - 36, 206, 26, 18), 0.7);
    paintHighlight(p, QRectF(kSx - 5, 245, 6, 5), 0.95);
}

// The closed tunic outline, built once and used as fill, as clip for the belts and as area for the
// glitter. Half-widths are 85 at the shoulder, 72 at the waist and 77 at the hem, mirrored by
// hand, so a change on one side needs its twin on the other.
QPainterPath soldierTunic()
{
    QPainterPath t(QPointF(kSx - 36, 290));
    t.cubicTo(QPointF(kSx - 62, 292), QPointF(kSx - 82, 296), QPointF(kSx - 85, 322));
    t.cubicTo(QPointF(kSx - 80, 370), QPointF(kSx - 74, 410), QPointF(kSx - 72, 440));
    t.lineTo(kSx - 77, 480);
    t.quadTo(kSx, 490, kSx + 77, 480);
    t.lineTo(kSx + 72, 440);
    t.cubicTo(QPointF(kSx + 74, 410), QPointF(kSx + 80, 370), QPointF(kSx + 85, 322));
    t.cubicTo(QPointF(kSx + 82, 296), QPointF(kSx + 62, 292), QPointF(kSx + 36, 290));
    t.closeSubpath();
    return t;
}

// at is the centre. Used for the hanging hand and also for the fist on the staff, which
// drawToySoldier paints later so that it lies in front of the rod.
void paintGloveHand(QPainter& p, QPointF at, double rx, double ry)
{
    const QRectF r(at.x() - rx, at.y() - ry, 2 * rx, 2 * ry);
    const QPainterPath hand = ellipsePath(at, rx, ry);
    fill(p, hand, ballGlass(r, kWhiteGlass, kWhiteDark));
    outline(p, hand, QColor(120, 130, 160), 1.3);
}

// Painted before the rest of the soldier, so arm and fist can pass in front. Its x of 270 is
// repeated for the fist in drawToySoldier.
void paintStaff(QPainter& p)
{
    const double x = 270;
    QPainterPath rod;
    rod.addRoundedRect(QRectF(x - 7, 196, 14, 458), 6, 6);
    fill(p, rod, acrossGlass(x - 7, x + 7, kGold, kGoldDark));
    outline(p, rod, kGoldDark, 1.2);
    // A spiral of darker grooves, as twisted glass rod.
    p.save();
    // The groove strokes reach one unit past the rod on both sides; the clip trims them to its
    // rounded outline. Each rises by 6 from left to right, which suggests a twist.
    p.setClipPath(rod);
    p.setPen(QPen(withAlpha(kGoldDark, 150), 2.2));
    for (double y = 200; y < 660; y += 13)
        p.drawLine(QPointF(x - 8, y + 6), QPointF(x + 8, y));
    // Drops the clip before the reflection, the collars and the ball at the foot are painted, as
    // these are wider than the rod or lie beyond it.
    p.restore();
    p.setPen(Qt::NoPen);
    fill(p, blade({x - 3.5, 214}, {x - 4, 420}, {x - 3.5, 640}, 2.6), QColor(255, 255, 255, 190));

    // Collars, the knob and its finial.
    for (double y : {212.0, 640.0}) {
        const QRectF ring(x - 11, y - 6, 22, 12);
        QPainterPath r;
        r.addRoundedRect(ring, 5, 5);
        fill(p, r, acrossGlass(ring.left(), ring.right(), kGold, kGoldDark));
        outline(p, r, kGoldDark, 1.2);
    }
    const QRectF foot(x - 9, 648, 18, 18);
    fill(p, ellipsePath(foot.center(), 9, 9), ballGlass(foot, kGold, kGoldDark));
    // The spike comes before the knob. Its base ends at 172, while the knob's top is at 166, so
    // the join is hidden.
    QPainterPath spike(QPointF(x, 140));
    spike.quadTo(x + 4, 160, x + 8, 172);
    spike.lineTo(x - 8, 172);
    spike.quadTo(x - 4, 160, x, 140);
    fill(p, spike, acrossGlass(x - 8, x + 8, kGold, kGoldDark));
    outline(p, spike, kGoldDark, 1.2);
    const QRectF knob(x - 21, 166, 42, 40);
    const QPainterPath ball = ellipsePath(knob.center(), 21, 20);
    // The knob spans 166 to 206. That covers the rod's start at 196 and ends exactly where the
    // upper collar begins, 212 - 6.
    fill(p, ball, ballGlass(knob, kGold, kGoldDark));
    outline(p, ball, kGoldDark, 1.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kGoldDark, 170), 1.6));
    p.drawEllipse(QRectF(x - 21, 180, 42, 12));
    p.setPen(Qt::NoPen);
    glint(p, {x - 8, 177}, 10);
}

// Runs before the body, so the tunic covers the inner edges of the sleeves. The shoulder ends
// disappear later under the epaulettes.
void paintSoldierArms(QPainter& p)
{
    // Left arm hangs straight down.
    {
        const QPointF shoulder(kSx - 84, 322), wrist(kSx - 93, 432);
        const QPainterPath sleeve = tube(shoulder, wrist, 40, 32);
        fill(p, sleeve, tubeGlass(shoulder, wrist, 40, kTunicBlue, QColor(10, 24, 90)));
        outline(p, sleeve, QColor(12, 30, 100), 1.4);
        streak(p, {kSx - 96, 340}, {kSx - 99, 380}, {kSx - 101, 424}, 4.5, 180);
        QPainterPath cuff;
        cuff.addRoundedRect(QRectF(kSx - 111, 422, 36, 17), 6, 6);
        fill(p, cuff, acrossGlass(kSx - 111, kSx - 75, kGold, kGoldDark));
        outline(p, cuff, kGoldDark, 1.2);
        // Centre 458 less the radius of 19 puts the top of the hand at 439, which is exactly the
        // lower edge of the cuff.
        paintGloveHand(p, {kSx - 93, 458}, 17, 19);
        p.setPen(QPen(QColor(140, 150, 180), 1.4));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(kSx - 100 + i * 6, 466), QPointF(kSx - 99 + i * 6, 474));
        p.setPen(Qt::NoPen);
    }
    // Right arm bent at the elbow, out to the staff.
    {
        // Elbow and wrist share y 392, the height at which drawToySoldier places the fist. If the
        // arm moves, the fist has to follow.
        const QPointF shoulder(kSx + 84, 322), elbow(kSx + 104, 392), wrist(kSx + 130, 392);
        const QPainterPath upper = tube(shoulder, elbow, 40, 36);
        fill(p, upper, tubeGlass(shoulder, elbow, 44, kTunicBlue, QColor(10, 24, 90)));
        outline(p, upper, QColor(12, 30, 100), 1.4);
        const QPainterPath fore = tube(elbow, wrist, 35, 32);
        // The forearm is level, so its shading runs from top to bottom. It is 35 thick around 392,
        // from 374.5 to 409.5, and the gradient just spans that.
        QLinearGradient g(0, 374, 0, 410);
        g.setColorAt(0, tint(kTunicBlue, 0.3));
        g.setColorAt(0.45, kTunicBlue);
        g.setColorAt(1, QColor(10, 24, 90));
        fill(p, fore, g);
        outline(p, fore, QColor(12, 30, 100), 1.4);
        QPainterPath cuff;
        cuff.addRoundedRect(QRectF(kSx + 122, 374, 16, 36), 6, 6);
        // The width of 36 is the cuff's height here, because the tube is given lengthwise from
        // left to right.
        fill(p, cuff, tubeGlass({kSx + 122, 392}, {kSx + 138, 392}, 36, kGold, kGoldDark));
        outline(p, cuff, kGoldDark, 1.2);
        fill(p, blade({kSx + 96, 380}, {kSx + 110, 377}, {kSx + 126, 378}, 3), QColor(255, 255, 255, 170));
    }
}

void paintSoldierBody(QPainter& p)
{
    // Red stand-up collar.
    QPainterPath collar;
    collar.addRoundedRect(QRectF(kSx - 34, 280, 68, 20), 6, 6);
    // Uses the short form of acrossGlass, which works out its own dark red.
    fill(p, collar, acrossGlass(kSx - 34, kSx + 34, kTrouserRed));
    {
        QPainterPath trim(QPointF(kSx - 32, 282));
        trim.lineTo(kSx + 32, 282);
        line(p, trim, kGold, 3);
    }

    const QPainterPath tunic = soldierTunic();
    fill(p, tunic, acrossGlass(kSx - 85, kSx + 85, kTunicBlue, QColor(10, 24, 90)));
    shadeDown(p, tunic, 300, 480, QColor(0, 0, 40, 0), QColor(0, 0, 40, 60));

    p.save();
    // The belts are capsules with round ends that reach beyond the tunic, so they are cut off at
    // its outline. The restore after the loop ends the clip before the plate and buttons.
    p.setClipPath(tunic);
    // Gold piping down the front.
    {
        QPainterPath front(QPointF(kSx, 292));
        front.lineTo(kSx, 488);
        line(p, front, kGoldDark, 5);
        line(p, front, kGold, 3);
    }
    // White cross-belts, crossing on the chest.
    const QPointF ends[2][2] = {{{kSx + 64, 298}, {kSx - 70, 446}}, {{kSx - 64, 298}, {kSx + 70, 446}}};
    // The second belt covers the first where they cross.
    for (const auto& e : ends) {
        const QPainterPath belt = tube(e[0], e[1], 22, 22);
        fill(p, belt, tubeGlass(e[0], e[1], 22, kWhiteGlass, kWhiteDark));
        outline(p, belt, QColor(110, 120, 160), 1.4);
        // One tenth of the belt's length; the reflection runs from one tenth to seven tenths along
        // it.
        const QPointF d = (e[1] - e[0]) / 10;
        fill(p, blade(e[0] + d, e[0] + d * 4, e[0] + d * 7, 3), QColor(255, 255, 255, 220));
    }
    p.restore();
    // The belts' centre lines meet at about y 369. The plate, centred at 372 with a radius of 14,
    // hides the crossing, so moving a belt end means checking this point too.
    const QPointF cross(kSx, 372);
    const QRectF plate(cross.x() - 14, cross.y() - 14, 28, 28);
    fill(p, ellipsePath(cross, 14, 14), ballGlass(plate, kGold, kGoldDark));
    outline(p, ellipsePath(cross, 14, 14), kGoldDark, 1.4);
    fill(p, starPath(cross, 8, 3.5, 5), withAlpha(kGoldDark, 170));

    // The spacing is uneven on purpose of the layout: the plate takes up 358 to 386, so two
    // buttons sit above it and two below.
    for (double y : {306.0, 336.0, 408.0, 428.0}) {
        const QRectF b(kSx - 5.5, y - 5.5, 11, 11);
        fill(p, ellipsePath(b.center(), 5.5, 5.5), ballGlass(b, kGold, kGoldDark));
    }

    // Waist belt with its buckle.
    QPainterPath belt(QPointF(kSx - 73, 440));
    belt.quadTo(kSx, 448, kSx + 73, 440);
    belt.lineTo(kSx + 74, 458);
    belt.quadTo(kSx, 466, kSx - 74, 458);
    belt.closeSubpath();
    fill(p, belt, acrossGlass(kSx - 74, kSx + 74, kWhiteGlass, kWhiteDark));
    outline(p, belt, QColor(110, 120, 160), 1.4);
    QPainterPath buckle;
    buckle.addRoundedRect(QRectF(kSx - 15, 437, 30, 28), 4, 4);
    QPainterPath hole;
    hole.addRoundedRect(QRectF(kSx - 8, 444, 16, 14), 2, 2);
    // The hole is really cut out of the shape, so the white belt beneath shows through instead of
    // a painted patch. Only the outer edge receives an outline.
    fill(p, buckle.subtracted(hole), acrossGlass(kSx - 15, kSx + 15, kGold, kGoldDark));
    outline(p, buckle, kGoldDark, 1.2);

    // Gold trim round the hem.
    QPainterPath hem(QPointF(kSx - 76, 477));
    hem.quadTo(kSx, 487, kSx + 76, 477);
    line(p, hem, kGoldDark, 6);
    line(p, hem, kGold, 3.5);

    streak(p, {kSx - 62, 312}, {kSx - 64, 370}, {kSx - 58, 430}, 8);
    streak(p, {kSx + 62, 330}, {kSx + 64, 380}, {kSx + 60, 430}, 3, 120);
    paintGlitter(p, tunic, QColor(210, 225, 255), 60, 1.3, 23);
}

// Placed after arms and tunic, since the pads have to hide the joint between them.
void paintEpaulettes(QPainter& p)
{
    for (int side : {-1, 1}) {
        const QPointF at(kSx + side * 80, 310);
        // Fringe first so the pad covers its roots.
        p.setPen(QPen(kGoldDark, 5, Qt::SolidLine, Qt::RoundCap));
        // Seven threads 7.3 apart, from 22 left of the centre to 21.8 right of it, each leaning
        // outward. The gold pass below repeats them thinner and one unit shorter, so a dark edge
        // remains at the sides and tips.
        for (int i = 0; i < 7; ++i) {
            const double x = at.x() - 22 + i * 7.3;
            p.drawLine(QPointF(x, at.y() + 4), QPointF(x + side * 1.5, at.y() + 26));
        }
        p.setPen(QPen(kGold, 3, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 7; ++i) {
            const double x = at.x() - 22 + i * 7.3;
            p.drawLine(QPointF(x, at.y() + 4), QPointF(x + side * 1.5, at.y() + 25));
        }
        p.setPen(Qt::NoPen);
        const QRectF pad(at.x() - 27, at.y() - 13, 54, 26);
        QPainterPath shape;
        shape.addEllipse(pad);
        fill(p, shape, ballGlass(pad, kWhiteGlass, kWhiteDark));
        outline(p, shape, QColor(110, 120, 160), 1.4);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGold, 2.4));
        p.drawEllipse(pad.adjusted(5, 4, -5, -4));
        p.setPen(Qt::NoPen);
        paintHighlight(p, QRectF(at.x() - 18, at.y() - 10, 20, 10), 0.9);
    }
}

// Painted before the tunic, whose hem at 480 and lower covers the trouser tops at 474. Inside, the
// trousers come first and the boots overlap their ends.
void paintSoldierLegs(QPainter& p)
{
    for (int side : {-1, 1}) {
        const double inner = kSx + side * 4, outer = kSx + side * 64;
        // On the left side inner is the larger x. The gradients need the smaller one first, so the
        // pair is sorted here.
        const double l = std::min(inner, outer), r = std::max(inner, outer);
        QPainterPath leg(QPointF(outer, 474));
        leg.lineTo(inner, 474);
        leg.lineTo(inner - side * 0, 600);
        leg.lineTo(outer - side * 6, 600);
        leg.closeSubpath();
        fill(p, leg, acrossGlass(l, r, kTrouserRed, QColor(80, 0, 10)));
        outline(p, leg, QColor(100, 6, 16), 1.4);
        // Gold stripe down the outer seam.
        QPainterPath seam(QPointF(outer - side * 9, 480));
        seam.lineTo(outer - side * 13, 598);
        line(p, seam, kGoldDark, 6);
        line(p, seam, kGold, 3.5);
        // The light falls a bit left of the middle on both legs, 0.3 and 0.35 of the width. The
        // left one gets the wider and stronger streak.
        const double hx = side < 0 ? l + 0.3 * (r - l) : l + 0.35 * (r - l);
        streak(p, {hx, 482}, {hx - 1, 540}, {hx, 596}, side < 0 ? 6 : 3.5, side < 0 ? 210 : 150);
    }
    QPainterPath crotch(QPointF(kSx, 490));
    crotch.lineTo(kSx, 600);
    line(p, crotch, QColor(110, 6, 16), 2);

    for (int side : {-1, 1}) {
        const double inner = kSx + side * 3, outer = kSx + side * 66;
        const double l = std::min(inner, outer), r = std::max(inner, outer);
        // Shaft, then a rounded toe turned a little outward.
        QPainterPath boot(QPointF(outer, 588));
        // The shaft begins at 588 while the trousers end at 600, which leaves 12 of overlap. The
        // sole lies at 679, the frame's height.
        boot.lineTo(inner, 588);
        boot.lineTo(inner + side * 1, 650);
        boot.cubicTo(QPointF(inner + side * 2, 672), QPointF(inner + side * 6, 679), QPointF(inner + side * 20, 679));
        boot.lineTo(outer + side * 2, 679);
        boot.cubicTo(QPointF(outer + side * 14, 679), QPointF(outer + side * 12, 660), QPointF(outer + side * 2, 650));
        boot.closeSubpath();
        // The toe bulges out beyond the shaft, so the gradient is widened by 10 at both ends to
        // keep its dark rim from setting in too early.
        fill(p, boot, blackGlass(l - 10, r + 10));
        QPainterPath top;
        top.addRoundedRect(QRectF(l - 3, 584, r - l + 6, 16), 5, 5);
        fill(p, top, blackGlass(l - 3, r + 3));
        outline(p, top, QColor(90, 92, 110), 1.2);
        const double hx = l + 0.24 * (r - l);
        streak(p, {hx, 604}, {hx - 1, 630}, {hx - 3, 668}, side < 0 ? 6 : 4, 220);
        fill(p, blade({l + 6, 590}, {l + 20, 588}, {r - 10, 590}, 2.4), QColor(255, 255, 255, 150));
    }
    glint(p, {kSx - 50, 612}, 9);
}

// ---------------------------------------------------------------------------------------
// Bride, in a 240 x 540 frame.

constexpr double kBrideW = 240, kBrideH = 540;
// Middle of the 240 wide frame; nearly all of the bride's coordinates are offsets from it.
constexpr double kBx = 120;

const QColor kHairBrown(122, 74, 40);
const QColor kHairDark(52, 28, 14);

// The skirt's outline serves as fill, clip, shading area, outline and glitter area, so all of them
// stay in step. Half-widths grow from 30 at the waist to about 118 at the hem.
QPainterPath brideSkirt()
{
    QPainterPath s(QPointF(kBx - 30, 228));
    s.cubicTo(QPointF(kBx - 44, 300), QPointF(kBx - 108, 400), QPointF(kBx - 118, 520));
    s.quadTo(kBx - 120, 532, kBx - 108, 534);
    s.quadTo(kBx, 548, kBx + 108, 534);
    s.quadTo(kBx + 120, 532, kBx + 118, 520);
    s.cubicTo(QPointF(kBx + 108, 400), QPointF(kBx + 44, 300), QPointF(kBx + 30, 228));
    s.closeSubpath();
    return s;
}

// Painted first, behind the rest of the bride. The outline runs down the left side, along the lace
// edge from left to right and up again on the right.
void paintVeil(QPainter& p)
{
    QPainterPath veil(QPointF(kBx - 22, 30));
    veil.cubicTo(QPointF(kBx - 66, 44), QPointF(kBx - 80, 200), QPointF(kBx - 106, 366));
    // Scalloped lace edge along the bottom.
    const int scallops = 9;
    // Nine arcs over a width of 212. Their ends follow half a sine wave, 366 at the sides and
    // close to 378 in the middle, and each control point is 12 lower, so an arc dips by about 6.
    // The first starts exactly where the left side ended.
    for (int i = 0; i < scallops; ++i) {
        const double x0 = kBx - 106 + 212.0 * i / scallops, x1 = kBx - 106 + 212.0 * (i + 1) / scallops;
        const double y0 = 366 + 12 * std::sin(std::numbers::pi * i / scallops);
        const double y1 = 366 + 12 * std::sin(std::numbers::pi * (i + 1) / scallops);
        veil.quadTo((x0 + x1) / 2, (y0 + y1) / 2 + 12, x1, y1);
    }
    veil.cubicTo(QPointF(kBx + 80, 200), QPointF(kBx + 66, 44), QPointF(kBx + 22, 30));
    veil.closeSubpath();
    fill(p, veil, acrossGlass(kBx - 106, kBx + 106, QColor(232, 238, 250), QColor(150, 164, 200)));
    p.save();
    p.setClipPath(veil);
    // Soft gathered folds falling from the crown.
    for (int i = -3; i <= 3; ++i) {
        QPainterPath fold(QPointF(kBx + i * 5, 40));
        // Seven folds spread from 5 apart at the crown to 31 apart at the edge. They run to 380,
        // below the veil's edge at the sides, where the clip stops them. Even i is light and odd i
        // dark, zero and negative values included.
        fold.quadTo(kBx + i * 20, 200, kBx + i * 31, 380);
        line(p, fold, i % 2 == 0 ? QColor(255, 255, 255, 150) : QColor(120, 136, 180, 110), 3);
    }
    p.restore();
    QPainterPath edge;
    for (int i = 0; i < scallops; ++i) {
        // The extra half puts a bead at the middle of each arc. For i = 4 it lands on the centre
        // line at y 379, inside the edge, which dips to about 384 there.
        const double x = kBx - 106 + 212.0 * (i + 0.5) / scallops;
        const double y = 366 + 12 * std::sin(std::numbers::pi * (i + 0.5) / scallops) + 1;
        edge.addEllipse(QPointF(x, y), 2.2, 2.2);
    }
    fill(p, edge, QColor(255, 255, 255, 200));
    outline(p, veil, QColor(140, 152, 190), 1.3);
    paintGlitter(p, veil, QColor(255, 255, 255), 60, 1.3, 41);
}

// The last part painted for the bride, so head and hair lie over the veil. Within it the order is
// bun and back hair, face, fringe, tiara, then the features.
void paintBrideHead(QPainter& p)
{
    // Hair gathered into a bun on the crown.
    const QRectF bun(kBx - 20, 0, 40, 30);
    fill(p, ellipsePath(bun.center(), 20, 15), ballGlass(bun, kHairBrown, kHairDark));
    const QRectF back(kBx - 36, 20, 72, 84);
    fill(p, ellipsePath(back.center(), 36, 42), ballGlass(back, kHairBrown, kHairDark));

    const QRectF faceBox(kBx - 29, 44, 58, 74);
    const QPainterPath face = ellipsePath(faceBox.center(), 29, 37);
    fill(p, face, ballGlass(faceBox, kSkin, kSkinDark));

    // Side-swept fringe over the forehead.
    QPainterPath fringe(QPointF(kBx - 34, 70));
    fringe.cubicTo(QPointF(kBx - 34, 36), QPointF(kBx + 28, 28), QPointF(kBx + 34, 72));
    fringe.cubicTo(QPointF(kBx + 26, 56), QPointF(kBx + 10, 50), QPointF(kBx - 6, 62));
    fringe.cubicTo(QPointF(kBx - 18, 64), QPointF(kBx - 28, 74), QPointF(kBx - 34, 70));
    fringe.closeSubpath();
    fill(p, fringe, ballGlass(QRectF(kBx - 34, 30, 68, 44), kHairBrown, kHairDark));
    line(p, blade({kBx - 22, 48}, {kBx - 6, 38}, {kBx + 14, 40}, 3), QColor(255, 230, 200, 160), 1);

    // Pearl tiara where the veil is pinned.
    QPainterPath tiara;
    // Sets the starting point so that no stray line leads into the arc. It sweeps from 20 to 160
    // degrees, the upper part of the ellipse.
    tiara.arcMoveTo(QRectF(kBx - 34, 26, 68, 40), 20);
    tiara.arcTo(QRectF(kBx - 34, 26, 68, 40), 20, 140);
    line(p, tiara, QColor(150, 152, 170), 5);
    line(p, tiara, QColor(232, 234, 244), 3);
    for (int i = 0; i <= 6; ++i) {
        // Percentages run from right to left, as Qt's angles turn anticlockwise. Seven pearls sit
        // at equal lengths, ends included, and the glint at 0.3 lands right of the middle.
        const QPointF at = tiara.pointAtPercent(i / 6.0) + QPointF(0, -2);
        const QRectF pearl(at.x() - 3.2, at.y() - 3.2, 6.4, 6.4);
        fill(p, ellipsePath(at, 3.2, 3.2), ballGlass(pearl, QColor(250, 250, 255), QColor(150, 150, 175)));
    }
    glint(p, tiara.pointAtPercent(0.3) + QPointF(0, -4), 8);

    for (int side : {-1, 1}) {
        paintCheek(p, {kBx + side * 17, 98}, 9);
        paintEye(p, {kBx + side * 11, 86}, 3.8, 5);
        QPainterPath lash(QPointF(kBx + side * 6, 82));
        lash.quadTo(kBx + side * 11, 78.5, kBx + side * 16, 82.5);
        line(p, lash, QColor(40, 24, 20), 1.4);
        QPainterPath brow(QPointF(kBx + side * 5, 74));
        brow.quadTo(kBx + side * 12, 68, kBx + side * 19, 73);
        // In Qt darker(130) divides the brightness by 1.3.
        line(p, brow, kHairBrown.darker(130), 1.8);
    }
    QPainterPath lips(QPointF(kBx - 8, 102));
    lips.quadTo(kBx, 103, kBx + 8, 102);
    lips.quadTo(kBx, 112, kBx - 8, 102);
    lips.closeSubpath();
    fill(p, lips, QColor(206, 50, 72));
    paintHighlight(p, QRectF(kBx - 22, 56, 20, 16), 0.65);
    fill(p, ellipsePath({kBx - 31, 40}, 2, 2), QColor(255, 255, 255));
}

// Works outward in layers: neck, shoulders and necklace, arms, skirt, bodice, sash, sleeves. The
// skirt passes over the hands at y 250, and the bouquet is later centred at that height.
void paintBrideBody(QPainter& p)
{
    // Neck and bare shoulders above the bodice.
    QPainterPath neck;
    neck.addRoundedRect(QRectF(kBx - 11, 108, 22, 40), 8, 8);
    fill(p, neck, acrossGlass(kBx - 11, kBx + 11, kSkin, kSkinDark));
    QPainterPath shoulders(QPointF(kBx - 14, 136));
    shoulders.cubicTo(QPointF(kBx - 30, 140), QPointF(kBx - 48, 142), QPointF(kBx - 52, 156));
    shoulders.lineTo(kBx + 52, 156);
    shoulders.cubicTo(QPointF(kBx + 48, 142), QPointF(kBx + 30, 140), QPointF(kBx + 14, 136));
    shoulders.closeSubpath();
    fill(p, shoulders, acrossGlass(kBx - 52, kBx + 52, kSkin, kSkinDark));
    // A pearl necklace.
    for (int i = 0; i < 9; ++i) {
        // t goes from -1 to 1 across the nine pearls. The parabola makes the string hang: x -15 to
        // 15 from the middle, y 140 at the ends and 146 at the centre.
        const double t = (i - 4) / 4.0;
        const QPointF at(kBx + t * 15, 140 + 6 * (1 - t * t));
        fill(p, ellipsePath(at, 2.2, 2.2), QColor(250, 250, 255));
    }

    // Arms come down, the forearms turned in to hold the bouquet at the waist.
    for (int side : {-1, 1}) {
        const QPointF shoulder(kBx + side * 48, 158), elbow(kBx + side * 56, 216), hand(kBx + side * 20, 250);
        // Joining both halves gives one outline without a seam at the elbow. The shading follows
        // the upper arm's direction and is used for the forearm too.
        const QPainterPath arm = tube(shoulder, elbow, 20, 16).united(tube(elbow, hand, 16, 14));
        fill(p, arm, tubeGlass(shoulder, elbow, 22, kSkin, kSkinDark));
        outline(p, arm, withAlpha(kSkinDark, 160), 1.2);
    }

    const QPainterPath skirt = brideSkirt();
    fill(p, skirt, acrossGlass(kBx - 118, kBx + 118, kWhiteGlass, kWhiteDark));
    p.save();
    // Folds, lace and ruffle below are drawn down to 545 or 560 and past the sides, and depend on
    // this clip to end at the hem.
    p.setClipPath(skirt);
    // Soft satin folds falling from the waist, deepening toward the hem.
    const double folds[] = {-0.78, -0.46, -0.12, 0.2, 0.5, 0.8};
    for (double f : folds) {
        // f places a fold as a share of the half-width, and the same f counts 24 at the waist and
        // 112 at the hem. So the folds fan out: f = 0.5 starts 12 from the middle and ends 56 from
        // it.
        const double top = kBx + f * 24, bottom = kBx + f * 112;
        // Folds near the middle are broader: about 15.2 for f = -0.12 against 10.4 for 0.8.
        const double w = 9 + 7 * (1 - std::abs(f));
        QPainterPath dark(QPointF(top - 1, 240));
        dark.cubicTo(QPointF(top + f * 8, 330), QPointF(bottom - w, 440), QPointF(bottom - w, 545));
        dark.lineTo(bottom + w * 0.4, 545);
        dark.cubicTo(QPointF(bottom + w * 0.4, 440), QPointF(top + f * 8 + 2, 330), QPointF(top + 1, 240));
        dark.closeSubpath();
        QLinearGradient dg(0, 240, 0, 545);
        dg.setColorAt(0, QColor(100, 114, 168, 0));
        dg.setColorAt(0.5, QColor(100, 114, 168, 80));
        dg.setColorAt(1, QColor(90, 104, 160, 120));
        fill(p, dark, dg);
        // The light band runs along the left of the dark one, from 2.1 to 1.3 widths left of the
        // fold at the hem, while the dark begins one width left. The gap between keeps them apart.
        QPainterPath lit(QPointF(top - 3, 250));
        lit.cubicTo(QPointF(top - 3 + f * 8, 330), QPointF(bottom - w * 2, 440), QPointF(bottom - w * 2.1, 545));
        lit.lineTo(bottom - w * 1.3, 545);
        lit.cubicTo(QPointF(bottom - w * 1.3, 440), QPointF(top - 1 + f * 8, 330), QPointF(top - 2, 250));
        lit.closeSubpath();
        QLinearGradient lg(0, 250, 0, 545);
        lg.setColorAt(0, QColor(255, 255, 255, 0));
        lg.setColorAt(0.6, QColor(255, 255, 255, 110));
        lg.setColorAt(1, QColor(255, 255, 255, 70));
        fill(p, lit, lg);
    }
    // Lace border above the ruffle: a row of little arches with a pearl in each.
    for (int i = 0; i < 14; ++i) {
        const double x = kBx - 110 + i * 17;
        // The row follows a parabola that is lowest in the middle, like the hem: for i = 6, x + 8
        // is the centre line and y is 486, falling back towards 474 at the sides.
        const double y = 474 + 12 * (1 - std::pow((x + 8 - kBx) / 118, 2));
        QPainterPath arch(QPointF(x, y + 8));
        arch.quadTo(x + 8.5, y - 8, x + 17, y + 8);
        line(p, arch, QColor(150, 162, 204, 200), 2);
        fill(p, ellipsePath({x + 8.5, y + 3}, 2.2, 2.2), QColor(255, 255, 255, 230));
    }
    // Ruffled hem.
    QPainterPath ruffle(QPointF(kBx - 124, 496));
    ruffle.quadTo(kBx, 512, kBx + 124, 496);
    ruffle.lineTo(kBx + 124, 560);
    ruffle.lineTo(kBx - 124, 560);
    ruffle.closeSubpath();
    // The translucent colour lets the satin folds show through the ruffle.
    fill(p, ruffle, QColor(200, 208, 232, 120));
    for (int i = 0; i < 12; ++i) {
        const double x = kBx - 115 + i * 21;
        QPainterPath puff(QPointF(x, 500 + 10 * (1 - std::pow((x - kBx) / 120, 2))));
        puff.lineTo(x + 2, 545);
        line(p, puff, QColor(130, 142, 186, 130), 3);
    }
    QPainterPath seam(QPointF(kBx - 124, 496));
    seam.quadTo(kBx, 512, kBx + 124, 496);
    line(p, seam, QColor(255, 255, 255, 220), 3);
    // Shades lace and ruffle along with the satin, so it has to come after them.
    shadeDown(p, skirt, 380, 545, QColor(60, 70, 120, 0), QColor(60, 70, 120, 60));
    // The clip ends before the outline; inside it the outer half of the stroke would be cut away.
    p.restore();
    outline(p, skirt, QColor(120, 132, 176), 1.4);

    // Fitted bodice with a sweetheart neckline and a satin sash.
    QPainterPath bodice(QPointF(kBx - 44, 158));
    // The neckline is two curves to either side of a dip at 172. The lower edge at 238 reaches
    // past the skirt's top at 228, and the sash then covers that overlap.
    bodice.quadTo(kBx - 24, 150, kBx - 12, 160);
    bodice.quadTo(kBx - 4, 166, kBx, 172);
    bodice.quadTo(kBx + 4, 166, kBx + 12, 160);
    bodice.quadTo(kBx + 24, 150, kBx + 44, 158);
    bodice.quadTo(kBx + 44, 186, kBx + 31, 238);
    bodice.lineTo(kBx - 31, 238);
    bodice.quadTo(kBx - 44, 186, kBx - 44, 158);
    bodice.closeSubpath();
    fill(p, bodice, acrossGlass(kBx - 44, kBx + 44, kWhiteGlass, kWhiteDark));
    outline(p, bodice, QColor(120, 132, 176), 1.3);
    // Lace dots over the bodice.
    Rng rng(57);
    // Points that fall outside the bodice are dropped and not drawn again, so 26 is the upper
    // limit for the dots.
    for (int i = 0; i < 26; ++i) {
        const QPointF at(rng.uniform(kBx - 36, kBx + 36), rng.uniform(172, 228));
        if (bodice.contains(at))
            fill(p, ellipsePath(at, 1.3, 1.3), QColor(170, 182, 220, 120));
    }
    QPainterPath sash(QPointF(kBx - 33, 226));
    sash.quadTo(kBx, 232, kBx + 33, 226);
    sash.lineTo(kBx + 34, 240);
    sash.quadTo(kBx, 246, kBx - 34, 240);
    sash.closeSubpath();
    fill(p, sash, acrossGlass(kBx - 34, kBx + 34, QColor(236, 200, 212), QColor(150, 100, 130)));
    // Cap sleeves.
    for (int side : {-1, 1}) {
        const QPointF at(kBx + side * 46, 162);
        const QRectF r(at.x() - 14, at.y() - 12, 28, 24);
        // The sleeves come after the bodice and hide the ends of the arms at the shoulder.
        fill(p, ellipsePath(at, 14, 12), ballGlass(r, kWhiteGlass, kWhiteDark));
    }

    streak(p, {kBx - 36, 168}, {kBx - 37, 200}, {kBx - 30, 230}, 5);
    streak(p, {kBx - 46, 262}, {kBx - 76, 380}, {kBx - 100, 510}, 10);
    streak(p, {kBx + 40, 280}, {kBx + 70, 390}, {kBx + 92, 500}, 4, 130);
    paintGlitter(p, skirt, QColor(190, 205, 255), 110, 1.3, 43);
    paintGlitter(p, skirt, QColor(255, 255, 255), 50, 1.5, 44);
    glint(p, {kBx - 58, 330}, 12);
    glint(p, {kBx - 35, 170}, 8);
}

// A shaded ball with three dark arcs of shrinking size as petal edges and one glint. Sizes are
// shares of r, so the same rose works at 13 in the bouquet and at 8 in the buttonhole. It leaves
// the pen off.
void paintRose(QPainter& p, QPointF at, double r, const QColor& colour)
{
    const QRectF box(at.x() - r, at.y() - r, 2 * r, 2 * r);
    fill(p, ellipsePath(at, r, r), ballGlass(box, colour, shade(colour, 0.55)));
    // Petal edges spiralling into the heart.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(colour, 0.62), r * 0.14, Qt::SolidLine, Qt::RoundCap));
    // Start and sweep are in sixteenths of a degree. The three arcs sweep 200, 220 and 260 degrees
    // from different starts, so their openings do not line up.
    p.drawArc(QRectF(at.x() - r * 0.75, at.y() - r * 0.7, r * 1.5, r * 1.4), 200 * 16, 200 * 16);
    p.drawArc(QRectF(at.x() - r * 0.45, at.y() - r * 0.5, r * 0.9, r * 0.9), 20 * 16, 220 * 16);
    p.drawArc(QRectF(at.x() - r * 0.2, at.y() - r * 0.25, r * 0.4, r * 0.4), 180 * 16, 260 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(at.x() - r * 0.4, at.y() - r * 0.45), r * 0.2, r * 0.14);
}

// Ribbons, leaves, roses, then blossom, all placed relative to c. The flowers hide the common
// starting point of the ribbons and leaves.
void paintBouquet(QPainter& p)
{
    const QPointF c(kBx, 250);
    // Ribbon ends trailing under the flowers.
    for (int side : {-1, 1}) {
        QPainterPath ribbon(c);
        // The second control point lies across the middle line, so each ribbon swings out, in and
        // out again.
        ribbon.cubicTo(c + QPointF(side * 14, 30), c + QPointF(side * -4, 52), c + QPointF(side * 12, 84));
        line(p, ribbon, QColor(140, 100, 120), 8);
        line(p, ribbon, QColor(240, 210, 222), 5);
    }
    // Leaves fanning out behind the roses.
    const QColor leaf(60, 168, 72);
    for (int i = 0; i < 11; ++i) {
        // Eleven leaves share the full turn, and 0.3 radians tilts the whole fan. Tips lie on an
        // ellipse of 56 by 46. mid is turned a further 0.18, so each leaf bends the same way
        // round.
        const double a = 2 * std::numbers::pi * i / 11 + 0.3;
        const QPointF tip = c + QPointF(std::cos(a) * 56, std::sin(a) * 46);
        const QPointF mid = c + QPointF(std::cos(a + 0.18) * 36, std::sin(a + 0.18) * 30);
        const QPainterPath l = blade(c, mid, tip, 22);
        fill(p, l, tubeGlass(c, tip, 14, leaf, QColor(10, 50, 20)));
        QPainterPath vein(c);
        vein.quadTo(mid, tip);
        line(p, vein, QColor(20, 80, 30, 160), 1);
    }
    const QPointF roses[] = {{-20, -14}, {4, -20}, {24, -6}, {-24, 8}, {-2, 4}, {20, 16}, {-8, 24}};
    const QColor colours[] = {QColor(232, 44, 70), QColor(250, 140, 170), QColor(226, 36, 60), QColor(252, 160, 186),
                              QColor(238, 56, 84),  QColor(250, 130, 160), QColor(230, 40, 66)};
    // Positions and colours are matched by index. The loop counts to a fixed 7, so both arrays and
    // this number must change together. Later roses overlap earlier ones.
    for (int i = 0; i < 7; ++i)
        paintRose(p, c + roses[i], 13, colours[i]);
    // Sprigs of white blossom between the roses.
    const QPointF sprigs[] = {{-34, -4}, {-10, -34}, {16, -32}, {36, 6}, {8, 34}, {-30, 24}, {12, -6}};
    for (const QPointF& s : sprigs) {
        fill(p, ellipsePath(c + s, 3.6, 3.6), QColor(250, 250, 255));
        fill(p, ellipsePath(c + s + QPointF(0.6, 0.6), 1.2, 1.2), QColor(230, 200, 90));
    }
    glint(p, c + QPointF(-22, -18), 8);
}

// ---------------------------------------------------------------------------------------
// Groom, in a 192 x 557 frame.

constexpr double kGroomW = 192, kGroomH = 557;
// Middle of the groom's 192 wide frame.
constexpr double kGx = 96;

const QColor kSuitGrey(142, 148, 160);
const QColor kSuitDark(48, 52, 64);

// Goes on after the head. Crown, top and band come first, the brim next, and the reflections last.
void paintTopHat(QPainter& p)
{
    QPainterPath crown(QPointF(kGx - 40, 8));
    crown.quadTo(kGx, 0, kGx + 40, 8);
    crown.cubicTo(QPointF(kGx + 36, 30), QPointF(kGx + 35, 60), QPointF(kGx + 38, 82));
    crown.lineTo(kGx - 38, 82);
    crown.cubicTo(QPointF(kGx - 35, 60), QPointF(kGx - 36, 30), QPointF(kGx - 40, 8));
    crown.closeSubpath();
    fill(p, crown, blackGlass(kGx - 40, kGx + 40));
    const QRectF top(kGx - 40, 1, 80, 14);
    fill(p, ellipsePath(top.center(), 40, 7), acrossGlass(top.left(), top.right(), QColor(60, 62, 78), kBlackDark));
    outline(p, ellipsePath(top.center(), 40, 7), QColor(90, 92, 110), 1.2);

    // Satin band.
    QPainterPath band(QPointF(kGx - 36, 58));
    band.quadTo(kGx, 64, kGx + 36, 58);
    band.lineTo(kGx + 38, 78);
    band.quadTo(kGx, 84, kGx - 38, 78);
    band.closeSubpath();
    // The band has its own red gradient instead of a glass brush, but keeps the light at a quarter
    // of the width, left of the middle.
    QLinearGradient bg(kGx - 38, 0, kGx + 38, 0);
    bg.setColorAt(0, QColor(30, 8, 14));
    bg.setColorAt(0.25, QColor(150, 40, 56));
    bg.setColorAt(0.5, QColor(96, 14, 28));
    bg.setColorAt(1, QColor(30, 6, 12));
    fill(p, band, bg);

    // Brim, curled up at the sides.
    QPainterPath brim(QPointF(kGx - 62, 72));
    // The tips sit at 72, higher than the middle of the upper edge at 86, and that height
    // difference gives the curl.
    brim.quadTo(kGx - 40, 86, kGx, 86);
    brim.quadTo(kGx + 40, 86, kGx + 62, 72);
    brim.quadTo(kGx + 62, 92, kGx, 98);
    brim.quadTo(kGx - 62, 92, kGx - 62, 72);
    brim.closeSubpath();
    fill(p, brim, blackGlass(kGx - 62, kGx + 62));
    fill(p, blade({kGx - 50, 84}, {kGx - 26, 93}, {kGx + 2, 94}, 2.6), QColor(255, 255, 255, 190));

    streak(p, {kGx - 25, 12}, {kGx - 28, 36}, {kGx - 26, 58}, 7, 240);
    streak(p, {kGx + 27, 14}, {kGx + 28, 36}, {kGx + 27, 56}, 2.5, 130);
    glint(p, {kGx - 26, 16}, 9);
}

void paintGroomHead(QPainter& p)
{
    // Ears first, so the face covers their inner halves. The features follow, and the hat later
    // hides the top of the face and hair.
    for (int side : {-1, 1}) {
        const QPointF ear(kGx + side * 29, 124);
        fill(p, ellipsePath(ear, 6, 10), ballGlass(QRectF(ear.x() - 6, ear.y() - 10, 12, 20), kSkin, kSkinDark));
    }
    const QRectF faceBox(kGx - 29, 84, 58, 76);
    fill(p, ellipsePath(faceBox.center(), 29, 38), ballGlass(faceBox, kSkin, kSkinDark));
    // Hair showing under the brim, with sideburns.
    for (int side : {-1, 1}) {
        QPainterPath hair(QPointF(kGx + side * 31, 92));
        hair.quadTo(kGx + side * 31, 116, kGx + side * 27, 130);
        hair.quadTo(kGx + side * 22, 112, kGx + side * 12, 96);
        hair.closeSubpath();
        fill(p, hair, QColor(70, 42, 24));
    }
    for (int side : {-1, 1}) {
        paintCheek(p, {kGx + side * 17, 136}, 9);
        QPainterPath brow(QPointF(kGx + side * 17, 108));
        brow.quadTo(kGx + side * 11, 104, kGx + side * 5, 108);
        line(p, brow, QColor(70, 42, 24), 2.6);
        paintEye(p, {kGx + side * 11, 118}, 3.8, 5);
    }
    const QRectF nose(kGx - 4.5, 122, 9, 12);
    fill(p, ellipsePath(nose.center(), 4.5, 6), ballGlass(nose, QColor(240, 180, 156), kSkinDark));
    QPainterPath smile(QPointF(kGx - 9, 142));
    smile.quadTo(kGx, 150, kGx + 9, 142);
    line(p, smile, QColor(170, 50, 50), 2.6);
    paintHighlight(p, QRectF(kGx - 22, 98, 18, 14), 0.65);
}

// Builds the clothes from the legs up and from the back forward: trousers, shoes, coat, sleeves,
// shirt, waistcoat, lapels, collar, bow tie, flower. Each later piece hides the raw edges of
// earlier ones.
void paintGroomBody(QPainter& p)
{
    // Trousers: grey with fine darker stripes.
    for (int side : {-1, 1}) {
        const double inner = kGx + side * 2, outer = kGx + side * 44;
        const double l = std::min(inner, outer), r = std::max(inner, outer);
        QPainterPath leg(QPointF(outer, 320));
        leg.lineTo(inner, 320);
        leg.lineTo(inner + side * 1, 530);
        leg.lineTo(outer - side * 3, 530);
        leg.closeSubpath();
        fill(p, leg, acrossGlass(l, r, QColor(120, 124, 136), QColor(30, 32, 42)));
        p.save();
        p.setClipPath(leg);
        p.setPen(QPen(QColor(40, 42, 54, 120), 1.6));
        // Stripes every 6 units, starting 4 inside the leg: seven for the left one, x 56 to 92.
        // They lean outward by 1.5, and the clip keeps them inside the tapered outline.
        for (double x = l + 4; x < r; x += 6)
            p.drawLine(QPointF(x, 320), QPointF(x + side * 1.5, 530));
        p.restore();
        outline(p, leg, QColor(40, 42, 54), 1.2);
        const double hx = l + 0.3 * (r - l);
        streak(p, {hx, 400}, {hx, 460}, {hx, 526}, side < 0 ? 4.5 : 3, side < 0 ? 200 : 130);
    }
    // Black shoes.
    for (int side : {-1, 1}) {
        const double inner = kGx + side * 2, outer = kGx + side * 46;
        const double l = std::min(inner, outer), r = std::max(inner, outer);
        // Begins at 524, above the trouser end at 530, so no gap shows. The sole rests on 557, the
        // frame's height.
        QPainterPath shoe(QPointF(outer - side * 2, 524));
        shoe.lineTo(inner, 524);
        shoe.cubicTo(QPointF(inner, 546), QPointF(inner + side * 4, 557), QPointF(inner + side * 16, 557));
        shoe.lineTo(outer, 557);
        shoe.cubicTo(QPointF(outer + side * 10, 557), QPointF(outer + side * 8, 536), QPointF(outer - side * 2, 524));
        shoe.closeSubpath();
        fill(p, shoe, blackGlass(l - 8, r + 8));
        fill(p, blade({l + 8, 534}, {l + 20, 530}, {r - 10, 534}, 3), QColor(255, 255, 255, 200));
    }

    // Morning coat, cut away in front to long tails.
    QPainterPath coat(QPointF(kGx - 20, 164));
    coat.cubicTo(QPointF(kGx - 44, 168), QPointF(kGx - 62, 172), QPointF(kGx - 64, 198));
    coat.lineTo(kGx - 48, 318);
    coat.lineTo(kGx - 56, 402);
    coat.quadTo(kGx - 46, 408, kGx - 34, 402);
    // From here the front edge climbs to 324 at the middle and drops again on the other side; the
    // trousers painted earlier show in that opening.
    coat.quadTo(kGx - 22, 352, kGx, 324);
    coat.quadTo(kGx + 22, 352, kGx + 34, 402);
    coat.quadTo(kGx + 46, 408, kGx + 56, 402);
    coat.lineTo(kGx + 48, 318);
    coat.lineTo(kGx + 64, 198);
    coat.cubicTo(QPointF(kGx + 62, 172), QPointF(kGx + 44, 168), QPointF(kGx + 20, 164));
    coat.closeSubpath();
    fill(p, coat, acrossGlass(kGx - 64, kGx + 64, kSuitGrey, kSuitDark));
    outline(p, coat, QColor(44, 48, 60), 1.4);

    // Arms hang in front of the coat's sides, a little out from the body.
    for (int side : {-1, 1}) {
        // The sleeve's head follows the coat's shoulder so the two read as one garment.
        const QPointF shoulder(kGx + side * 56, 206), wrist(kGx + side * 76, 372);
        QPainterPath sleeve(QPointF(kGx + side * 48, 180));
        sleeve.cubicTo(QPointF(kGx + side * 60, 182), QPointF(kGx + side * 68, 190), QPointF(kGx + side * 69, 212));
        sleeve.lineTo(kGx + side * 91, 370);
        sleeve.quadTo(kGx + side * 77, 378, kGx + side * 62, 372);
        sleeve.lineTo(kGx + side * 46, 240);
        sleeve.cubicTo(QPointF(kGx + side * 42, 214), QPointF(kGx + side * 42, 192), QPointF(kGx + side * 48, 180));
        sleeve.closeSubpath();
        // The sleeve has its own outline. shoulder and wrist give the direction of its shading,
        // and wrist also positions the cuff and the hand.
        fill(p, sleeve, tubeGlass(shoulder, wrist, 32, kSuitGrey, kSuitDark));
        outline(p, sleeve, QColor(50, 54, 66), 1.3);
        // Two points only about 8 apart. The cuff is mostly its round ends, 13 in radius, but the
        // points must still differ because tube and tubeGlass take their direction from them.
        const QPointF cuffA = wrist + QPointF(side * 0.5, 4), cuffB = wrist + QPointF(side * 1, 12);
        fill(p, tube(cuffA, cuffB, 26, 26), tubeGlass(cuffA, cuffB, 26, kWhiteGlass, kWhiteDark));
        const QPointF hand = wrist + QPointF(side * 1.5, 26);
        const QRectF hr(hand.x() - 13, hand.y() - 14, 26, 28);
        fill(p, ellipsePath(hand, 13, 14), ballGlass(hr, kSkin, kSkinDark));
        outline(p, ellipsePath(hand, 13, 14), withAlpha(kSkinDark, 160), 1.2);
        if (side < 0)
            streak(p, {kGx - 72, 216}, {kGx - 78, 290}, {kGx - 82, 362}, 4.5, 190);
    }

    // Shirt front, waistcoat and lapels in the V of the coat.
    QPainterPath vee(QPointF(kGx - 22, 164));
    vee.lineTo(kGx + 22, 164);
    vee.lineTo(kGx, 318);
    vee.closeSubpath();
    // The triangle's edges are covered by the lapels below and its tip at 318 by the coat button.
    fill(p, vee, acrossGlass(kGx - 22, kGx + 22, kWhiteGlass, kWhiteDark));
    QPainterPath waistcoat(QPointF(kGx - 16, 216));
    waistcoat.lineTo(kGx, 250);
    waistcoat.lineTo(kGx + 16, 216);
    waistcoat.lineTo(kGx + 10, 290);
    waistcoat.lineTo(kGx, 318);
    waistcoat.lineTo(kGx - 10, 290);
    waistcoat.closeSubpath();
    fill(p, waistcoat, acrossGlass(kGx - 16, kGx + 16, QColor(196, 198, 210), QColor(90, 92, 110)));
    for (double y : {262.0, 280.0, 298.0})
        fill(p, ellipsePath({kGx, y}, 2.6, 2.6), QColor(240, 240, 250));
    for (int side : {-1, 1}) {
        QPainterPath lapel(QPointF(kGx + side * 22, 164));
        lapel.lineTo(kGx + side * 2, 318);
        lapel.lineTo(kGx + side * 16, 262);
        lapel.lineTo(kGx + side * 34, 220);
        lapel.lineTo(kGx + side * 24, 206);
        lapel.lineTo(kGx + side * 36, 194);
        lapel.closeSubpath();
        // On the left side the offsets change order, so min and max hand the gradient its left end
        // first.
        fill(p, lapel, acrossGlass(std::min(kGx + side * 2, kGx + side * 36), std::max(kGx + side * 2, kGx + side * 36),
                                   QColor(108, 112, 126), QColor(30, 32, 42)));
        outline(p, lapel, QColor(36, 38, 50), 1.2);
    }
    const QRectF button(kGx - 4, 318, 8, 8);
    fill(p, ellipsePath(button.center(), 4, 4), ballGlass(button, QColor(70, 72, 86), kBlackDark));

    // Wing collar and red bow tie.
    for (int side : {-1, 1}) {
        QPainterPath wing(QPointF(kGx, 162));
        wing.lineTo(kGx + side * 18, 156);
        wing.lineTo(kGx + side * 20, 172);
        wing.closeSubpath();
        fill(p, wing, QColor(250, 250, 255));
        outline(p, wing, QColor(140, 150, 180), 1);
    }
    const QColor bowRed(214, 22, 36);
    for (int side : {-1, 1}) {
        QPainterPath bow(QPointF(kGx, 172));
        bow.cubicTo(QPointF(kGx + side * 10, 162), QPointF(kGx + side * 22, 158), QPointF(kGx + side * 24, 166));
        bow.lineTo(kGx + side * 24, 180);
        bow.cubicTo(QPointF(kGx + side * 22, 186), QPointF(kGx + side * 10, 182), QPointF(kGx, 172));
        bow.closeSubpath();
        // Both loops are shaded with one shared box, so the bow is lit as a single piece and not
        // as two separate balls.
        fill(p, bow, ballGlass(QRectF(kGx - 24, 158, 48, 28), bowRed, QColor(90, 0, 10)));
        outline(p, bow, QColor(100, 0, 12), 1.2);
    }
    // The knot spans 165 to 179 and hides the point at 172 where the two loops meet.
    const QRectF knot(kGx - 6, 165, 12, 14);
    QPainterPath k;
    k.addRoundedRect(knot, 4, 4);
    fill(p, k, ballGlass(knot, bowRed, QColor(100, 0, 12)));
    outline(p, k, QColor(100, 0, 12), 1.2);
    fill(p, blade({kGx - 20, 166}, {kGx - 13, 163}, {kGx - 7, 167}, 2.5), QColor(255, 255, 255, 220));

    // White rose in the buttonhole.
    const QPointF flower(kGx + 30, 214);
    // The leaf starts at the flower's centre, so it goes down first and the rose covers its root.
    fill(p, blade(flower, flower + QPointF(10, 4), flower + QPointF(14, 14), 7), QColor(46, 140, 62));
    paintRose(p, flower, 8, QColor(248, 248, 255));

    streak(p, {kGx - 50, 210}, {kGx - 50, 270}, {kGx - 44, 320}, 7);
    streak(p, {kGx + 52, 220}, {kGx + 52, 270}, {kGx + 46, 314}, 2.8, 120);
    paintGlitter(p, coat, QColor(220, 228, 255), 50, 1.2, 61);
    glint(p, {kGx - 48, 214}, 10);
}

}  // namespace

// The order decides the overlaps: the staff lies behind everything, tunic and epaulettes cover the
// sleeves' upper ends, the face covers the collar, the cap covers the head, and the hanger sits on
// top.
void drawToySoldier(QPainter& p, QSizeF size)
{
    useFrame(p, size, kSoldierW, kSoldierH);
    paintStaff(p);
    paintSoldierLegs(p);
    paintSoldierArms(p);
    paintSoldierBody(p);
    paintEpaulettes(p);
    // The fist closes over the staff.
    paintGloveHand(p, {270, 392}, 18, 19);
    // The pen is switched on for the three finger lines and has to go off again, as the parts that
    // follow expect it.
    p.setPen(QPen(QColor(140, 150, 180), 1.4));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(262 + i * 7, 378), QPointF(262 + i * 7, 386));
    p.setPen(Qt::NoPen);
    paintSoldierFace(p);
    paintShako(p);
    paintSoldierHanger(p);
}

// The veil hangs behind the body, the bouquet covers the place where the hands meet, and the head
// comes last so that hair and tiara lie over the veil.
void drawBride(QPainter& p, QSizeF size)
{
    useFrame(p, size, kBrideW, kBrideH);
    paintVeil(p);
    paintBrideBody(p);
    paintBouquet(p);
    paintBrideHead(p);
}

// The head follows the body so the chin lies over the collar, and the hat comes last so its brim
// covers the forehead.
void drawGroom(QPainter& p, QSizeF size)
{
    useFrame(p, size, kGroomW, kGroomH);
    paintGroomBody(p);
    paintGroomHead(p);
    paintTopHat(p);
}

}  // namespace assets::art
