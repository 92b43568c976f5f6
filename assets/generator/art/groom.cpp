// The groom: a top hat, a morning coat with a rose in the buttonhole, striped trousers.

#include "art.h"

#include "figure_kit.h"
#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>

namespace assets::art {

namespace {

// Paints a man facing the viewer in a fixed space 192 units wide and 557 high, with y growing
// downward. drawGroom hands that space to frame, then lays down the body, the head and the hat.
// The hat has to come last, because its brim covers the top of the face and hair. Paired parts
// come from loops over side = -1 and 1 that mirror offsets about one centre line, while the
// stronger streaks stay on the left to suggest a single light.
constexpr double kGroomW = 192, kGroomH = 557;
// Half of kGroomW. Mirrored points are written kGx + side * d, so d = 44 gives x = 52 on the left
// and 140 on the right.
constexpr double kGx = 96;

const QColor kSuitGrey(142, 148, 160);
const QColor kSuitDark(48, 52, 64);

void paintTopHat(QPainter& p)
{
    QPainterPath crown(QPointF(kGx - 40, 8));
    crown.quadTo(kGx, 0, kGx + 40, 8);
    crown.cubicTo(QPointF(kGx + 36, 30), QPointF(kGx + 35, 60), QPointF(kGx + 38, 82));
    crown.lineTo(kGx - 38, 82);
    crown.cubicTo(QPointF(kGx - 35, 60), QPointF(kGx - 36, 30), QPointF(kGx - 40, 8));
    crown.closeSubpath();
    fill(p, crown, blackGlass(kGx - 40, kGx + 40));
    // The ellipse is centred at y = 8, where the crown's sides begin, and its radius of 40 meets
    // both corners, so it reads as a lid seen from slightly above.
    const QRectF top(kGx - 40, 1, 80, 14);
    fill(p, ellipsePath(top.center(), 40, 7), acrossGlass(top.left(), top.right(), QColor(60, 62, 78), kBlackDark));
    outline(p, ellipsePath(top.center(), 40, 7), QColor(90, 92, 110), 1.2);

    // Satin band.
    QPainterPath band(QPointF(kGx - 36, 58));
    band.quadTo(kGx, 64, kGx + 36, 58);
    band.lineTo(kGx + 38, 78);
    band.quadTo(kGx, 84, kGx - 38, 78);
    band.closeSubpath();
    QLinearGradient bg(kGx - 38, 0, kGx + 38, 0);
    bg.setColorAt(0, QColor(30, 8, 14));
    bg.setColorAt(0.25, QColor(150, 40, 56));
    bg.setColorAt(0.5, QColor(96, 14, 28));
    bg.setColorAt(1, QColor(30, 6, 12));
    fill(p, band, bg);

    // Brim, curled up at the sides.
    QPainterPath brim(QPointF(kGx - 62, 72));
    // The upper and lower curves share their end points at y = 72, so the brim tapers to nothing
    // at the sides and is 12 units deep in the middle, from 86 to 98.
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
    for (int side : {-1, 1}) {
        // Ears come before the face, whose edge runs near their centres and hides the inner
        // halves.
        const QPointF ear(kGx + side * 29, 124);
        fill(p, ellipsePath(ear, 6, 10), ballGlass(QRectF(ear.x() - 6, ear.y() - 10, 12, 20), kSkin, kSkinDark));
    }
    const QRectF faceBox(kGx - 29, 84, 58, 76);
    fill(p, ellipsePath(faceBox.center(), 29, 38), ballGlass(faceBox, kSkin, kSkinDark));
    // Hair showing under the brim, with sideburns.
    for (int side : {-1, 1}) {
        QPainterPath hair(QPointF(kGx + side * 31, 92));
        // The upper ends, at y = 92 and 96, vanish once paintTopHat lays the brim over them: its
        // lower edge passes at about 93 and 97 there.
        hair.quadTo(kGx + side * 31, 116, kGx + side * 27, 130);
        hair.quadTo(kGx + side * 22, 112, kGx + side * 12, 96);
        hair.closeSubpath();
        fill(p, hair, QColor(70, 42, 24));
    }
    for (int side : {-1, 1}) {
        paintCheek(p, {kGx + side * 17, 136}, 9);
        QPainterPath brow(QPointF(kGx + side * 17, 108));
        brow.quadTo(kGx + side * 11, 104, kGx + side * 5, 108);
        outline(p, brow, QColor(70, 42, 24), 2.6);
        paintEye(p, {kGx + side * 11, 118}, 3.8, 5);
    }
    const QRectF nose(kGx - 4.5, 122, 9, 12);
    fill(p, ellipsePath(nose.center(), 4.5, 6), ballGlass(nose, QColor(240, 180, 156), kSkinDark));
    QPainterPath smile(QPointF(kGx - 9, 142));
    // A quadratic curve goes only halfway to its control point, so the mouth dips to y = 146, not
    // 150.
    smile.quadTo(kGx, 150, kGx + 9, 142);
    outline(p, smile, QColor(170, 50, 50), 2.6);
    paintHighlight(p, QRectF(kGx - 22, 98, 18, 14), 0.65);
}

void paintGroomBody(QPainter& p)
{
    // Trousers: grey with fine darker stripes.
    for (int side : {-1, 1}) {
        const double inner = kGx + side * 2, outer = kGx + side * 44;
        // On the left leg inner is 94 and outer 52, so the two have to be sorted. The stripe loop
        // runs from l up to r and would draw nothing if they were swapped.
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
        // Stripes start 4 units in from the left edge and repeat every 6: 56, 62 and so on to 92
        // on the left leg. Each leans 1.5 outward by the hem, and the clip trims what falls
        // outside the tapering leg. The restore below drops both the clip and the stripe pen.
        for (double x = l + 4; x < r; x += 6)
            p.drawLine(QPointF(x, 320), QPointF(x + side * 1.5, 530));
        p.restore();
        outline(p, leg, QColor(40, 42, 54), 1.2);
        // Measured from l on both legs, so the highlight sits 30% in from the left edge of each,
        // at x = 64.6 and 110.6.
        const double hx = l + 0.3 * (r - l);
        streak(p, {hx, 400}, {hx, 460}, {hx, 526}, side < 0 ? 4.5 : 3, side < 0 ? 200 : 130);
    }
    // Black shoes.
    for (int side : {-1, 1}) {
        const double inner = kGx + side * 2, outer = kGx + side * 46;
        const double l = std::min(inner, outer), r = std::max(inner, outer);
        // The shoe starts at y = 524, over the last 6 units of the leg, and its sole lies at 557,
        // the full kGroomH.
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
    // The front edges climb from the tails at y = 402 to meet at the waist, y = 324. The trousers
    // start at 320, so their top edge stays hidden under the coat.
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
        fill(p, sleeve, tubeGlass(shoulder, wrist, 32, kSuitGrey, kSuitDark));
        outline(p, sleeve, QColor(50, 54, 66), 1.3);
        // Cuff and hand are both placed from wrist, so moving it carries them along. The cuff runs
        // from 4 to 12 below it, and the hand, centred 26 below with a radius of 14, begins where
        // the cuff ends.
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
    fill(p, vee, acrossGlass(kGx - 22, kGx + 22, kWhiteGlass, kWhiteDark));
    // The upper corners lie 16 from the centre, a little outside the white V, which is about 14.6
    // from centre to edge at that height. The lapels painted next reach in to about 15.2 and cover
    // them.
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
        fill(p, lapel, acrossGlass(std::min(kGx + side * 2, kGx + side * 36), std::max(kGx + side * 2, kGx + side * 36),
                                   QColor(108, 112, 126), QColor(30, 32, 42)));
        outline(p, lapel, QColor(36, 38, 50), 1.2);
    }
    // Centred at y = 322, between the lapel tips at 318 and the coat's front point at 324, so it
    // hides where they meet.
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
        // Both loops take their shading from the same box, 48 units wide, so the bow is lit as one
        // rounded shape and not as two.
        fill(p, bow, ballGlass(QRectF(kGx - 24, 158, 48, 28), bowRed, QColor(90, 0, 10)));
        outline(p, bow, QColor(100, 0, 12), 1.2);
    }
    // The knot is centred on (96, 172), the point from which both loops start, and has to follow
    // them to hide it.
    const QRectF knot(kGx - 6, 165, 12, 14);
    QPainterPath k;
    k.addRoundedRect(knot, 4, 4);
    fill(p, k, ballGlass(knot, bowRed, QColor(100, 0, 12)));
    outline(p, k, QColor(100, 0, 12), 1.2);
    fill(p, blade({kGx - 20, 166}, {kGx - 13, 163}, {kGx - 7, 167}, 2.5), QColor(255, 255, 255, 220));

    // White rose in the buttonhole.
    const QPointF flower(kGx + 30, 214);
    // The leaf goes first so that the rose lies over its near end. Both are placed from flower,
    // which sits on the lower edge of the right lapel's notch.
    fill(p, blade(flower, flower + QPointF(10, 4), flower + QPointF(14, 14), 7), QColor(46, 140, 62));
    paintRose(p, flower, 8, QColor(248, 248, 255));

    streak(p, {kGx - 50, 210}, {kGx - 50, 270}, {kGx - 44, 320}, 7);
    streak(p, {kGx + 52, 220}, {kGx + 52, 270}, {kGx + 46, 314}, 2.8, 120);
    paintGlitter(p, coat, QColor(220, 228, 255), 50, 1.2, 61);
    glint(p, {kGx - 48, 214}, 10);
}

}  // namespace

void drawGroom(QPainter& p, QSizeF size)
{
    frame(p, size, {0, 0, kGroomW, kGroomH});
    paintGroomBody(p);
    paintGroomHead(p);
    paintTopHat(p);
}

}  // namespace assets::art
