// The gift-bringers' robe, sleeves, mittens and fur, and the star they hang from.

#include "gift_bringer_figure.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace assets::art {

namespace {

QPointF mirrored(QPointF at) { return {2 * kMid - at.x(), at.y()}; }

// The robe's rounding across a sleeve or cuff running from `from` to `to`.
QBrush tubeGlass(QPointF from, QPointF to, double width, const QColor& body)
{
    // The gradient runs across the tube, not along it. Its light stop at 0.25 is off centre, which
    // makes the tube look round and lit from one side.
    QLinearGradient g = acrossTube(from, to, width);
    g.setColorAt(0.00, shade(body, 0.45));
    g.setColorAt(0.25, towardWhite(body, 0.30));
    g.setColorAt(0.45, body);
    g.setColorAt(0.85, shade(body, 0.62));
    g.setColorAt(1.00, shade(body, 0.42));
    return g;
}

// Hood and robe as one glass body, from under the cap down to the hem.
QPainterPath robeOutline(double hemHalf)
{
    // Right half, top to bottom; the left half is its mirror.
    const QPointF half[] = {{120, 60},  {151, 92},  {152, 138}, {153, 172},
                            {143, 194}, {140, 204}, {154, 214}, {162, 236},
                            {163, 262}, {166, 330}, {kMid + hemHalf - 6, 410}, {kMid + hemHalf, 470}};
    // Each three points form one cubic, two controls and an end, so entries 2, 5, 8 and 11 lie on
    // the outline. The last two entries move with hemHalf.
    QPainterPath path(QPointF(kMid, 62));
    for (int i = 0; i < 12; i += 3)
        path.cubicTo(half[i], half[i + 1], half[i + 2]);
    // The controls lie below the frame so that the curve itself just reaches its foot: a quarter
    // of 470 plus three quarters of 503.5 is about 495, kFrameHeight.
    path.cubicTo(QPointF(kMid + hemHalf * 0.7, 503.5), QPointF(kMid - hemHalf * 0.7, 503.5), mirrored(half[11]));
    // Walks the same points backwards, so the controls swap places: 10 and 9 lead to 8, then 7 and
    // 6 to 5, then 4 and 3 to 2. The last curve is written out below because its end, the start
    // point, is not in the array.
    for (int i = 10; i > 1; i -= 3)
        path.cubicTo(mirrored(half[i]), mirrored(half[i - 1]), mirrored(half[i - 2]));
    path.cubicTo(mirrored(half[1]), mirrored(half[0]), QPointF(kMid, 62));
    path.closeSubpath();
    return path;
}

// Shade a body with soft folds running down to the hem, as the glass was pinched.
void paintFolds(QPainter& p, const QPainterPath& body, const QColor& robe, double hemHalf)
{
    p.save();
    p.setClipPath(body);
    const double xs[] = {kMid - hemHalf * 0.62, kMid - hemHalf * 0.2, kMid + hemHalf * 0.25, kMid + hemHalf * 0.66};
    for (int i = 0; i < 4; ++i) {
        const double x = xs[i];
        // Folds draw together upwards: with hemHalf 80 the first lies about 50 left of the middle
        // at the hem but only 27 at its top.
        const double topX = kMid + (x - kMid) * 0.55;
        QPainterPath dark(QPointF(topX, 300));
        dark.cubicTo(QPointF(topX + 2, 380), QPointF(x - 10, 440), QPointF(x - 9, 500));
        // The crease grows from 1 unit wide at the top to 18 here. It runs to 500, past the hem,
        // and the clip trims it to the hem's curve.
        dark.lineTo(x + 9, 500);
        dark.cubicTo(QPointF(x + 8, 440), QPointF(topX + 5, 380), QPointF(topX + 1, 300));
        QLinearGradient g(0, 300, 0, 500);
        // Starting from alpha 0 lets the crease emerge gradually instead of showing a cut top
        // edge.
        g.setColorAt(0, withAlpha(shade(robe, 0.4), 0));
        g.setColorAt(0.6, withAlpha(shade(robe, 0.4), 110));
        g.setColorAt(1, withAlpha(shade(robe, 0.35), 150));
        fill(p, dark, g);
        // The lit crest beside each crease.
        QPainterPath lit(QPointF(topX - 5, 320));
        lit.cubicTo(QPointF(topX - 4, 390), QPointF(x - 20, 440), QPointF(x - 20, 500));
        // Ends 2 units left of the crease, whose near edge is at x - 9, so light and dark do not
        // overlap at the hem.
        lit.lineTo(x - 11, 500);
        lit.cubicTo(QPointF(x - 12, 440), QPointF(topX - 2, 390), QPointF(topX - 3, 320));
        QLinearGradient l(0, 320, 0, 500);
        l.setColorAt(0, QColor(255, 255, 255, 0));
        l.setColorAt(0.7, QColor(255, 255, 255, 55));
        l.setColorAt(1, QColor(255, 255, 255, 30));
        fill(p, lit, l);
    }
    // Light falls from above: the hem sits a little deeper in shadow.
    QLinearGradient down(0, 380, 0, 500);
    down.setColorAt(0, withAlpha(shade(robe, 0.3), 0));
    down.setColorAt(1, withAlpha(shade(robe, 0.3), 120));
    p.setBrush(down);
    // Deliberately wider than the frame; the clip to the body gives the shadow its shape.
    p.drawRect(QRectF(-50, 380, kFrameWidth + 100, 130));
    // The hood falls onto the shoulders.
    QPainterPath drape(QPointF(kMid - 48, 200));
    drape.cubicTo(QPointF(kMid - 30, 226), QPointF(kMid + 30, 226), QPointF(kMid + 48, 200));
    drape.cubicTo(QPointF(kMid + 60, 212), QPointF(kMid + 66, 224), QPointF(kMid + 68, 236));
    drape.cubicTo(QPointF(kMid + 40, 248), QPointF(kMid - 40, 248), QPointF(kMid - 68, 236));
    drape.cubicTo(QPointF(kMid - 66, 224), QPointF(kMid - 60, 212), QPointF(kMid - 48, 200));
    fill(p, drape, withAlpha(shade(robe, 0.35), 90));
    p.restore();
}

// The elbow is a control point, so the line bends towards it without touching it. For shoulder (0,
// 0), elbow (40, 0) and wrist (40, 40) the middle of the curve is (30, 10).
QPainterPath armLine(const Arm& arm)
{
    QPainterPath line(arm.shoulder);
    line.quadTo(arm.elbow, arm.wrist);
    return line;
}

// A sleeve widening from the shoulder to a bell at the cuff.
QPainterPath sleeveShape(const Arm& arm)
{
    const QPainterPath line = armLine(arm);
    const int steps = 24;
    QPolygonF one, other;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF at = line.pointAtPercent(t);
        const double a = line.angleAtPercent(t) * kPi / 180;
        // Qt measures the angle anticlockwise while y grows downwards, so the line runs along (cos
        // a, -sin a) and this vector is square to it. For an arm pointing right it points down.
        const QPointF n(std::sin(a), std::cos(a));
        // Half the sleeve's width. Squaring t holds most of the flare back for the cuff: at width
        // 40 it is 14.4 at the shoulder, 17.4 halfway and 26.4 at the wrist.
        const double w = arm.width * (0.36 + 0.3 * t * t);
        one << at + n * w;
        // Prepending reverses this side, so joining the two lists goes down one edge and back up
        // the other without crossing.
        other.prepend(at - n * w);
    }
    QPainterPath sleeve;
    sleeve.addPolygon(one + other);
    sleeve.closeSubpath();
    QPainterPath shoulder;
    shoulder.addEllipse(arm.shoulder, arm.width * 0.36, arm.width * 0.36);
    // The circle has the sleeve's starting half-width and rounds off its top. Merging the shapes
    // keeps the later outline from drawing a line where they overlap.
    return sleeve.united(shoulder).simplified();
}

}  // namespace

// Needs left < right. The brush is tied to those positions, not to the shape being filled, so
// shapes filled with the same span shade together; beyond the span the end colours continue.
QBrush roundGlass(double left, double right, const QColor& body)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.00, shade(body, 0.38));
    g.setColorAt(0.10, shade(body, 0.70));
    g.setColorAt(0.26, towardWhite(body, 0.35));
    g.setColorAt(0.36, towardWhite(body, 0.12));
    g.setColorAt(0.60, body);
    g.setColorAt(0.84, shade(body, 0.66));
    g.setColorAt(0.95, shade(body, 0.45));
    g.setColorAt(1.00, shade(body, 0.55));
    return g;
}

QBrush whiteGlass(double left, double right)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.00, QColor(168, 176, 200));
    g.setColorAt(0.12, QColor(222, 226, 240));
    g.setColorAt(0.30, QColor(255, 255, 255));
    g.setColorAt(0.55, QColor(245, 247, 252));
    g.setColorAt(0.85, QColor(212, 217, 232));
    g.setColorAt(1.00, QColor(176, 184, 206));
    return g;
}

// Paint this after the robe: the cap reaches down to 73 and the robe begins at 62, so the robe
// would cover its lower part. The cap in turn hides the foot of the stem.
void paintHanger(QPainter& p)
{
    const QPointF centre(kMid, 23);
    const QColor brass(214, 170, 70);

    // Wire stem from the cap into the star.
    QPainterPath stem(QPointF(kMid, 58));
    stem.cubicTo(QPointF(kMid - 7, 50), QPointF(kMid + 6, 42), QPointF(kMid, 32));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(brass, 0.45), 6.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    p.setPen(QPen(towardWhite(brass, 0.3), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);

    // With its centre at y 23 and a radius of 23, the star's top point lies at y 0, the top of the
    // frame.
    const QPainterPath star = starPath(centre, 23, 10);
    p.setPen(QPen(shade(brass, 0.42), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    // The brush is still empty from the stem, so the star is stroked three times, from wide and
    // dark to narrow and pale, and its inside stays open.
    p.drawPath(star);
    p.setPen(QPen(brass, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPath(star);
    p.setPen(QPen(QColor(255, 244, 200), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPath(star);
    p.setPen(Qt::NoPen);
    glint(p, QPointF(kMid - 9, 14), 7);

    // Cap: a short crimped metal collar with a skirt of little prongs.
    const double top = 52, bottom = 72, halfTop = 11, halfBottom = 16;
    QPainterPath cap(QPointF(kMid - halfTop, top));
    cap.lineTo(kMid + halfTop, top);
    cap.lineTo(kMid + halfBottom, bottom - 4);
    const int prongs = 6;
    for (int i = 0; i <= prongs; ++i) {
        // Steps from right to left along y 68, from 111 down to 79. After each step but the last,
        // a tip is added half a step on: the first is at 108.3, y 73.
        const double x = kMid + halfBottom - 2 * halfBottom * i / prongs;
        cap.lineTo(x, bottom - 4);
        if (i < prongs)
            cap.lineTo(x - halfBottom / prongs, bottom + 1);
    }
    cap.closeSubpath();
    const QColor silver(196, 198, 206);
    fill(p, cap, roundGlass(kMid - halfBottom, kMid + halfBottom, silver));
    p.setPen(QPen(QColor(90, 92, 104), 1.3));
    // Crimps fall at y 56, 60 and 64. They widen by 0.3 per unit, just less than the collar's 5 in
    // 16, so they stay inside its edge.
    for (double y = top + 4; y < bottom - 5; y += 4)
        p.drawLine(QPointF(kMid - halfTop - (y - top) * 0.3, y), QPointF(kMid + halfTop + (y - top) * 0.3, y));
    p.setPen(Qt::NoPen);
    outline(p, cap, QColor(80, 82, 92), 1.2);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRect(QRectF(kMid - 7, top + 1, 3, bottom - top - 6));
    // Loop the wire passes through.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 122, 132), 2.4));
    p.drawEllipse(QPointF(kMid, top - 2), 4.5, 3.5);
    p.setPen(Qt::NoPen);
}

// Lays puffs + 1 circles evenly along the line, slightly jittered in size and place. puffs must be
// above zero since it is a divisor, and large enough for neighbours to overlap.
QPainterPath furAlong(const QPainterPath& line, double radius, int puffs, std::uint32_t seed)
{
    Rng rng(seed);
    QPainterPath fur;
    // With the default odd-even rule, areas where two puffs overlap would become holes.
    fur.setFillRule(Qt::WindingFill);
    for (int i = 0; i <= puffs; ++i) {
        const QPointF at = line.pointAtPercent(double(i) / puffs);
        const double r = radius * rng.uniform(0.82, 1.08);
        fur.addEllipse(at + QPointF(rng.uniform(-1.5, 1.5), rng.uniform(-1.5, 1.5)), r, r);
    }
    return fur;
}

void paintFur(QPainter& p, const QPainterPath& fur, std::uint32_t seed)
{
    const QRectF b = fur.boundingRect();
    fill(p, fur, whiteGlass(b.left(), b.right()));
    p.save();
    p.setClipPath(fur);
    Rng rng(seed);
    // Tufts: small shaded and lit dabs give the fur its pile.
    for (int i = 0; i < int(b.width() * b.height() / 28); ++i) {
        const QPointF at(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
        const double r = rng.uniform(1.5, 3.5);
        p.setBrush(rng.uniform(0, 1) < 0.5 ? QColor(150, 160, 185, 70) : QColor(255, 255, 255, 150));
        p.drawEllipse(at, r, r * 0.8);
    }
    p.restore();
    // The extra 6 keeps small pieces such as cuffs sparkling.
    paintGlitter(p, fur, QColor(255, 255, 255), int(b.width() * b.height() / 90) + 6, 1.3, seed + 7);
}

void paintRobe(QPainter& p, const Look& look, double hemHalf)
{
    const QPainterPath body = robeOutline(hemHalf);
    // The gradient spans the hem, so the narrower hood starts further in: with hemHalf 80 its left
    // edge at x 38 falls at 0.14 rather than at the darkest stop.
    fill(p, body, roundGlass(kMid - hemHalf, kMid + hemHalf, look.robe));
    paintFolds(p, body, look.robe, hemHalf);
    paintGlitter(p, body, look.glitter, 110, 1.2, look.seed);

    // Window reflections: a long blade down the lit side of the hood and robe.
    p.save();
    p.setClipPath(body);
    streak(p, blade(QPointF(kMid - 45, 92), QPointF(kMid - 62, 128), QPointF(kMid - 50, 178), 10),
           QPointF(kMid - 45, 92), QPointF(kMid - 50, 178));
    streak(p, blade(QPointF(kMid - 58, 250), QPointF(kMid - 70, 360), QPointF(kMid - 80, 462), 11),
           QPointF(kMid - 58, 250), QPointF(kMid - 80, 462), 200);
    streak(p, blade(QPointF(kMid + 64, 290), QPointF(kMid + 78, 380), QPointF(kMid + hemHalf - 14, 455), 5),
           QPointF(kMid + 64, 290), QPointF(kMid + hemHalf - 14, 455), 110);
    p.restore();
    outline(p, body, shade(look.robe, 0.35), 1.6);
    glint(p, QPointF(kMid - 44, 112), 8);
    glint(p, QPointF(kMid - 62, 360), 8, QColor(255, 255, 255, 230));

    if (look.hemBand.isValid()) {
        QPainterPath band(QPointF(kMid - hemHalf, 470));
        band.cubicTo(QPointF(kMid - hemHalf * 0.7, 503.5), QPointF(kMid + hemHalf * 0.7, 503.5), QPointF(kMid + hemHalf, 470));
        QPainterPathStroker stroker;
        stroker.setWidth(16);
        // Moving the hem line up 10 and stroking it 16 wide covers 2 to 18 units above the hem.
        // The curve repeats the one in robeOutline, so change both together; the intersection
        // trims the ends that stick out at the sides.
        const QPainterPath strip = stroker.createStroke(band.translated(0, -10)).intersected(body);
        fill(p, strip, withAlpha(shade(look.hemBand, 0.8), 120));
        paintGlitter(p, strip, look.hemBand, 140, 1.3, look.seed + 9);
        paintGlitter(p, strip, QColor(255, 250, 225), 40, 1.0, look.seed + 10);
    }
    if (look.furTrim) {
        QPainterPath front(QPointF(kMid, 290));
        front.lineTo(kMid, 478);
        paintFur(p, furAlong(front, 12, 22, look.seed + 1), look.seed + 2);
        QPainterPath hem(QPointF(kMid - hemHalf + 8, 466));
        hem.cubicTo(QPointF(kMid - hemHalf * 0.6, 491), QPointF(kMid + hemHalf * 0.6, 491),
                    QPointF(kMid + hemHalf - 8, 466));
        // Comes after the front strip, so the hem fur covers that strip's lower end.
        paintFur(p, furAlong(hem, 12, 34, look.seed + 3), look.seed + 4);
    }
}

void paintSleeve(QPainter& p, const Arm& arm, const Look& look)
{
    const QPainterPath sleeve = sleeveShape(arm);
    // The shading follows the straight line from shoulder to wrist, not the bend at the elbow.
    fill(p, sleeve, tubeGlass(arm.shoulder, arm.wrist, arm.width * 1.1, look.robe));
    p.save();
    p.setClipPath(sleeve);
    // A crease at the elbow, and the light along the upper side.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(shade(look.robe, 0.35), 120), arm.width * 0.1, Qt::SolidLine, Qt::RoundCap));
    const QPointF e = armLine(arm).pointAtPercent(0.55);
    p.drawLine(e + QPointF(-arm.width * 0.2, -arm.width * 0.1), e + QPointF(arm.width * 0.2, arm.width * 0.12));
    // The offset is fixed on the page, up and to the left, so left and right arms catch the light
    // on the same side.
    const QPainterPath lit = armLine(arm).translated(-arm.width * 0.2, -arm.width * 0.1);
    p.setPen(QPen(QColor(255, 255, 255, 150), arm.width * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lit);
    p.setPen(Qt::NoPen);
    p.restore();
    paintGlitter(p, sleeve, look.glitter, 18, 1.1, look.seed + 11);
    outline(p, sleeve, shade(look.robe, 0.33), 1.4);
}

void paintHand(QPainter& p, const Arm& arm, const Look& look, double tilt)
{
    // The elbow and wrist must differ, or the division below is by zero. armLine arrives at the
    // wrist in this same direction, which lines the hand up with the sleeve.
    const QPointF d = arm.wrist - arm.elbow;
    const double angle = std::atan2(d.y(), d.x()) * 180 / kPi;
    const QPointF dir = d / std::hypot(d.x(), d.y());
    // At width 40 the mitten's centre is 18 past the wrist and its half-length is 18.8, so it
    // starts just inside the cuff.
    const QPointF handAt = arm.wrist + dir * arm.width * 0.45;

    p.save();
    p.translate(handAt);
    // Turning after the translation pivots the mitten on its own centre. The tilt is left out of
    // the cuff below, which stays square to the arm.
    p.rotate(angle + tilt);
    QPainterPath mitt;
    mitt.addEllipse(QPointF(0, 0), arm.width * 0.47, arm.width * 0.34);
    QPainterPath thumb;
    thumb.addEllipse(QPointF(-arm.width * 0.12, -arm.width * 0.3), arm.width * 0.2, arm.width * 0.12);
    mitt = mitt.united(thumb);
    QRadialGradient g(QPointF(-arm.width * 0.15, -arm.width * 0.15), arm.width * 0.55);
    g.setColorAt(0, towardWhite(look.mitten, 0.4));
    g.setColorAt(0.5, look.mitten);
    g.setColorAt(1, shade(look.mitten, 0.45));
    fill(p, mitt, g);
    outline(p, mitt, shade(look.mitten, 0.35), 1.2);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(QPointF(-arm.width * 0.14, -arm.width * 0.12), arm.width * 0.1, arm.width * 0.06);
    p.restore();

    // The cuff over the wrist.
    const double half = arm.width * 0.66;
    QPainterPath cuff;
    // Thin along the arm and 0.66 of the width to each side, matching the sleeve's half-width at
    // its mouth.
    cuff.addEllipse(QPointF(0, 0), arm.width * 0.18, half);
    // The call written last acts first: the ellipse is turned about the origin and then moved to
    // the wrist.
    const QPainterPath placed = QTransform().translate(arm.wrist.x(), arm.wrist.y()).rotate(angle).map(cuff);
    if (look.furTrim) {
        QPainterPath across(arm.wrist - QPointF(-dir.y(), dir.x()) * half * 0.8);
        across.lineTo(arm.wrist + QPointF(-dir.y(), dir.x()) * half * 0.8);
        // Seven puffs cross the wrist. At width 40 they lie about 7 apart with a radius near 9.6,
        // so they merge into one cuff.
        paintFur(p, furAlong(across, arm.width * 0.24, 6, look.seed + 21), look.seed + 22);
    } else {
        // The two points, one unit either side of the wrist, serve to give the gradient the arm's
        // direction.
        fill(p, placed, tubeGlass(arm.wrist - dir, arm.wrist + dir, arm.width, shade(look.robe, 0.9)));
        outline(p, placed, shade(look.robe, 0.35), 1.2);
    }
}

}  // namespace assets::art
