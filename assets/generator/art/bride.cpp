// The bride: a veil with a lace edge, a satin gown and a bouquet of roses.

#include "art.h"

#include "figure_kit.h"
#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

namespace assets::art {

namespace {

constexpr double kBrideW = 240, kBrideH = 540;
// Half of kBrideW: the vertical centre line. Shapes are written as offsets from it, so a new width
// needs a new value here too.
constexpr double kBx = 120;

const QColor kHairBrown(122, 74, 40);
const QColor kHairDark(52, 28, 14);

// Closed outline from the left waist to the hem and up the mirrored right side. The hem's control
// point is at y 548, but a quadratic goes halfway to it, so the lowest point is y 541.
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

// One closed path: down the left side, across the scallops, up the right side. The body and head
// lie over it, so it is painted before them.
void paintVeil(QPainter& p)
{
    QPainterPath veil(QPointF(kBx - 22, 30));
    veil.cubicTo(QPointF(kBx - 66, 44), QPointF(kBx - 80, 200), QPointF(kBx - 106, 366));
    // Scalloped lace edge along the bottom.
    const int scallops = 9;
    for (int i = 0; i < scallops; ++i) {
        // Nine equal steps split the 212 units between the two sides, so the last scallop ends
        // where the right side starts. The sine lets the hem sag from y 366 at the ends to about
        // 378 near the middle.
        const double x0 = kBx - 106 + 212.0 * i / scallops, x1 = kBx - 106 + 212.0 * (i + 1) / scallops;
        const double y0 = 366 + 12 * std::sin(kPi * i / scallops);
        const double y1 = 366 + 12 * std::sin(kPi * (i + 1) / scallops);
        veil.quadTo((x0 + x1) / 2, (y0 + y1) / 2 + 12, x1, y1);
    }
    veil.cubicTo(QPointF(kBx + 80, 200), QPointF(kBx + 66, 44), QPointF(kBx + 22, 30));
    veil.closeSubpath();
    fill(p, veil, acrossGlass(kBx - 106, kBx + 106, QColor(232, 238, 250), QColor(150, 164, 200)));
    p.save();
    p.setClipPath(veil);
    // Soft gathered folds falling from the crown.
    for (int i = -3; i <= 3; ++i) {
        // Seven folds start 5 apart and end 31 apart. In C++ -3 % 2 is -1, so the colour test
        // compares with 0, which keeps light and dark folds the same on both sides.
        QPainterPath fold(QPointF(kBx + i * 5, 40));
        fold.quadTo(kBx + i * 20, 200, kBx + i * 31, 380);
        outline(p, fold, i % 2 == 0 ? QColor(255, 255, 255, 150) : QColor(120, 136, 180, 110), 3);
    }
    p.restore();
    QPainterPath edge;
    for (int i = 0; i < scallops; ++i) {
        // i + 0.5 puts a dot at the middle of each scallop, about 5 above its lowest point. The
        // count and the sag must match the loop that built the hem.
        const double x = kBx - 106 + 212.0 * (i + 0.5) / scallops;
        const double y = 366 + 12 * std::sin(kPi * (i + 0.5) / scallops) + 1;
        edge.addEllipse(QPointF(x, y), 2.2, 2.2);
    }
    fill(p, edge, QColor(255, 255, 255, 200));
    outline(p, veil, QColor(140, 152, 190), 1.3);
    paintGlitter(p, veil, QColor(255, 255, 255), 60, 1.3, 41);
}

// Built from back to front: bun, back hair, face, fringe, tiara, features. The hair and face
// ellipses share a box with their ballGlass gradient, so resize the two together.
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
    outline(p, blade({kBx - 22, 48}, {kBx - 6, 38}, {kBx + 14, 40}, 3), QColor(255, 230, 200, 160), 1);

    // Pearl tiara where the veil is pinned.
    QPainterPath tiara;
    // Qt counts angles anticlockwise from three o'clock, so 20 plus a sweep of 140 ends at 160,
    // level with the start. Without arcMoveTo, arcTo would add a line from the origin.
    tiara.arcMoveTo(QRectF(kBx - 34, 26, 68, 40), 20);
    tiara.arcTo(QRectF(kBx - 34, 26, 68, 40), 20, 140);
    outline(p, tiara, QColor(150, 152, 170), 5);
    outline(p, tiara, QColor(232, 234, 244), 3);
    for (int i = 0; i <= 6; ++i) {
        // The arc runs from right to left. Steps of 1/6 give seven pearls with one at either end,
        // and the glint at 0.3 falls right of the middle.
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
        outline(p, lash, QColor(40, 24, 20), 1.4);
        QPainterPath brow(QPointF(kBx + side * 5, 74));
        brow.quadTo(kBx + side * 12, 68, kBx + side * 19, 73);
        outline(p, brow, kHairBrown.darker(130), 1.8);
    }
    QPainterPath lips(QPointF(kBx - 8, 102));
    lips.quadTo(kBx, 103, kBx + 8, 102);
    // The lower edge returns to the start with a deeper control point. At the middle the lips run
    // from y 102.5 to y 107.
    lips.quadTo(kBx, 112, kBx - 8, 102);
    lips.closeSubpath();
    fill(p, lips, QColor(206, 50, 72));
    paintHighlight(p, QRectF(kBx - 22, 56, 20, 16), 0.65);
    fill(p, ellipsePath({kBx - 31, 40}, 2, 2), QColor(255, 255, 255));
}

// The layers depend on their order: the arms go under the skirt and bodice, the bodice covers the
// skirt's waist, the sash hides that join and the sleeves cover the tops of the arms.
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
        const double t = (i - 4) / 4.0;
        const QPointF at(kBx + t * 15, 140 + 6 * (1 - t * t));
        fill(p, ellipsePath(at, 2.2, 2.2), QColor(250, 250, 255));
    }

    // Arms come down, the forearms turned in to hold the bouquet at the waist.
    for (int side : {-1, 1}) {
        const QPointF shoulder(kBx + side * 48, 158), elbow(kBx + side * 56, 216), hand(kBx + side * 20, 250);
        // united merges upper arm and forearm into one shape; stroking the two tubes apart would
        // draw a line across the elbow.
        const QPainterPath arm = tube(shoulder, elbow, 20, 16).united(tube(elbow, hand, 16, 14));
        fill(p, arm, tubeGlass(shoulder, elbow, 22, kSkin, kSkinDark));
        outline(p, arm, withAlpha(kSkinDark, 160), 1.2);
    }

    const QPainterPath skirt = brideSkirt();
    fill(p, skirt, acrossGlass(kBx - 118, kBx + 118, kWhiteGlass, kWhiteDark));
    p.save();
    // Folds, lace and ruffle run past the skirt, for example to y 545 where the hem ends at 541,
    // and this clip trims them. The outline waits until after restore, or its outer half would be
    // cut off.
    p.setClipPath(skirt);
    // Soft satin folds falling from the waist, deepening toward the hem.
    const double folds[] = {-0.78, -0.46, -0.12, 0.2, 0.5, 0.8};
    for (double f : folds) {
        // f is the place across the skirt, negative to the left of kBx. A fold fans out from waist
        // to hem: 0.5 goes from x 132 to x 176, with w = 12.5.
        const double top = kBx + f * 24, bottom = kBx + f * 112;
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
        // The light strip keeps to the left of the dark one, with a gap of 0.3 * w at the hem. For
        // f = 0.5 it ends between x 149.75 and 159.75.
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
        const double y = 474 + 12 * (1 - std::pow((x + 8 - kBx) / 118, 2));
        QPainterPath arch(QPointF(x, y + 8));
        arch.quadTo(x + 8.5, y - 8, x + 17, y + 8);
        outline(p, arch, QColor(150, 162, 204, 200), 2);
        fill(p, ellipsePath({x + 8.5, y + 3}, 2.2, 2.2), QColor(255, 255, 255, 230));
    }
    // Ruffled hem.
    QPainterPath ruffle(QPointF(kBx - 124, 496));
    ruffle.quadTo(kBx, 512, kBx + 124, 496);
    ruffle.lineTo(kBx + 124, 560);
    ruffle.lineTo(kBx - 124, 560);
    ruffle.closeSubpath();
    fill(p, ruffle, QColor(200, 208, 232, 120));
    for (int i = 0; i < 12; ++i) {
        const double x = kBx - 115 + i * 21;
        QPainterPath puff(QPointF(x, 500 + 10 * (1 - std::pow((x - kBx) / 120, 2))));
        puff.lineTo(x + 2, 545);
        outline(p, puff, QColor(130, 142, 186, 130), 3);
    }
    QPainterPath seam(QPointF(kBx - 124, 496));
    seam.quadTo(kBx, 512, kBx + 124, 496);
    outline(p, seam, QColor(255, 255, 255, 220), 3);
    shadeDown(p, skirt, 380, 545, QColor(60, 70, 120, 0), QColor(60, 70, 120, 60));
    p.restore();
    outline(p, skirt, QColor(120, 132, 176), 1.4);

    // Fitted bodice with a sweetheart neckline and a satin sash.
    QPainterPath bodice(QPointF(kBx - 44, 158));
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
    for (int i = 0; i < 26; ++i) {
        const QPointF at(rng.uniform(kBx - 36, kBx + 36), rng.uniform(172, 228));
        // The box the points come from is wider than the waist, so those outside the bodice are
        // dropped and 26 is the upper limit.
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

// Built round one centre at y 250, the height of the hands, so painted after the body it covers
// them. Move c and the hand points together.
void paintBouquet(QPainter& p)
{
    const QPointF c(kBx, 250);
    // Ribbon ends trailing under the flowers.
    for (int side : {-1, 1}) {
        QPainterPath ribbon(c);
        ribbon.cubicTo(c + QPointF(side * 14, 30), c + QPointF(side * -4, 52), c + QPointF(side * 12, 84));
        outline(p, ribbon, QColor(140, 100, 120), 8);
        outline(p, ribbon, QColor(240, 210, 222), 5);
    }
    // Leaves fanning out behind the roses.
    const QColor leaf(60, 168, 72);
    for (int i = 0; i < 11; ++i) {
        // Eleven equal steps of about 33 degrees. The middle point is turned a further 0.18
        // radians, which bends the leaf, and the vein uses the same point to follow the bend.
        const double a = 2 * kPi * i / 11 + 0.3;
        const QPointF tip = c + QPointF(std::cos(a) * 56, std::sin(a) * 46);
        const QPointF mid = c + QPointF(std::cos(a + 0.18) * 36, std::sin(a + 0.18) * 30);
        const QPainterPath l = blade(c, mid, tip, 22);
        fill(p, l, tubeGlass(c, tip, 14, leaf, QColor(10, 50, 20)));
        QPainterPath vein(c);
        vein.quadTo(mid, tip);
        outline(p, vein, QColor(20, 80, 30, 160), 1);
    }
    // Later roses lie over earlier ones. colours is matched by index and the loop counts to 7, so
    // a new rose needs a colour and a new count.
    const QPointF roses[] = {{-20, -14}, {4, -20}, {24, -6}, {-24, 8}, {-2, 4}, {20, 16}, {-8, 24}};
    const QColor colours[] = {QColor(232, 44, 70), QColor(250, 140, 170), QColor(226, 36, 60), QColor(252, 160, 186),
                              QColor(238, 56, 84),  QColor(250, 130, 160), QColor(230, 40, 66)};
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

}  // namespace

// frame comes first because the painters work in the kBrideW by kBrideH box. The bouquet must
// follow the body, and the head comes last so the chin at y 118 hides the neck's top at y 108.
void drawBride(QPainter& p, QSizeF size)
{
    frame(p, size, {0, 0, kBrideW, kBrideH});
    paintVeil(p);
    paintBrideBody(p);
    paintBouquet(p);
    paintBrideHead(p);
}

}  // namespace assets::art
