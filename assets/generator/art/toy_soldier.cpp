// The toy soldier: a shako, a blue tunic with white cross-belts, red trousers and a gold
// staff.

#include "art.h"

#include "figure_kit.h"
#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>

namespace assets::art {

namespace {

// The figure fills this box from edge to edge vertically: the hanger ring's stroke starts at y 0
// and the boot soles end at 679. Parts moved past either end fall outside the box handed to frame.
constexpr double kSoldierW = 300, kSoldierH = 679;
constexpr double kSx = 126;  // the body's middle; the staff stands off to the right

const QColor kGold(222, 176, 62);
const QColor kGoldDark(120, 80, 20);
const QColor kCapBlue(28, 52, 150);
const QColor kTunicBlue(38, 92, 206);
const QColor kTrouserRed(206, 30, 40);

void paintSoldierHanger(QPainter& p)
{
    // The ring is stroked twice on the same ellipse, 5 wide in dark and then 2 wide in light,
    // which leaves 1.5 of dark on either side as a rim. The metal cap comes next because it hides
    // the ring's foot.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 112, 124), 5));
    p.drawEllipse(QPointF(kSx, 10), 7, 7.5);
    p.setPen(QPen(QColor(225, 226, 234), 2));
    p.drawEllipse(QPointF(kSx, 10), 7, 7.5);
    // Direct pen work is followed by NoPen here and in the later functions. A pen left on would
    // stay in force on the shared painter and could edge shapes meant to have a fill alone.
    p.setPen(Qt::NoPen);

    QPainterPath cap;
    cap.addRoundedRect(QRectF(kSx - 15, 17, 30, 22), 3, 3);
    fill(p, cap, acrossGlass(kSx - 15, kSx + 15, QColor(200, 202, 212), QColor(80, 82, 96)));
    p.setPen(QPen(QColor(96, 98, 112), 1.4));
    // Gives five ridges, at x 116, 121, 126, 131 and 136; the bound lies half a step unit past the
    // last one so that it is included.
    for (double x = kSx - 10; x <= kSx + 10.5; x += 5)
        p.drawLine(QPointF(x, 19), QPointF(x, 37));
    p.setPen(Qt::NoPen);
    outline(p, cap, QColor(80, 82, 96), 1.2);
    fill(p, blade({kSx - 9, 19}, {kSx - 10, 28}, {kSx - 9, 38}, 3), QColor(255, 255, 255, 220));
}

void paintShako(QPainter& p)
{
    // Tall cap, a little wider at the crown, its bottom curving round the head.
    QPainterPath cap(QPointF(kSx - 60, 46));
    // A quadratic curve reaches only halfway to its control point, so this edge peaks at y 36, not
    // 26. The same holds for the other shallow curves on the figure: the bottom edge, with its
    // control at 204, dips to 197.
    cap.quadTo(kSx, 26, kSx + 60, 46);
    cap.cubicTo(QPointF(kSx + 58, 100), QPointF(kSx + 55, 150), QPointF(kSx + 55, 190));
    cap.quadTo(kSx, 204, kSx - 55, 190);
    cap.cubicTo(QPointF(kSx - 55, 150), QPointF(kSx - 58, 100), QPointF(kSx - 60, 46));
    cap.closeSubpath();
    fill(p, cap, acrossGlass(kSx - 60, kSx + 60, kCapBlue, QColor(6, 10, 50)));
    shadeDown(p, cap, 120, 195, QColor(0, 0, 30, 0), QColor(0, 0, 30, 90));

    // Crown seen from a little above, ringed with gold braid.
    const QRectF crown(kSx - 58, 34, 116, 24);
    fill(p, ellipsePath(crown.center(), crown.width() / 2, crown.height() / 2),
         ballGlass(crown, QColor(60, 92, 196), QColor(14, 24, 80)));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGoldDark, 7));
    p.drawEllipse(crown);
    p.setPen(QPen(kGold, 4.5));
    p.drawEllipse(crown);
    p.setPen(QPen(QColor(255, 240, 180), 1.6));
    // Qt measures arcs in sixteenths of a degree, anticlockwise from three o'clock. This one runs
    // from 100 to 220 degrees, the upper left of the braid, where the light falls.
    p.drawArc(crown.adjusted(1, 1, -1, -1), 100 * 16, 120 * 16);
    p.setPen(Qt::NoPen);

    // Braided cords swagged across the front.
    for (int i = 0; i < 2; ++i) {
        const double y = 124 + i * 14;
        QPainterPath cord(QPointF(kSx - 56, y));
        // The control point is 44 below the ends, so each cord sags 22: the first from 124 to 146,
        // the second from 138 to 160.
        cord.quadTo(kSx, y + 44, kSx + 56, y);
        outline(p, cord, kGoldDark, 6.5);
        outline(p, cord, kGold, 4.2);
        p.save();
        p.setPen(QPen(QColor(150, 100, 30), 1.4));
        // Thirteen slanted ticks at 1/14 to 13/14 of the cord suggest the twist. Starting at 1 and
        // stopping before 14 keeps them off the two ends.
        for (int k = 1; k < 14; ++k) {
            const QPointF at = cord.pointAtPercent(k / 14.0);
            p.drawLine(at + QPointF(-1.5, -2), at + QPointF(1.5, 2));
        }
        p.restore();
    }

    // Plate on the front: a sunburst with a red jewel.
    const QPointF badge(kSx, 92);
    const QPainterPath burst = starPath(badge, 30, 15, 8);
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

    // The inner edge dips to y 197 like the band's lower edge, so the two meet without a gap. The
    // outer edge reaches 220 and overlaps the forehead, which is why the face has to be on the
    // canvas already.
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
        const QPointF ear(kSx + side * 49, 240);
        fill(p, ellipsePath(ear, 9, 13), ballGlass(QRectF(ear.x() - 9, ear.y() - 13, 18, 26), kSkin, kSkinDark));
    }
    const QRectF face(kSx - 47, 192, 94, 98);
    const QPainterPath head = ellipsePath(face.center(), face.width() / 2, face.height() / 2);
    fill(p, head, ballGlass(face, kSkin, kSkinDark));
    for (int side : {-1, 1}) {
        QPainterPath burn(QPointF(kSx + side * 48, 200));
        burn.quadTo(kSx + side * 50, 236, kSx + side * 43, 258);
        burn.quadTo(kSx + side * 36, 232, kSx + side * 36, 204);
        burn.closeSubpath();
        fill(p, burn, QColor(34, 26, 26));
    }

    for (int side : {-1, 1}) {
        paintCheek(p, {kSx + side * 28, 258}, 15);
        QPainterPath brow(QPointF(kSx + side * 27, 228));
        brow.quadTo(kSx + side * 18, 220, kSx + side * 8, 226);
        outline(p, brow, QColor(30, 22, 22), 4);
        paintEye(p, {kSx + side * 17, 240}, 6, 8);
    }
    const QRectF nose(kSx - 8, 244, 16, 15);
    fill(p, ellipsePath(nose.center(), 8, 7.5), ballGlass(nose, QColor(240, 170, 150), kSkinDark));

    // Upturned moustache over a little red mouth.
    fill(p, ellipsePath({kSx, 274}, 7, 4.5), QColor(190, 30, 44));
    for (int side : {-1, 1}) {
        // Each half starts and ends on the middle line, at y 260 and 266, so the mirrored pair
        // joins without a seam. Drawn after the mouth, it covers the upper lip and leaves the
        // lower part of the red showing.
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
    // Angles run anticlockwise from three o'clock, so 196 plus a sweep of 148 ends at 344,
    // symmetric about the chin at 270. Without arcMoveTo, arcTo would first draw a line from the
    // path's origin. The box is 2 larger than the face on each side, so the strap lies just
    // outside its rim.
    strap.arcMoveTo(face.adjusted(-2, -2, 2, 2), 196);
    strap.arcTo(face.adjusted(-2, -2, 2, 2), 196, 148);
    outline(p, strap, kGoldDark, 7);
    outline(p, strap, kGold, 4.5);

    paintHighlight(p, QRectF(kSx - 36, 206, 26, 18), 0.7);
    paintHighlight(p, QRectF(kSx - 5, 245, 6, 5), 0.95);
}

QPainterPath soldierTunic()
{
    // The right side repeats the left side's offsets in reverse order, so an edit to one needs its
    // twin. The body uses this outline three times, as fill, as clip for the piping and
    // cross-belts, and as the area for glitter.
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

// Serves both hands at different moments: the hanging one is painted with its arm, the gripping
// one at the very end of the body so that it lies over the staff.
void paintGloveHand(QPainter& p, QPointF at, double rx, double ry)
{
    const QRectF r(at.x() - rx, at.y() - ry, 2 * rx, 2 * ry);
    const QPainterPath hand = ellipsePath(at, rx, ry);
    fill(p, hand, ballGlass(r, kWhiteGlass, kWhiteDark));
    outline(p, hand, QColor(120, 130, 160), 1.3);
}

void paintStaff(QPainter& p)
{
    // The fist in drawToySoldier is placed at this same x as a literal 270, with its finger lines
    // around it, so the staff cannot be moved from here alone.
    const double x = 270;
    QPainterPath rod;
    rod.addRoundedRect(QRectF(x - 7, 196, 14, 458), 6, 6);
    fill(p, rod, acrossGlass(x - 7, x + 7, kGold, kGoldDark));
    outline(p, rod, kGoldDark, 1.2);
    // A spiral of darker grooves, as twisted glass rod.
    p.save();
    // Each groove runs from x - 8 to x + 8, one unit beyond the rod on both sides, and the last
    // one starts below its end. The clip trims them flush with the edge.
    p.setClipPath(rod);
    p.setPen(QPen(withAlpha(kGoldDark, 150), 2.2));
    for (double y = 200; y < 660; y += 13)
        p.drawLine(QPointF(x - 8, y + 6), QPointF(x + 8, y));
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
    // The end pieces hide raw ends: this ball spans y 648 to 666 over the rod's end at 654, and
    // the knob, from 166 to 206, covers both the rod's start at 196 and the spike's base at 172.
    // The spike therefore has to be drawn before the knob.
    const QRectF foot(x - 9, 648, 18, 18);
    fill(p, ellipsePath(foot.center(), 9, 9), ballGlass(foot, kGold, kGoldDark));
    QPainterPath spike(QPointF(x, 140));
    spike.quadTo(x + 4, 160, x + 8, 172);
    spike.lineTo(x - 8, 172);
    spike.quadTo(x - 4, 160, x, 140);
    fill(p, spike, acrossGlass(x - 8, x + 8, kGold, kGoldDark));
    outline(p, spike, kGoldDark, 1.2);
    const QRectF knob(x - 21, 166, 42, 40);
    const QPainterPath ball = ellipsePath(knob.center(), 21, 20);
    fill(p, ball, ballGlass(knob, kGold, kGoldDark));
    outline(p, ball, kGoldDark, 1.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kGoldDark, 170), 1.6));
    p.drawEllipse(QRectF(x - 21, 180, 42, 12));
    p.setPen(Qt::NoPen);
    glint(p, {x - 8, 177}, 10);
}

// Painted before the body and epaulettes, which cover the shoulder ends at y 322. The right arm
// stops at its cuff here, because its hand has to wait until the staff and tunic are finished.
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
        paintGloveHand(p, {kSx - 93, 458}, 17, 19);
        p.setPen(QPen(QColor(140, 150, 180), 1.4));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(kSx - 100 + i * 6, 466), QPointF(kSx - 99 + i * 6, 474));
        p.setPen(Qt::NoPen);
    }
    // Right arm bent at the elbow, out to the staff.
    {
        const QPointF shoulder(kSx + 84, 322), elbow(kSx + 104, 392), wrist(kSx + 130, 392);
        const QPainterPath upper = tube(shoulder, elbow, 40, 36);
        fill(p, upper, tubeGlass(shoulder, elbow, 44, kTunicBlue, QColor(10, 24, 90)));
        outline(p, upper, QColor(12, 30, 100), 1.4);
        const QPainterPath fore = tube(elbow, wrist, 35, 32);
        // The forearm lies level at y 392, so its roundness has to be shaded from top to bottom.
        // The gradient's 374 to 410 is centred on that line and matches the sleeve's thickness;
        // moving the elbow or wrist vertically means moving these two numbers as well.
        QLinearGradient g(0, 374, 0, 410);
        g.setColorAt(0, towardWhite(kTunicBlue, 0.3));
        g.setColorAt(0.45, kTunicBlue);
        g.setColorAt(1, QColor(10, 24, 90));
        fill(p, fore, g);
        outline(p, fore, QColor(12, 30, 100), 1.4);
        QPainterPath cuff;
        cuff.addRoundedRect(QRectF(kSx + 122, 374, 16, 36), 6, 6);
        fill(p, cuff, tubeGlass({kSx + 122, 392}, {kSx + 138, 392}, 36, kGold, kGoldDark));
        outline(p, cuff, kGoldDark, 1.2);
        fill(p, blade({kSx + 96, 380}, {kSx + 110, 377}, {kSx + 126, 378}, 3), QColor(255, 255, 255, 170));
    }
}

void paintSoldierBody(QPainter& p)
{
    // Red stand-up collar.
    QPainterPath collar;
    // Half of the collar is meant to vanish: it reaches down to y 300, while the tunic painted
    // over it begins at 290.
    collar.addRoundedRect(QRectF(kSx - 34, 280, 68, 20), 6, 6);
    fill(p, collar, acrossGlass(kSx - 34, kSx + 34, kTrouserRed));
    {
        QPainterPath trim(QPointF(kSx - 32, 282));
        trim.lineTo(kSx + 32, 282);
        outline(p, trim, kGold, 3);
    }

    const QPainterPath tunic = soldierTunic();
    fill(p, tunic, acrossGlass(kSx - 85, kSx + 85, kTunicBlue, QColor(10, 24, 90)));
    shadeDown(p, tunic, 300, 480, QColor(0, 0, 40, 0), QColor(0, 0, 40, 60));

    p.save();
    // The cross-belts run out to the shoulders and sides, and the clip cuts them to the cloth. It
    // is lifted before the plate, buttons, waist belt and hem trim, which are painted unclipped.
    p.setClipPath(tunic);
    // Gold piping down the front.
    {
        QPainterPath front(QPointF(kSx, 292));
        front.lineTo(kSx, 488);
        outline(p, front, kGoldDark, 5);
        outline(p, front, kGold, 3);
    }
    // White cross-belts, crossing on the chest.
    const QPointF ends[2][2] = {{{kSx + 64, 298}, {kSx - 70, 446}}, {{kSx - 64, 298}, {kSx + 70, 446}}};
    for (const auto& e : ends) {
        const QPainterPath belt = tube(e[0], e[1], 22, 22);
        fill(p, belt, tubeGlass(e[0], e[1], 22, kWhiteGlass, kWhiteDark));
        outline(p, belt, QColor(110, 120, 160), 1.4);
        // A tenth of the belt's length, used to lay the shine from 0.1 through 0.4 to 0.7 along it
        // whichever way it slants. For the first belt d is (-13.4, 14.8). The second belt is drawn
        // on top and interrupts the first one's shine where they cross.
        const QPointF d = (e[1] - e[0]) / 10;
        fill(p, blade(e[0] + d, e[0] + d * 4, e[0] + d * 7, 3), QColor(255, 255, 255, 220));
    }
    p.restore();
    // The belts' centre lines meet at about y 369, so a plate of radius 14 here covers the join.
    const QPointF cross(kSx, 372);
    const QRectF plate(cross.x() - 14, cross.y() - 14, 28, 28);
    fill(p, ellipsePath(cross, 14, 14), ballGlass(plate, kGold, kGoldDark));
    outline(p, ellipsePath(cross, 14, 14), kGoldDark, 1.4);
    fill(p, starPath(cross, 8, 3.5, 5), withAlpha(kGoldDark, 170));

    // The wide gap between 336 and 408 leaves room for the plate, and the lowest button ends at
    // 433.5, above the buckle's top edge at 437.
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
    // The hole is cut out of the path rather than painted, so the white belt beneath shows through
    // the buckle.
    fill(p, buckle.subtracted(hole), acrossGlass(kSx - 15, kSx + 15, kGold, kGoldDark));
    outline(p, buckle, kGoldDark, 1.2);

    // Gold trim round the hem.
    QPainterPath hem(QPointF(kSx - 76, 477));
    hem.quadTo(kSx, 487, kSx + 76, 477);
    outline(p, hem, kGoldDark, 6);
    outline(p, hem, kGold, 3.5);

    streak(p, {kSx - 62, 312}, {kSx - 64, 370}, {kSx - 58, 430}, 8);
    streak(p, {kSx + 62, 330}, {kSx + 64, 380}, {kSx + 60, 430}, 3, 120);
    paintGlitter(p, tunic, QColor(210, 225, 255), 60, 1.3, 23);
}

void paintEpaulettes(QPainter& p)
{
    for (int side : {-1, 1}) {
        const QPointF at(kSx + side * 80, 310);
        // Fringe first so the pad covers its roots.
        p.setPen(QPen(kGoldDark, 5, Qt::SolidLine, Qt::RoundCap));
        // Seven strands from 22 left of the centre to 21.8 right of it, leaning outward by side.
        // The gold pass below repeats the same x values with a thinner pen and stops one unit
        // shorter, leaving a dark rim down both edges and round the tip. Both loops must keep the
        // same spacing.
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

void paintSoldierLegs(QPainter& p)
{
    for (int side : {-1, 1}) {
        const double inner = kSx + side * 4, outer = kSx + side * 64;
        // On the left leg the outer edge has the smaller x, so the pair is sorted for the shading:
        // left gives 62 and 122, right gives 130 and 190.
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
        outline(p, seam, kGoldDark, 6);
        outline(p, seam, kGold, 3.5);
        // The shine stays left of the middle on both legs instead of mirroring, at x 80 and 151,
        // and is narrower on the right one, in keeping with light from the left.
        const double hx = side < 0 ? l + 0.3 * (r - l) : l + 0.35 * (r - l);
        streak(p, {hx, 482}, {hx - 1, 540}, {hx, 596}, side < 0 ? 6 : 3.5, side < 0 ? 210 : 150);
    }
    QPainterPath crotch(QPointF(kSx, 490));
    crotch.lineTo(kSx, 600);
    outline(p, crotch, QColor(110, 6, 16), 2);

    // A second loop, so both boots go over the finished trouser legs: the legs end at y 600 and
    // the boots begin at 588, hiding the cut ends.
    for (int side : {-1, 1}) {
        const double inner = kSx + side * 3, outer = kSx + side * 66;
        const double l = std::min(inner, outer), r = std::max(inner, outer);
        // Shaft, then a rounded toe turned a little outward.
        QPainterPath boot(QPointF(outer, 588));
        boot.lineTo(inner, 588);
        boot.lineTo(inner + side * 1, 650);
        boot.cubicTo(QPointF(inner + side * 2, 672), QPointF(inner + side * 6, 679), QPointF(inner + side * 20, 679));
        boot.lineTo(outer + side * 2, 679);
        boot.cubicTo(QPointF(outer + side * 14, 679), QPointF(outer + side * 12, 660), QPointF(outer + side * 2, 650));
        boot.closeSubpath();
        // The toe bulges about 10 past the shaft's outer edge, so the shading range is widened by
        // 10 at both ends to take it in.
        fill(p, boot, blackGlass(l - 10, r + 10));
        QPainterPath top;
        // With the 3 added on each side, the two boot tops span x 57 to 126 and 126 to 195,
        // meeting exactly on the body's middle line.
        top.addRoundedRect(QRectF(l - 3, 584, r - l + 6, 16), 5, 5);
        fill(p, top, blackGlass(l - 3, r + 3));
        outline(p, top, QColor(90, 92, 110), 1.2);
        const double hx = l + 0.24 * (r - l);
        streak(p, {hx, 604}, {hx - 1, 630}, {hx - 3, 668}, side < 0 ? 6 : 4, 220);
        fill(p, blade({l + 6, 590}, {l + 20, 588}, {r - 10, 590}, 2.4), QColor(255, 255, 255, 150));
    }
    glint(p, {kSx - 50, 612}, 9);
}

}  // namespace

// Strictly back to front, after frame has been given the drawing box: the tunic covers the tops of
// legs and arms, and the epaulettes cover the shoulder joints. The head follows the body so the
// chin strap lies over the collar, the shako then hides the top of the head, and the hanger comes
// last to sit on the crown.
void drawToySoldier(QPainter& p, QSizeF size)
{
    frame(p, size, {0, 0, kSoldierW, kSoldierH});
    paintStaff(p);
    paintSoldierLegs(p);
    paintSoldierArms(p);
    paintSoldierBody(p);
    paintEpaulettes(p);
    // The fist closes over the staff.
    paintGloveHand(p, {270, 392}, 18, 19);
    p.setPen(QPen(QColor(140, 150, 180), 1.4));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(262 + i * 7, 378), QPointF(262 + i * 7, 386));
    p.setPen(Qt::NoPen);
    paintSoldierFace(p);
    paintShako(p);
    paintSoldierHanger(p);
}

}  // namespace assets::art
