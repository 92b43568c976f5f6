// The fir-and-holly spray: fir twigs on a stem, holly sprigs, threaded baubles and the
// soft toy sitting among them.

#include "art.h"

#include "paint_kit.h"
#include "soft_toy.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace assets::art {

namespace {

// Paints a wide spray in a 792 by 508 space, back to front, so whatever is drawn later covers what
// came before. Twigs come from short tables through paintTwigs, which hands each row to the
// recursive paintTwig, and that ends in single needles. Random variation is seeded by the caller,
// one generator per table and one per bauble, so a change in one group leaves the others alone.
// The helpers here mostly leave pen and brush changed, so each step has to set its own before it
// draws.
constexpr double kSprayW = 792, kSprayH = 508;

void paintNeedle(QPainter& p, QPointF root, QPointF tip, double width, const QColor& colour)
{
    p.setPen(QPen(QColor(8, 30, 16), width + 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(root, tip);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(root, tip);
    // The groove down the top of the needle catches a line of light.
    p.setPen(QPen(withAlpha(colour.lighter(145), 200), width * 0.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lerp(root, tip, 0.2), lerp(root, tip, 0.85));
}

// One fir twig: a bending stem with two flat rows of needles and side shoots of its own.
void paintTwig(QPainter& p, QPointF from, double heading, double length, double bend, int depth, double light,
               Rng& rng)
{
    // Points and headings run in step, so shoots and needles can look up the stem's direction at
    // their root. length must not be negative: nothing would be stored, and the bud would have no
    // last point to read.
    std::vector<QPointF> spine;
    std::vector<double> headings;
    QPointF at = from;
    double h = heading;
    const double step = 2.0;
    for (double s = 0; s <= length; s += step) {
        spine.push_back(at);
        headings.push_back(h);
        at += QPointF(std::cos(h), std::sin(h)) * step;
        // Spreads the bend evenly, so the heading turns by about bend radians in all: length 320
        // and bend -0.3 give -0.001875 a step.
        h += bend * step / length;
    }
    // Side shoots first, so this twig lies over them.
    if (depth > 0) {
        int side = rng.next() % 2 ? 1 : -1;
        for (double f = 0.18 + rng.uniform(0, 0.08); f < 0.72; f += 0.16 + rng.uniform(0, 0.06)) {
            const std::size_t i = std::min(spine.size() - 1, std::size_t(f * spine.size()));
            // Shoots shorten toward the tip: before the random factor, one at f = 0.2 gets 0.53 of
            // the length and one at 0.7 gets 0.305. depth - 1 ends the recursion. The rng is
            // shared, so an extra draw here changes the needles and twigs that follow in the same
            // table.
            paintTwig(p, spine[i], headings[i] + side * rng.uniform(0.55, 0.85), length * (0.62 - 0.45 * f) * rng.uniform(0.85, 1.1),
                      bend * 0.6 + side * rng.uniform(0.0, 0.3), depth - 1, light * 0.92, rng);
            side = -side;
        }
    }
    // The bare stem, brown going green toward the growing tip.
    for (std::size_t i = 1; i < spine.size(); ++i) {
        const double t = double(i) / spine.size();
        p.setPen(QPen(shade(mix(QColor(110, 80, 45), QColor(90, 120, 50), t), light), 3.4 - 1.8 * t, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(spine[i - 1], spine[i]);
    }
    const double needle = 14 + 4 * depth;
    for (std::size_t i = 0; i < spine.size(); i += 2) {
        const double t = double(i) / spine.size();
        // With needle at 22 this gives about 19 at the root, 22 at t = 0.25, 12 from t = 0.75 and
        // 9 beyond 0.9. The min holds the sine at pi, past which it would turn negative.
        const double len = needle * (0.55 + 0.45 * std::sin(kPi * std::min(1.0, 0.25 + t))) * (t > 0.9 ? 0.75 : 1.0);
        for (int side : {-1, 1}) {
            // Needles close up toward the tip, from about 60 degrees off the stem to about 40.
            const double a = headings[i] + side * (1.05 - 0.35 * t + rng.uniform(-0.12, 0.12));
            const QPointF tip = spine[i] + QPointF(std::cos(a), std::sin(a)) * len * rng.uniform(0.85, 1.1);
            // The young tips are a fresher green than the old wood.
            const QColor base = mix(QColor(26, 84, 44), QColor(70, 138, 62), t * 0.8 + rng.uniform(-0.15, 0.15));
            paintNeedle(p, spine[i], tip, 2.6, shade(base, light * rng.uniform(0.85, 1.1)));
        }
    }
    // The bud at the very tip.
    const QPointF tip = spine.back();
    p.setPen(QPen(QColor(8, 30, 16), 1.0));
    p.setBrush(shade(QColor(120, 90, 50), light));
    p.drawEllipse(tip, 3.0, 3.0);
}

// Works in leaf coordinates, where pt takes fractions of the length along the midrib and of the
// width across it. One side runs from base to tip and the other back again, so the outline is a
// single closed loop that serves as both fill and clip.
QPainterPath hollyLeaf(QPointF base, double angle, double length, double width)
{
    const QPointF d(std::cos(angle), std::sin(angle));
    const QPointF n(-d.y(), d.x());
    auto pt = [&](double along, double across) { return base + d * (along * length) + n * (across * width); };
    // Half the blade's width, zero at both ends. The power 0.8 moves the widest point from the
    // middle to about s = 0.42, nearer the base.
    auto profile = [](double s) { return std::sin(kPi * std::pow(s, 0.8)) * 0.5; };
    QPainterPath leaf;
    leaf.moveTo(pt(0, 0));
    const int spikes = 4;
    for (int side : {1, -1}) {
        std::vector<double> at;
        for (int i = 0; i <= spikes; ++i)
            at.push_back(0.12 + 0.76 * i / spikes);
        if (side < 0)
            std::reverse(at.begin(), at.end());
        if (side > 0) {
            leaf.lineTo(pt(at.front(), side * profile(at.front()) * 1.1));
            for (std::size_t i = 1; i < at.size(); ++i) {
                const double mid = (at[i - 1] + at[i]) / 2;
                // Points pushed out to 1.25 of the profile, with the control between them pulled
                // in to 0.55, make the edge sag between sharp spikes.
                leaf.quadTo(pt(mid, side * profile(mid) * 0.55), pt(at[i], side * profile(at[i]) * 1.25));
            }
            leaf.quadTo(pt(0.95, side * 0.05), pt(1.05, 0));
        } else {
            leaf.quadTo(pt(0.95, side * 0.05), pt(at.front(), side * profile(at.front()) * 1.25));
            for (std::size_t i = 1; i < at.size(); ++i) {
                const double mid = (at[i - 1] + at[i]) / 2;
                // The order is reversed on this side, so the last point is the one nearest the
                // base and takes the 1.1 that the first side starts with.
                leaf.quadTo(pt(mid, side * profile(mid) * 0.55), pt(at[i], side * profile(at[i]) * (i + 1 == at.size() ? 1.1 : 1.25)));
            }
            leaf.lineTo(pt(0, 0));
        }
    }
    leaf.closeSubpath();
    return leaf;
}

void paintHollyLeaf(QPainter& p, QPointF base, double angle, double length, double width)
{
    const QPainterPath leaf = hollyLeaf(base, angle, length, width);
    const QPointF d(std::cos(angle), std::sin(angle));
    const QPointF n(-d.y(), d.x());
    QLinearGradient g(base + n * width * 0.5, base - n * width * 0.5);
    g.setColorAt(0.0, QColor(40, 110, 45));
    g.setColorAt(0.45, QColor(18, 70, 30));
    g.setColorAt(0.55, QColor(12, 52, 24));
    g.setColorAt(1.0, QColor(8, 36, 18));
    p.setPen(QPen(QColor(5, 26, 12), 1.4));
    p.setBrush(g);
    p.drawPath(leaf);
    p.save();
    p.setClipPath(leaf);
    // Waxy leaves throw back a long streak of light on one half.
    QPainterPath shine;
    shine.moveTo(base + d * length * 0.15 + n * width * 0.08);
    shine.quadTo(base + d * length * 0.5 + n * width * 0.42, base + d * length * 0.9 + n * width * 0.05);
    shine.quadTo(base + d * length * 0.5 + n * width * 0.18, base + d * length * 0.15 + n * width * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 240, 190, 120));
    p.drawPath(shine);
    p.restore();
    p.setPen(QPen(QColor(120, 170, 90), 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath rib;
    rib.moveTo(base);
    rib.quadTo(base + d * length * 0.5 + n * width * 0.04, base + d * length * 0.97);
    // drawPath fills as well as strokes, and the restore above has made the leaf gradient the
    // current brush again.
    p.setBrush(Qt::NoBrush);
    p.drawPath(rib);
}

void paintBerry(QPainter& p, QPointF c, double r)
{
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.3);
    g.setColorAt(0.0, QColor(255, 120, 110));
    g.setColorAt(0.35, QColor(215, 25, 30));
    g.setColorAt(1.0, QColor(100, 5, 10));
    p.setPen(QPen(QColor(70, 5, 8), 1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.38), r * 0.26, r * 0.2);
    p.setBrush(QColor(40, 10, 5));
    p.drawEllipse(c + QPointF(r * 0.25, r * 0.5), r * 0.14, r * 0.12);
}

// The side leaves go down first, about 50 degrees to either side, then the middle leaf over them
// and the berries over the joint. The berries do not turn with the angle.
void paintHolly(QPainter& p, QPointF at, double angle, double size)
{
    paintHollyLeaf(p, at, angle - 0.9, size, size * 0.5);
    paintHollyLeaf(p, at, angle + 0.85, size * 0.95, size * 0.48);
    paintHollyLeaf(p, at, angle, size * 1.05, size * 0.5);
    const double r = size * 0.13;
    paintBerry(p, at + QPointF(-r * 0.9, -r * 0.3), r);
    paintBerry(p, at + QPointF(r * 0.95, -r * 0.5), r);
    paintBerry(p, at + QPointF(0.1 * r, r * 0.8), r);
}

// A glass bauble with gold thread wound round it many times.
void threadedBauble(QPainter& p, QPointF c, double r, const QColor& body, std::uint32_t seed)
{
    const QPainterPath ball = circle(c, r);
    const bool pale = body.lightnessF() > 0.7;
    QRadialGradient g(c + QPointF(-r * 0.25, -r * 0.3), r * 1.25, c + QPointF(-r * 0.4, -r * 0.45));
    g.setColorAt(0.0, pale ? QColor(255, 255, 255) : body.lighter(175));
    g.setColorAt(0.3, body);
    g.setColorAt(0.8, shade(body, pale ? 0.75 : 0.5));
    g.setColorAt(1.0, shade(body, pale ? 0.6 : 0.3));
    p.setPen(QPen(shade(body, pale ? 0.5 : 0.25), 1.2));
    p.setBrush(g);
    p.drawPath(ball);

    // The thread: great circles at random tilts, only their near halves in sight.
    Rng rng(seed);
    p.save();
    p.setClipPath(ball);
    for (int k = 0; k < 9; ++k) {
        // a turns the loop on the page and b opens it: at b = 0 it shows as a straight line, at
        // 1.2 as an ellipse about 93% as wide as it is long.
        const double a = rng.uniform(0, kPi), b = rng.uniform(-1.2, 1.2);
        // Two unit vectors spanning the plane of the loop.
        const double ux = std::cos(a), uy = std::sin(a), uz = 0;
        // u and v are at right angles and of length one, so each point made from them lies on the
        // unit sphere. z comes down to sin t times cos b, and cos b is positive in this range, so
        // the first half turn is the near one.
        const double vx = -std::sin(a) * std::sin(b), vy = std::cos(a) * std::sin(b), vz = std::cos(b);
        QPointF last;
        bool drawing = false;
        for (int i = 0; i <= 120; ++i) {
            const double t = 2 * kPi * i / 120.0;
            const double x = std::cos(t) * ux + std::sin(t) * vx;
            const double y = std::cos(t) * uy + std::sin(t) * vy;
            const double z = std::cos(t) * uz + std::sin(t) * vz;
            const QPointF q = c + QPointF(x, y) * (r - 0.6);
            // A piece is drawn only when both its ends pass this test. The slightly negative limit
            // carries the thread just round the edge of the ball.
            if (z > -0.05 && drawing) {
                const double lit = std::clamp(0.5 + 0.5 * (-x * 0.5 - y * 0.6 + z * 0.6), 0.0, 1.0);
                p.setPen(QPen(QColor(90, 60, 10, 200), 2.6, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(last, q);
                p.setPen(QPen(mix(QColor(190, 135, 35), QColor(255, 235, 150), lit), 1.5, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(last, q);
            }
            drawing = z > -0.05;
            last = q;
        }
    }
    // Window light on the glass, over the thread.
    paintHighlight(p, QRectF(c + QPointF(-r * 0.72, -r * 0.75), QSizeF(r * 0.7, r * 0.55)), 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawEllipse(c + QPointF(-r * 0.4, -r * 0.44), r * 0.16, r * 0.11);
    // The inner circle is shifted up and left, so what remains is a crescent, thickest at the
    // lower right at about 0.15r.
    QPainterPath rim = ball.subtracted(circle(c + QPointF(-r * 0.06, -r * 0.08), r * 0.95));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(rim);
    p.restore();
    glint(p, c + QPointF(r * 0.35, r * 0.1), r * 0.22, QColor(255, 245, 200));

    // The cap, turned toward the stem.
    const double cw = r * 0.34;
    QLinearGradient metal(c.x() - cw, 0, c.x() + cw, 0);
    metal.setColorAt(0.0, QColor(120, 80, 20));
    metal.setColorAt(0.35, QColor(255, 235, 150));
    metal.setColorAt(1.0, QColor(130, 85, 20));
    p.setPen(QPen(QColor(90, 55, 10), 1));
    p.setBrush(metal);
    // Runs from 1.12r above the centre down to 0.86r, so the cap overlaps the glass. It stands
    // mostly outside the ball, which is why the clip is dropped first.
    p.drawRoundedRect(QRectF(c.x() - cw, c.y() - r - r * 0.12, 2 * cw, r * 0.26), 2, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 160, 60), 2));
    // Angles count in sixteenths of a degree, so this is the upper half of the ring, and its ends
    // meet the cap's top edge.
    p.drawArc(QRectF(c.x() - cw * 0.4, c.y() - r - r * 0.32, cw * 0.8, r * 0.4), 0, 180 * 16);
}

// angle is in degrees with y growing downward, so 90 hangs down and 270 points up, while bend is
// in radians.
struct TwigPlan {
    double x, y, angle, length, bend;
};

void paintTwigs(QPainter& p, const std::vector<TwigPlan>& plan, double light, std::uint32_t seed)
{
    // One generator serves the whole table in order: a row added at the end leaves the others as
    // they are, one put in earlier changes those after it.
    Rng rng(seed);
    for (const TwigPlan& t : plan)
        paintTwig(p, {t.x, t.y}, t.angle * kPi / 180.0, t.length, t.bend, 2, light, rng);
}

}  // namespace

// The light value rises from 0.72 behind the stem to 0.9 for the twigs on it and 1.0 in front,
// which gives the layers their depth.
void drawFirSpray(QPainter& p, QSizeF size)
{
    frame(p, size, {0, 0, kSprayW, kSprayH});
    // Twigs behind the stem, in its shade: x, y, heading in degrees, length, bend.
    paintTwigs(p, {{330, 300, 200, 320, -0.3}, {360, 290, 235, 250, -0.2}, {430, 290, 300, 240, 0.3},
                   {460, 290, -20, 330, 0.2}, {300, 320, 150, 240, 0.3}, {500, 310, 40, 240, -0.3},
                   {390, 300, 265, 230, 0.15}, {420, 320, 95, 180, -0.1}, {345, 300, 242, 270, -0.25},
                   {455, 300, 298, 270, 0.25}},
               0.72, 7);
    // The stem the spray is bound on.
    QPainterPath stem;
    stem.moveTo(40, 350);
    stem.cubicTo(250, 300, 520, 300, 730, 258);
    p.setPen(QPen(QColor(60, 38, 20), 9, Qt::SolidLine, Qt::RoundCap));
    // The last twig's bud left its colour in the brush, and drawPath would fill the open curve
    // with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(QPen(QColor(120, 82, 48), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem.translated(-1, -2));
    // Twigs leaving the stem outward, each way.
    paintTwigs(p, {{122, 335, 185, 112, -0.4}, {200, 318, 160, 190, 0.3}, {250, 312, 210, 200, -0.4},
                   {160, 328, 140, 170, 0.2}, {620, 285, 10, 158, -0.3}, {560, 295, -30, 200, 0.3},
                   {676, 268, 40, 112, -0.3}, {590, 292, 60, 170, -0.2}, {260, 315, 120, 200, -0.2},
                   {520, 300, 120, 190, 0.2}},
               0.9, 17);
    // Has to follow the twigs and stem it covers and come before the sprigs that overlap it.
    paintSoftToy(p, {398, 252}, 246);
    paintHolly(p, {300, 318}, 2.9, 78);
    paintHolly(p, {490, 305}, 0.1, 80);
    paintHolly(p, {170, 325}, 2.2, 62);
    paintHolly(p, {640, 280}, -0.8, 64);
    // A few sprigs in front, across the toy's robe.
    paintTwigs(p, {{350, 320, 120, 110, 0.3}, {440, 318, 60, 110, -0.3}, {372, 312, 228, 105, -0.3},
                   {426, 310, 312, 100, 0.3}, {700, 262, 20, 70, -0.2}},
               1.0, 27);
    // The last number seeds the thread, so giving two baubles the same one would repeat the
    // winding.
    threadedBauble(p, {105, 400}, 52, QColor(30, 150, 60), 1);
    threadedBauble(p, {245, 378}, 50, QColor(245, 205, 40), 2);
    threadedBauble(p, {395, 400}, 54, QColor(245, 246, 250), 3);
    threadedBauble(p, {548, 368}, 50, QColor(30, 80, 200), 4);
    threadedBauble(p, {690, 330}, 52, QColor(210, 25, 30), 5);
}

}  // namespace assets::art
