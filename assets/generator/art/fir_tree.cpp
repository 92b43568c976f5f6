// The little fir tree: drooping tiers of needles hung with baubles, canes and bows.

#include "art.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace assets::art {

namespace {

// Paints a small fir in a 196 by 305 space, symmetrical about x = 98. drawFirTree works from the
// lowest tier up: each tier is filled and covered in needles, then shaded by the one above, which
// is painted next and hides much of that shadow. Trimmings, sparkles and the crowning bow go on
// last. tierShape is run again for the shadows and for the sparkle clip, so all its callers must
// agree on the seeds, 40 plus the tier index, or the outlines stop matching.
constexpr double kTreeW = 196, kTreeH = 305, kTreeMid = 98;

// top and bottom are heights on the page with y growing downward, and half is half the width of
// the rim. The widest tier, at 98, spans the full 196.
struct Tier {
    double top, bottom, half;
};

// Upper tiers first; each hangs over the one beneath.
const Tier kTiers[] = {
    {22, 86, 38}, {52, 136, 56}, {92, 188, 72}, {138, 240, 86}, {184, 290, 98},
};

// The silhouette of one tier: a cone whose lower rim is a row of drooping branch tips.
QPainterPath tierShape(const Tier& t, std::vector<QPointF>& tips, std::uint32_t seed)
{
    // A generator made afresh from the seed makes the outline repeatable, which the callers depend
    // on when they rebuild it.
    Rng rng(seed);
    // Wider tiers get more branches, but never fewer than four steps: halves of 38, 56 and 98 give
    // 4, 5 and 8, and tips ends up with one more entry than that.
    const int n = std::max(4, int(t.half / 11));
    QPainterPath path;
    path.moveTo(kTreeMid, t.top);
    const QPointF leftTip(kTreeMid - t.half, t.bottom - 12);
    path.cubicTo(kTreeMid - t.half * 0.3, t.top + (t.bottom - t.top) * 0.35, kTreeMid - t.half * 0.75,
                 t.bottom - 30, leftTip.x(), leftTip.y());
    tips.clear();
    tips.push_back(leftTip);
    for (int i = 1; i <= n; ++i) {
        const double x = kTreeMid - t.half + 2 * t.half * i / n;
        const double edge = std::abs(x - kTreeMid) / t.half;
        // The rim is lowest in the middle and rises with the square of the distance: 3 above
        // bottom at edge 0.5 and 12 at the corners, give or take the jitter of 2.
        const double y = t.bottom - 12 * edge * edge + rng.uniform(-2, 2);
        const QPointF prev = tips.back();
        // The last tip is pinned to the exact corner, level with the left one, so the closing
        // curve can mirror the opening one.
        const QPointF tip(i == n ? kTreeMid + t.half : x, i == n ? t.bottom - 12 : y);
        // Between two tips the rim rises into the shadowed gap.
        const QPointF gap((prev.x() + tip.x()) / 2, std::max(prev.y(), tip.y()) - 9 - rng.uniform(0, 3));
        path.quadTo(lerp(prev, gap, 0.5) + QPointF(0, 3), gap);
        path.quadTo(lerp(gap, tip, 0.5) + QPointF(0, 3), tip);
        tips.push_back(tip);
    }
    path.cubicTo(kTreeMid + t.half * 0.75, t.bottom - 30, kTreeMid + t.half * 0.3,
                 t.top + (t.bottom - t.top) * 0.35, kTreeMid, t.top);
    path.closeSubpath();
    return path;
}

QColor needleColour(double side, double depth, Rng& rng)
{
    // side: -1 left (lit) .. 1 right; depth: 0 at the rim .. 1 deep inside.
    const QColor dark(14, 48, 26), mid(34, 98, 46), lit(78, 150, 70), tip(150, 200, 120);
    // A needle at the left rim averages 0.9, halfway between lit and tip, while one deep inside on
    // the right averages -0.25 and is clamped to plain dark.
    double light = 0.55 - 0.35 * side - 0.45 * depth + rng.uniform(-0.18, 0.18);
    light = std::clamp(light, 0.0, 1.0);
    if (light < 0.4)
        return mix(dark, mid, light / 0.4);
    if (light < 0.8)
        return mix(mid, lit, (light - 0.4) / 0.4);
    return mix(lit, tip, (light - 0.8) / 0.2);
}

void paintTier(QPainter& p, const Tier& t, std::uint32_t seed)
{
    std::vector<QPointF> tips;
    const QPainterPath shape = tierShape(t, tips, seed);
    p.setPen(Qt::NoPen);
    QLinearGradient base(kTreeMid - t.half, 0, kTreeMid + t.half, 0);
    base.setColorAt(0.0, QColor(30, 86, 40));
    base.setColorAt(0.45, QColor(22, 70, 34));
    base.setColorAt(1.0, QColor(10, 36, 20));
    p.setBrush(base);
    p.drawPath(shape);

    Rng rng(seed + 100);
    p.save();
    p.setClipPath(shape);
    // Branches fan from the stem to each tip; needles sprout along them.
    const QPointF root(kTreeMid, t.top + 4);
    for (std::size_t b = 0; b < tips.size(); ++b) {
        const QPointF tip = tips[b] + QPointF(0, 2);
        const QPointF from(kTreeMid + (tip.x() - kTreeMid) * 0.08, t.top + (t.bottom - t.top) * 0.25);
        const QPointF dir = unit(tip - from);
        const double len = std::hypot(tip.x() - from.x(), tip.y() - from.y());
        const double side = (tip.x() - kTreeMid) / t.half;
        // A branch of no length skips this loop, so the division by len below never meets zero.
        for (double s = 0; s < len; s += 1.3) {
            const QPointF on = from + dir * s;
            const double near = s / len;  // 1 at the tip
            for (int k : {-1, 1}) {
                // Needles grow from about 4 at the stem to about 8.5 at the tip, while the colour
                // depth falls from 1 to 0.1, so the branch ends stand out bright.
                const double needle = 4.0 + 4.5 * near + rng.uniform(-1, 1.5);
                const double ang = std::atan2(dir.y(), dir.x()) + k * rng.uniform(0.5, 0.9) + rng.uniform(-0.1, 0.3);
                const QPointF end = on + QPointF(std::cos(ang), std::sin(ang)) * needle;
                p.setPen(QPen(needleColour(side, 1.0 - near * 0.9, rng), rng.uniform(0.9, 1.4), Qt::SolidLine, Qt::RoundCap));
                p.drawLine(on, end);
            }
        }
    }
    // Loose needles fill what the branches leave bare.
    const QRectF r = shape.boundingRect();
    // This counts tries, 342 for the top tier and 882 for the bottom one. Those that land outside
    // the outline are dropped, not repeated.
    for (int i = 0; i < int(t.half * 9); ++i) {
        const QPointF at(rng.uniform(r.left(), r.right()), rng.uniform(r.top(), r.bottom()));
        if (!shape.contains(at))
            continue;
        const double side = (at.x() - kTreeMid) / t.half;
        const double depth = 1.0 - std::clamp((at.y() - t.top) / (t.bottom - t.top), 0.0, 1.0);
        // Points straight down on the centre line and fans outward to about 35 degrees below the
        // horizontal at either edge, before the random turn.
        const double ang = std::atan2(1.0, side * 1.4) + rng.uniform(-0.6, 0.6);
        const QPointF end = at + QPointF(std::cos(ang), std::sin(ang)) * rng.uniform(4, 7);
        p.setPen(QPen(needleColour(side, depth * 0.8, rng), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, end);
    }
    p.restore();
    // Tips poke a little past the rim.
    for (const QPointF& tip : tips) {
        for (int k = 0; k < 4; ++k) {
            const double ang = kPi / 2 + (tip.x() - kTreeMid) / t.half * 0.7 + rng.uniform(-0.5, 0.5);
            const QPointF a = tip + QPointF(rng.uniform(-3, 3), -rng.uniform(2, 5));
            const QPointF b = a + QPointF(std::cos(ang), std::sin(ang)) * rng.uniform(4, 6);
            p.setPen(QPen(needleColour((tip.x() - kTreeMid) / t.half, 0.2, rng), 1.1, Qt::SolidLine, Qt::RoundCap));
            // The bottom tier touches both sides of the picture, so ends are held half a unit
            // inside it, and none hangs more than 3 below its tier.
            p.drawLine(a, QPointF(std::clamp(b.x(), 0.5, kTreeW - 0.5), std::min(b.y(), t.bottom + 3)));
        }
    }
}

// The shade a tier throws on the one under it.
void paintTierShadow(QPainter& p, const Tier& over, const Tier& under, std::uint32_t seed)
{
    // The seed passed in belongs to the lower tier and the upper one's is taken as one less, so
    // the two must be neighbours in kTiers.
    std::vector<QPointF> tips;
    const QPainterPath below = tierShape(under, tips, seed);
    std::vector<QPointF> tipsOver;
    const QPainterPath above = tierShape(over, tipsOver, seed - 1);
    p.save();
    p.setClipPath(below);
    p.setPen(Qt::NoPen);
    // Dark down to 6 above the upper tier's bottom, then fading to nothing 22 below it: for a
    // bottom of 86 the fade runs from 80 to 108. The shape is moved down by 14 so that it shows
    // past the rim.
    QLinearGradient g(0, over.bottom - 6, 0, over.bottom + 22);
    g.setColorAt(0, QColor(0, 18, 6, 230));
    g.setColorAt(1, QColor(0, 18, 6, 0));
    p.setBrush(g);
    p.drawPath(above.translated(2, 14));
    p.restore();
}

void glossBall(QPainter& p, QPointF c, double r, const QColor& body)
{
    p.setPen(QPen(shade(body, 0.35), 0.8));
    p.setBrush(glassBrush(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), body));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawEllipse(c + QPointF(-r * 0.38, -r * 0.4), r * 0.28, r * 0.2);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(c + QPointF(r * 0.35, r * 0.42), r * 0.16, r * 0.1);
    // A gold cap and the hook into the needles.
    p.setBrush(QColor(225, 180, 70));
    p.setPen(QPen(QColor(120, 80, 20), 0.6));
    p.drawRect(QRectF(c.x() - r * 0.3, c.y() - r - r * 0.28, r * 0.6, r * 0.34));
}

void stripedBall(QPainter& p, QPointF c, double r)
{
    const QPainterPath ball = circle(c, r);
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(ball.boundingRect(), QColor(245, 245, 250)));
    p.drawPath(ball);
    p.save();
    p.setClipPath(ball);
    // Stripes are 0.42r wide with centres about 0.7r apart across the slant, which leaves about
    // 0.28r of white between them.
    p.setPen(QPen(QColor(205, 20, 30), r * 0.42));
    for (int i = -2; i <= 2; ++i) {
        const double off = i * r * 0.9;
        p.drawLine(c + QPointF(-r * 1.5 + off, r * 1.5 + off * 0.1), c + QPointF(r * 1.5 + off, -r * 1.5 + off * 0.1));
    }
    p.restore();
    p.setPen(QPen(QColor(120, 20, 25), 0.7));
    // Without this the restored glass brush would be painted over the stripes.
    p.setBrush(Qt::NoBrush);
    p.drawPath(ball);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.4), r * 0.25, r * 0.18);
}

void candyCane(QPainter& p, QPointF foot, double height, bool hookLeft)
{
    const double r = height * 0.22;
    const double dir = hookLeft ? -1 : 1;
    QPainterPath cane;
    cane.moveTo(foot);
    cane.lineTo(foot.x(), foot.y() - height + r);
    // The arc starts on the side of the box where the shaft ends and goes over the top:
    // counterclockwise from 0 for a left hook, clockwise from 180 for a right one.
    cane.arcTo(QRectF(hookLeft ? foot.x() - 2 * r : foot.x(), foot.y() - height, 2 * r, 2 * r), hookLeft ? 0 : 180,
               -dir * 180);
    cane.lineTo(foot.x() + dir * 2 * r, foot.y() - height + r * 1.7);
    const double w = height * 0.2;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 10, 15), w + 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cane);
    p.setPen(QPen(QColor(250, 250, 250), w, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cane);
    // The red stripe wound round it.
    const double len = cane.length();
    p.setPen(QPen(QColor(215, 25, 35), w * 0.8, Qt::SolidLine, Qt::FlatCap));
    // A cane 16 high has w = 3.2, so dashes 1.76 long begin every 4 units.
    for (double s = w * 0.3; s < len - w * 0.3; s += w * 1.25) {
        const QPointF a = cane.pointAtPercent(cane.percentAtLength(s));
        // The last dash can begin close enough to the end to run past it, so it is cut off at the
        // path's length.
        const QPointF b = cane.pointAtPercent(cane.percentAtLength(std::min(len, s + w * 0.55)));
        p.drawLine(a, b);
    }
}

// A bow of red satin: two loops, a knot, two tails with notched ends.
void redBow(QPainter& p, QPointF knot, double width, double tailLength, double spread = 0.5)
{
    const QColor satin(205, 22, 32), dark(110, 8, 16), lit(255, 110, 110);
    const double lw = width * 0.5;
    // The gradient is dark at both ends with a bright band just past the middle. Beyond from and
    // to the end colours carry on, so a short span still covers a wide part.
    auto fillSatin = [&](const QPainterPath& path, QPointF from, QPointF to) {
        QLinearGradient g(from, to);
        g.setColorAt(0.0, dark);
        g.setColorAt(0.35, satin);
        g.setColorAt(0.55, lit);
        g.setColorAt(0.75, satin);
        g.setColorAt(1.0, dark);
        p.setPen(QPen(dark, std::max(0.7, width * 0.02)));
        p.setBrush(g);
        p.drawPath(path);
    };
    // Both tails are painted before either loop, and the knot last, so each part hides where the
    // one before it starts. spread is a share of the width: the crown, 74 wide at 0.36, ends its
    // tails about 27 out from the knot.
    for (int side : {-1, 1}) {
        // Tail.
        const QPointF end = knot + QPointF(side * width * spread, tailLength);
        QPainterPath tail;
        const double tw = width * 0.13;
        tail.moveTo(knot + QPointF(-tw * 0.6, 0));
        tail.cubicTo(knot + QPointF(side * width * 0.05 - tw, tailLength * 0.4), end + QPointF(-side * width * 0.12 - tw, -tailLength * 0.3),
                     end + QPointF(-tw, 0));
        // Together with the next line this cuts the notch: up from one corner to a point 0.9tw
        // above the end, then down to the other corner.
        tail.lineTo(end + QPointF(0, -tw * 0.9));
        tail.lineTo(end + QPointF(tw * 1.2, tw * 0.3));
        tail.cubicTo(end + QPointF(-side * width * 0.12 + tw, -tailLength * 0.3), knot + QPointF(side * width * 0.05 + tw, tailLength * 0.4),
                     knot + QPointF(tw * 0.6, 0));
        tail.closeSubpath();
        fillSatin(tail, knot + QPointF(-tw * 2, 0), knot + QPointF(tw * 2, 0));
    }
    for (int side : {-1, 1}) {
        // Loop.
        QPainterPath loop;
        const QPointF out = knot + QPointF(side * lw, -width * 0.12);
        loop.moveTo(knot + QPointF(0, -width * 0.07));
        loop.cubicTo(knot + QPointF(side * lw * 0.45, -width * 0.42), out + QPointF(0, -width * 0.3), out);
        loop.cubicTo(out + QPointF(0, width * 0.2), knot + QPointF(side * lw * 0.45, width * 0.2), knot + QPointF(0, width * 0.07));
        loop.closeSubpath();
        fillSatin(loop, knot + QPointF(0, -width * 0.3), knot + QPointF(0, width * 0.15));
        // The inside of the loop, in shadow.
        QPainterPath hole;
        const QPointF in = knot + QPointF(side * lw * 0.62, -width * 0.1);
        hole.moveTo(knot + QPointF(side * lw * 0.2, -width * 0.06));
        hole.cubicTo(knot + QPointF(side * lw * 0.4, -width * 0.2), in + QPointF(0, -width * 0.12), in);
        hole.cubicTo(in + QPointF(0, width * 0.07), knot + QPointF(side * lw * 0.4, width * 0.05), knot + QPointF(side * lw * 0.2, -width * 0.02));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 5, 12));
        p.drawPath(hole);
    }
    QPainterPath k;
    k.addRoundedRect(QRectF(knot.x() - width * 0.1, knot.y() - width * 0.1, width * 0.2, width * 0.19), width * 0.05, width * 0.05);
    fillSatin(k, knot + QPointF(-width * 0.1, 0), knot + QPointF(width * 0.1, 0));
}

}  // namespace

void drawFirTree(QPainter& p, QSizeF size)
{
    frame(p, size, {0, 0, kTreeW, kTreeH});
    // The trunk stub, barked.
    QLinearGradient bark(kTreeMid - 12, 0, kTreeMid + 12, 0);
    bark.setColorAt(0.0, QColor(60, 34, 18));
    bark.setColorAt(0.35, QColor(125, 80, 45));
    bark.setColorAt(1.0, QColor(45, 25, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(bark);
    // Starts at 270, above the lowest rim near 290, so the tier painted over it leaves no gap
    // where the rim rises.
    p.drawRect(QRectF(kTreeMid - 12, 270, 24, kTreeH - 270));
    Rng grain(5);
    for (int i = 0; i < 10; ++i) {
        const double x = kTreeMid - 10 + i * 2.2;
        p.setPen(QPen(QColor(40, 22, 10, 160), 0.8));
        p.drawLine(QPointF(x + grain.uniform(-0.5, 0.5), 284), QPointF(x + grain.uniform(-0.8, 0.8), kTreeH));
    }

    const int tiers = int(std::size(kTiers));
    for (int i = tiers - 1; i >= 0; --i) {
        paintTier(p, kTiers[i], 40u + i);
        // The shadow has to fall after its own tier is painted and before the one above. The
        // topmost tier has nothing over it.
        if (i > 0)
            paintTierShadow(p, kTiers[i - 1], kTiers[i], 40u + i);
    }

    // Trimmings, placed by hand to sit on the branch tips.
    const QColor red(200, 18, 28);
    // These places are fixed numbers that do not follow kTiers, so moving or resizing a tier means
    // setting them again.
    glossBall(p, {70, 124}, 7.5, red);
    glossBall(p, {128, 176}, 8, red);
    glossBall(p, {52, 226}, 8.5, red);
    glossBall(p, {142, 276}, 8.5, red);
    glossBall(p, {100, 74}, 6.5, red);
    glossBall(p, {26, 276}, 7.5, red);
    glossBall(p, {110, 232}, 7, red);
    stripedBall(p, {122, 118}, 6);
    stripedBall(p, {80, 178}, 6.5);
    stripedBall(p, {170, 232}, 6.5);
    stripedBall(p, {84, 276}, 6.5);
    candyCane(p, {46, 180}, 16, true);
    candyCane(p, {138, 126}, 15, false);
    candyCane(p, {126, 282}, 16, false);
    redBow(p, {90, 128}, 20, 9);
    redBow(p, {150, 212}, 20, 9);
    redBow(p, {66, 262}, 21, 10);
    redBow(p, {36, 232}, 17, 8);
    redBow(p, {178, 280}, 18, 8);
    redBow(p, {112, 166}, 16, 7);

    // Sparkles on the needles, never in the air beside them.
    QPainterPath needles;
    for (int i = 0; i < tiers; ++i) {
        std::vector<QPointF> tips;
        needles = needles.united(tierShape(kTiers[i], tips, 40u + i));
    }
    p.save();
    p.setClipPath(needles);
    Rng rng(9);
    for (int i = 0; i < 40; ++i) {
        const double y = rng.uniform(40, 285);
        // A rough cone for the scatter: at y = 40 sparkles stay within about 6 of the centre, at
        // 285 within about 82. The clip cuts off what still misses the needles.
        const double half = 98 * (y - 20) / 270;
        const QPointF at(kTreeMid + rng.uniform(-half * 0.85, half * 0.85), y);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawEllipse(at, 1.1, 1.1);
    }
    const QPointF glints[] = {{60, 96}, {136, 150}, {40, 200}, {100, 206}, {160, 252}, {56, 290}, {116, 100}, {88, 252}};
    for (const QPointF& g : glints)
        glint(p, g, 5.5);
    // The clip ends here because the big bow's loops reach well outside the needles.
    p.restore();

    // The big bow crowning the top.
    redBow(p, {kTreeMid, 22}, 74, 44, 0.36);
}

}  // namespace assets::art
