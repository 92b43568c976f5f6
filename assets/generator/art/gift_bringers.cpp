// The three glass gift-bringers: in a red hood, carrying a fir, and with a sack of gold.

#include "art.h"

#include "gift_bringer_figure.h"
#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace assets::art {

namespace {

// A fir of stacked, drooping glass tiers; `frost` whitens the tips with snow.
void paintFir(QPainter& p, QPointF top, double height, double width, const QColor& green, double frost,
              std::uint32_t seed)
{
    const int tiers = 4;
    // The trunk takes 15% of the height and the crown the rest, so a height of 262 gives 39.3 and
    // 222.7. The trunk starts 6 units above the crown's base, and the tiers, painted later, hide
    // the join.
    const double trunkH = height * 0.15;
    const double crownH = height - trunkH;
    // Trunk.
    QRectF trunk(top.x() - width * 0.07, top.y() + crownH - 6, width * 0.14, trunkH + 6);
    QPainterPath trunkPath;
    trunkPath.addRect(trunk);
    fill(p, trunkPath, roundGlass(trunk.left(), trunk.right(), QColor(130, 82, 46)));

    // Tiers run from the top down, each painted over the one before. A tier starts above the
    // bottom of its predecessor, which leaves no gaps: with crownH 100 the spans are 0 to 30, 18
    // to 53.3, 40 to 76.6 and 62 to 99.9. The half-width grows from 56.5% to 100% of width / 2.
    for (int t = 0; t < tiers; ++t) {
        const double y0 = top.y() + crownH * (t == 0 ? 0.0 : 0.18 + 0.22 * (t - 1));
        const double y1 = top.y() + crownH * (0.3 + 0.233 * t);
        const double half = width / 2 * (0.42 + 0.58 * (t + 1) / tiers);
        const double cx = top.x();
        QPainterPath tier(QPointF(cx, y0));
        tier.cubicTo(QPointF(cx + half * 0.25, y0 + (y1 - y0) * 0.35), QPointF(cx + half * 0.8, y1 - (y1 - y0) * 0.2),
                     QPointF(cx + half, y1));
        // Lower edge: a row of drooping branch tips, the middle ones nearer the eye.
        const int tips = 4 + t;
        // A parabola that is zero at both ends (u = -1 and 1) and drops by 10% of the tier's
        // height in the middle, since y grows downward.
        const auto edgeY = [&](double x) {
            const double u = (x - cx) / half;
            return y1 + (y1 - y0) * 0.1 * (1 - u * u);
        };
        QPointF last(cx + half, y1);
        for (int k = 1; k <= tips; ++k) {
            const double xt = cx + half - 2 * half * k / tips;
            const double xn = (last.x() + xt) / 2;
            const QPointF notch(xn, edgeY(xn) - (y1 - y0) * 0.17);
            // The last tip takes y1 itself, so the closing curve starts level with the right-hand
            // corner whatever rounding edgeY brings.
            const QPointF tip(xt, k == tips ? y1 : edgeY(xt));
            tier.quadTo((last + notch) / 2 + QPointF(0, 3), notch);
            tier.quadTo((notch + tip) / 2 + QPointF(0, 3), tip);
            last = tip;
        }
        tier.cubicTo(QPointF(cx - half * 0.8, y1 - (y1 - y0) * 0.2), QPointF(cx - half * 0.25, y0 + (y1 - y0) * 0.35),
                     QPointF(cx, y0));
        tier.closeSubpath();
        fill(p, tier, roundGlass(cx - half, cx + half, green));
        p.save();
        // The clip holds for the shadow, needles, snow and streak, so plain rectangles and lines
        // end at the tier's edge. It is dropped before the outline, which would otherwise lose
        // whatever falls outside the tier.
        p.setClipPath(tier);
        // Shadow under the tier above.
        if (t > 0) {
            QLinearGradient sh(0, y0, 0, y0 + (y1 - y0) * 0.5);
            sh.setColorAt(0, withAlpha(shade(green, 0.3), 170));
            sh.setColorAt(1, withAlpha(shade(green, 0.3), 0));
            p.setBrush(sh);
            p.drawRect(QRectF(cx - half, y0, 2 * half, y1 - y0));
        }
        // Needle strokes.
        Rng rng(seed + t);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 30; ++i) {
            const double u = rng.uniform(-1, 1);
            // One u places both ends, narrowly at the top and widely at the bottom, so the strokes
            // fan out: u = 0.5 runs from 0.15 to 0.475 of half.
            const QPointF a(cx + u * half * 0.3, y0 + (y1 - y0) * rng.uniform(0.2, 0.5));
            const QPointF b(cx + u * half * 0.95, y1 + rng.uniform(-4, 2));
            p.setPen(QPen(i % 2 ? withAlpha(shade(green, 0.45), 120) : withAlpha(towardWhite(green, 0.5), 110), 1.2));
            p.drawLine(a, b);
        }
        p.setPen(Qt::NoPen);
        // Snow on the branch ends.
        if (frost > 0) {
            QLinearGradient snow(0, y1 - (y1 - y0) * 0.45, 0, y1 + 4);
            snow.setColorAt(0, QColor(255, 255, 255, 0));
            // Alpha follows frost: 0.15 gives 34 and 0.85 gives 195. A frost above about 1.11
            // would leave QColor's range of 0 to 255.
            snow.setColorAt(1, QColor(255, 255, 255, int(230 * frost)));
            p.setBrush(snow);
            // The extra 10 units reach the middle tips hanging below y1. Past y1 + 4 the gradient
            // keeps its last, whitest colour.
            p.drawRect(QRectF(cx - half, y0, 2 * half, y1 - y0 + 10));
        }
        streak(p, blade(QPointF(cx - half * 0.1, y0 + 4), QPointF(cx - half * 0.45, (y0 + y1) / 2), QPointF(cx - half * 0.7, y1 - 3),
                        4),
               QPointF(cx, y0), QPointF(cx - half * 0.7, y1), 180);
        p.restore();
        outline(p, tier, shade(green, 0.35), 1.1);
        paintGlitter(p, tier, QColor(255, 255, 255), int(14 + 30 * frost), 1.1, seed + 10 + t);
        if (frost > 0)
            paintGlitter(p, tier, QColor(220, 240, 255), int(40 * frost), 1.5, seed + 20 + t);
    }
    // A little gold star at the tip.
    const QPainterPath tipStar = starPath(top + QPointF(0, 2), width * 0.11, width * 0.05);
    fill(p, tipStar, QColor(246, 206, 90));
    outline(p, tipStar, QColor(150, 104, 30), 1.0);
}

const QColor kGold(238, 184, 50);

// A full sack of gold glass hanging from its tied neck at `tie`.
void paintSackBody(QPainter& p, QPointF tie, double width, double height, std::uint32_t seed)
{
    const double cx = tie.x(), top = tie.y();
    // Sack coordinates: u counts widths from the centre line, v counts heights down from the tie.
    // The bag bulges to about u = 0.56 on either side, so a width of 100 paints a sack some 112
    // across.
    const auto at = [&](double u, double v) { return QPointF(cx + u * width, top + v * height); };
    QPainterPath bag(at(-0.1, 0));
    bag.cubicTo(at(-0.25, 0.12), at(-0.58, 0.3), at(-0.56, 0.62));
    bag.cubicTo(at(-0.55, 0.9), at(-0.3, 1.0), at(0.02, 1.0));
    bag.cubicTo(at(0.34, 1.0), at(0.58, 0.88), at(0.56, 0.6));
    bag.cubicTo(at(0.55, 0.3), at(0.25, 0.12), at(0.1, 0));
    bag.closeSubpath();
    fill(p, bag, roundGlass(cx - width * 0.56, cx + width * 0.56, kGold));
    p.save();
    p.setClipPath(bag);
    // Gathers running up into the tie.
    p.setBrush(Qt::NoBrush);
    // Each fold starts near the centre and spreads as it falls: u = -0.34 begins at -0.068 and
    // ends at -0.357. The pale copy 4 units to the left lights its edge.
    for (double u : {-0.34, -0.1, 0.14, 0.36}) {
        QPainterPath crease(at(u * 0.2, 0.04));
        crease.cubicTo(at(u * 0.7, 0.25), at(u * 1.1, 0.45), at(u * 1.05, 0.7));
        p.setPen(QPen(withAlpha(shade(kGold, 0.35), 130), 4.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(crease);
        p.setPen(QPen(QColor(255, 248, 210, 150), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(crease.translated(-4, 0));
    }
    // Without this the rectangle below would be stroked with the last crease pen.
    p.setPen(Qt::NoPen);
    QLinearGradient under(0, top + height * 0.6, 0, top + height);
    under.setColorAt(0, withAlpha(shade(kGold, 0.3), 0));
    under.setColorAt(1, withAlpha(shade(kGold, 0.3), 150));
    p.setBrush(under);
    p.drawRect(bag.boundingRect());
    streak(p, blade(at(-0.3, 0.3), at(-0.5, 0.55), at(-0.3, 0.86), 8), at(-0.3, 0.3), at(-0.3, 0.86));
    paintHighlight(p, QRectF(at(-0.36, 0.36), at(-0.08, 0.6)), 0.7);
    p.restore();
    outline(p, bag, shade(kGold, 0.35), 1.5);
    paintGlitter(p, bag, QColor(255, 250, 215), 70, 1.2, seed);
    glint(p, at(-0.24, 0.46), 9);
}

// The gathered mouth of the sack above the fist and its red cord.
void paintSackTop(QPainter& p, QPointF tie, double width, double height)
{
    const double cx = tie.x(), top = tie.y();
    // The same mapping as in paintSackBody, so both need the same tie, width and height to line
    // up. Negative v lies above the tie. The ruffle starts at v = -0.1, which at height 118 leaves
    // 11.8 units of neck for the fist to cover.
    const auto at = [&](double u, double v) { return QPointF(cx + u * width, top + v * height); };
    QPainterPath ruffle(at(-0.08, -0.1));
    ruffle.cubicTo(at(-0.16, -0.16), at(-0.3, -0.22), at(-0.26, -0.28));
    ruffle.quadTo(at(-0.12, -0.2), at(-0.02, -0.3));
    ruffle.quadTo(at(0.08, -0.2), at(0.24, -0.27));
    ruffle.cubicTo(at(0.3, -0.2), at(0.16, -0.15), at(0.08, -0.1));
    ruffle.closeSubpath();
    fill(p, ruffle, roundGlass(cx - width * 0.3, cx + width * 0.3, kGold));
    outline(p, ruffle, shade(kGold, 0.35), 1.3);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(at(-0.12, -0.2), 2.5, 4);
    // Cord ends hanging from the knot.
    p.setBrush(Qt::NoBrush);
    for (double side : {-1.0, 1.0}) {
        QPainterPath end(at(side * 0.05, -0.1));
        end.quadTo(at(side * 0.2, -0.12), at(side * 0.22, -0.03));
        p.setPen(QPen(QColor(90, 16, 20), 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(end);
        p.setPen(QPen(QColor(214, 50, 50), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(end);
    }
    p.setPen(Qt::NoPen);
}

}  // namespace

void drawGiftBringerRedHood(QPainter& p, QSizeF size)
{
    frame(p, size, {0, 0, kFrameWidth, kFrameHeight});
    const Look look{QColor(200, 34, 40), QColor(40, 110, 60), false, QColor(255, 220, 210), QColor(200, 34, 40),
                    QColor(255, 206, 90), 101};
    paintRobe(p, look, 95);
    const Arm right{{kMid + 46, 222}, {kMid + 74, 300}, {kMid + 22, 330}, 38};
    const Arm left{{kMid - 46, 222}, {kMid - 74, 300}, {kMid - 22, 330}, 38};
    paintSleeve(p, left, look);
    paintSleeve(p, right, look);
    paintHand(p, left, look, 0);
    paintHand(p, right, look, 0);
    paintHeadAndBeard(p, look);
    paintHanger(p);
}

void drawGiftBringerWithFir(QPainter& p, QSizeF size)
{
    // The fir is centred on x = 200 and 110 wide, so it reaches 255, just inside the right edge at
    // 256.
    frame(p, size, {0, 0, 256, kFrameHeight});
    const Look look{QColor(196, 204, 220), QColor(196, 40, 44), false, QColor(255, 255, 255), QColor(226, 186, 86),
                    QColor(255, 212, 110), 202};
    paintRobe(p, look, 95);
    const Arm left{{kMid - 46, 222}, {kMid - 78, 300}, {kMid - 40, 336}, 38};
    const Arm right{{kMid + 46, 222}, {kMid + 70, 320}, {kMid + 90, 342}, 38};
    paintSleeve(p, left, look);
    paintHand(p, left, look, 0);
    paintSleeve(p, right, look);
    // Painting the fir between the sleeve and its hand puts the fist round the trunk, which spans
    // about y 320.7 to 366 while the arm ends at 342.
    paintFir(p, QPointF(200, 104), 262, 110, QColor(40, 140, 64), 0.15, 303);
    paintHand(p, right, look, -70);
    paintHeadAndBeard(p, look);
    paintHanger(p);
}

void drawGiftBringerWithSack(QPainter& p, QSizeF size)
{
    // The left edge at -28 makes room for the fir at x = 12, whose width of 76 reaches -26.
    frame(p, size, {-28, 0, 268, kFrameHeight});
    const Look look{QColor(196, 30, 38), QColor(40, 110, 60), true, QColor(255, 220, 220), QColor(), QColor(), 404};
    paintRobe(p, look, 95);
    const Arm left{{kMid - 46, 222}, {kMid - 74, 290}, {kMid - 80, 330}, 38};
    const Arm right{{kMid + 46, 222}, {kMid + 76, 300}, {kMid + 88, 338}, 38};
    paintSleeve(p, left, look);
    paintFir(p, QPointF(12, 166), 186, 76, QColor(110, 165, 140), 0.85, 505);
    paintHand(p, left, look, 70);
    paintSleeve(p, right, look);
    const QPointF tie(kMid + 95, 354);
    // The grip depends on this order: the sack body, the fist over its neck, then the gathered
    // mouth and cord over the fist.
    paintSackBody(p, tie, 100, 118, 606);
    paintHand(p, right, look, -60);
    paintSackTop(p, tie, 100, 118);
    paintHeadAndBeard(p, look);
    paintHanger(p);
}

}  // namespace assets::art
