// The gold bell and the white bell: one flared body, dressed in glitter tendrils.

#include "art.h"

#include "paint_kit.h"
#include "trail.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace assets::art {

namespace {

// Catmull-Rom through the given points, `perSpan` samples between each pair.
std::vector<QPointF> smoothThrough(const std::vector<QPointF>& pts, int perSpan)
{
    // Each span runs from p1 to p2 and emits its start but not its end, so joints are not doubled;
    // the last point is added once at the close. The missing neighbours at both ends are replaced
    // by the end points themselves. Four points at 24 per span give 3 * 24 + 1 = 73 samples. The
    // list must not be empty, because its last point is read unconditionally.
    std::vector<QPointF> out;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const QPointF p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
        const QPointF p3 = pts[std::min(i + 2, pts.size() - 1)];
        for (int k = 0; k < perSpan; ++k) {
            const double t = double(k) / perSpan, t2 = t * t, t3 = t2 * t;
            out.push_back(0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                                 (-p0 + 3 * p1 - 3 * p2 + p3) * t3));
        }
    }
    out.push_back(pts.back());
    return out;
}

// The colours and switches that tell one bell from another; the shape comes from Bell alone.
// paintBody reads the second body stop by index, so the body needs at least two stops, listed from
// left to right.
struct BellLook {
    // Across the body from the left edge (0) to the right edge (1).
    std::vector<std::pair<double, QColor>> body;
    QColor inside, insideLit, lip, lipLit;
    // Read by position: 0 is the base of leaves and stem, 2 the lit stem, 3 and 4 the glitter on
    // the leaves. The whole list also goes to glitterTrail. Keep at least five entries.
    std::vector<QColor> tendril;
    QColor tendrilShadow;
    QColor streak;
    bool frosted;
    // The frost grain, the leaf variation and the glitter start from this number or a small offset
    // of it, so changing it rearranges them together.
    std::uint32_t seed;
};

// The constructor fixes the geometry once, and the painting methods only read it. Positions are in
// the coordinates of the frame set up by the caller, with y growing downwards.
class Bell {
public:
    Bell(double width, double height, double starHeight) : w_(width), h_(height), star_(starHeight)
    {
        cx_ = w_ / 2;
        capTop_ = star_ + 6;
        capBottom_ = capTop_ + 0.055 * h_;
        // The crown starts 9 above the cap's nominal bottom, so the cap, painted later, hides the
        // join. For the gold bell (282 by 400, star 30) the cap spans 36 to 58, the crown lies at
        // 49 and the mouth line at 375.2.
        top_ = capBottom_ - 9;
        mouthRy_ = 0.062 * h_;
        // The mouth ellipse is centred one radius above the frame's foot, so its lowest point
        // touches h_ exactly.
        mouthY_ = h_ - mouthRy_;
        const double hw = w_ / 2, L = mouthY_ - top_;
        // The right half of the profile; the left is its mirror.
        QPainterPath right;
        right.moveTo(cx_, top_);
        // Half-widths are fractions of hw and heights fractions of L: 0.43 at 17% of the way down,
        // 0.57 at 66%, and the full width at the mouth. The first control point is level with the
        // start, which makes the crown begin flat.
        right.cubicTo(cx_ + 0.26 * hw, top_, cx_ + 0.41 * hw, top_ + 0.05 * L, cx_ + 0.43 * hw, top_ + 0.17 * L);
        right.cubicTo(cx_ + 0.46 * hw, top_ + 0.32 * L, cx_ + 0.49 * hw, top_ + 0.50 * L, cx_ + 0.57 * hw, top_ + 0.66 * L);
        right.cubicTo(cx_ + 0.66 * hw, top_ + 0.84 * L, cx_ + 0.90 * hw, top_ + 0.90 * L, cx_ + hw, mouthY_);
        for (int i = 0; i <= 600; ++i)
            profile_.push_back(right.pointAtPercent(i / 600.0));
        // The binary search in halfWidth needs ascending heights, and near the flat crown
        // neighbouring samples differ very little in height.
        std::sort(profile_.begin(), profile_.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });

        // The outline goes down the right side, along the lower half of the mouth ellipse and up
        // the left side. Qt counts positive angles anticlockwise, so the sweep of -180 from the
        // right end passes through the bottom. The left side is the mirror x -> 2 * cx_ - x,
        // reversed so that it begins where the arc ends.
        body_.moveTo(cx_, top_);
        body_.connectPath(right);
        body_.arcTo(QRectF(0, mouthY_ - mouthRy_, w_, 2 * mouthRy_), 0, -180);
        QPainterPath left = QTransform(-1, 0, 0, 1, 2 * cx_, 0).map(right).toReversed();
        body_.connectPath(left);
        body_.closeSubpath();
    }

    double halfWidth(double y) const
    {
        // Heights above the crown give zero and those below the mouth give the full half-width.
        // These two returns also ensure that the search below finds neither the first sample nor
        // the end, so both *it and *(it - 1) exist.
        if (y <= profile_.front().y())
            return 0.0;
        if (y >= profile_.back().y())
            return profile_.back().x() - cx_;
        const auto it = std::lower_bound(profile_.begin(), profile_.end(), y,
                                         [](QPointF a, double v) { return a.y() < v; });
        const QPointF b = *it, a = *(it - 1);
        const double t = b.y() > a.y() ? (y - a.y()) / (b.y() - a.y()) : 0.0;
        return a.x() + (b.x() - a.x()) * t - cx_;
    }

    // v runs from the crown (0) to the mouth (1); theta is the angle round the bell.
    SurfacePoint at(double theta, double v) const
    {
        // The sine squeezes equal angles together towards the flanks. The added term lowers points
        // away from the centre line, growing with v squared: at the gold bell's mouth a flank
        // point drops by 24.8 * 0.25 = 6.2. The returned cosine is 1 facing the viewer, 0 at the
        // flank and negative behind it.
        const double y = top_ + v * (mouthY_ - top_);
        return {QPointF(cx_ + halfWidth(y) * std::sin(theta), y + mouthRy_ * 0.25 * (1 - std::cos(theta)) * v * v),
                std::cos(theta)};
    }

    void paint(QPainter& p, const BellLook& look) const
    {
        // The order is layering: the mouth covers vine ends that reach it, the streaks shine over
        // the vines, the cap hides the crown, and the star comes last because its wire runs down
        // onto the cap.
        paintBody(p, look);
        paintTendrils(p, look);
        paintMouth(p, look);
        paintStreaks(p, look);
        paintCap(p);
        paintStar(p);
    }

private:
    void paintBody(QPainter& p, const BellLook& look) const
    {
        p.save();
        p.setClipPath(body_);
        p.setPen(Qt::NoPen);
        // Slice by slice, so the shading follows the waist and the flare.
        for (double y = top_ - 1; y < h_; y += 1.5) {
            // The half-width is zero at the crown, so the floor of 2 keeps the gradient from
            // having no length. On the gold bell the bright stop at 0.24 falls near x = 109 where
            // the half-width is 60.6, and near x = 68 at the mouth.
            const double hw = std::max(halfWidth(y), 2.0);
            QLinearGradient g(cx_ - hw, 0, cx_ + hw, 0);
            for (const auto& [at, c] : look.body)
                g.setColorAt(at, c);
            p.setBrush(g);
            // Slices are 2 high but only 1.5 apart, and a little wider than the body. The overlap
            // prevents seams between them, and the clip trims the edges to the outline.
            p.drawRect(QRectF(cx_ - hw - 1, y, 2 * hw + 2, 2.0));
        }
        // The crown is darker where it turns from the light.
        QLinearGradient crown(0, top_, 0, top_ + 0.22 * (mouthY_ - top_));
        crown.setColorAt(0, withAlpha(shade(look.body[1].second, 0.6), 150));
        crown.setColorAt(1, withAlpha(shade(look.body[1].second, 0.6), 0));
        p.setBrush(crown);
        // The rectangle reaches past the gradient's end, where the last stop, with zero alpha,
        // carries on and leaves the lower body unchanged.
        p.drawRect(QRectF(0, top_ - 1, w_, mouthY_ - top_));
        if (look.frosted) {
            // Satin frost: a fine, even grain.
            Rng rng(look.seed);
            for (int i = 0; i < 9000; ++i) {
                // Grains are scattered over the full frame width and the clip drops those beside
                // the body, so fewer than 9000 show.
                const QPointF pt(rng.uniform(0, w_), rng.uniform(top_, h_));
                const bool light = rng.next() % 2;
                p.setBrush(light ? QColor(255, 255, 255, 110) : QColor(120, 130, 160, 55));
                const double r = rng.uniform(0.5, 1.1);
                p.drawEllipse(pt, r, r);
            }
        }
        p.restore();
    }

    void paintMouth(QPainter& p, const BellLook& look) const
    {
        const QRectF mouth(0, mouthY_ - mouthRy_, w_, 2 * mouthRy_);
        const double lipWidth = 0.028 * w_;
        QPainterPath inner;
        // The inset is smaller vertically than sideways because the ring is seen at a slant. On
        // the gold bell it is about 7.9 at the sides and 5.5 at top and bottom.
        inner.addEllipse(mouth.adjusted(lipWidth, lipWidth * 0.7, -lipWidth, -lipWidth * 0.7));
        p.setPen(Qt::NoPen);
        // The lip ring.
        QLinearGradient lip(0, 0, w_, 0);
        lip.setColorAt(0.0, shade(look.lip, 0.6));
        lip.setColorAt(0.3, look.lipLit);
        lip.setColorAt(0.6, look.lip);
        lip.setColorAt(1.0, shade(look.lip, 0.55));
        p.setBrush(lip);
        // The lip is painted as a full ellipse, and the inner one drawn over it leaves just the
        // ring.
        p.drawEllipse(mouth);
        // Inside: dark up under the crown, lit by the back wall near the rim.
        QRadialGradient in(QPointF(cx_, mouthY_ - mouthRy_ * 0.6), w_ * 0.5);
        in.setColorAt(0.0, look.inside);
        in.setColorAt(0.55, mix(look.inside, look.insideLit, 0.4));
        in.setColorAt(1.0, look.insideLit);
        p.setBrush(in);
        p.drawPath(inner);
        // The clapper on its wire.
        const QPointF ball(cx_ + 0.04 * w_, mouthY_ + mouthRy_ * 0.15);
        const double r = 0.05 * w_;
        p.setPen(QPen(shade(look.lip, 0.5), 2));
        // The wire starts inside the opening, and the ball is drawn afterwards to cover its lower
        // end.
        p.drawLine(QPointF(ball.x(), mouthY_ - mouthRy_ * 0.7), ball);
        p.setPen(QPen(shade(look.lip, 0.45), 1));
        QRadialGradient cg(ball - QPointF(r * 0.35, r * 0.4), r * 1.2);
        cg.setColorAt(0, look.lipLit.lighter(115));
        cg.setColorAt(0.5, look.lip);
        cg.setColorAt(1, shade(look.lip, 0.4));
        p.setBrush(cg);
        p.drawEllipse(ball, r, r);
        // Glitter sparkles along the front of the lip.
        Trail rim;
        for (int i = 0; i <= 120; ++i) {
            // The angle goes slightly past a half turn at both ends, so the glitter reaches round
            // the corners. Since the sine is subtracted from y, the trail follows the upper arc on
            // the page. Its light is 1.0 in the middle and about 0.56 at the ends.
            const double a = kPi * (1.03 - 1.06 * i / 120.0);
            rim.add(QPointF(cx_ + (w_ / 2 - lipWidth * 0.45) * std::cos(a), mouthY_ - (mouthRy_ - lipWidth * 0.35) * std::sin(a)),
                    lipWidth * 0.9, 0.6 + 0.4 * std::sin(a));
        }
        p.save();
        p.setClipPath(body_);
        glitterTrail(p, rim, look.tendril, 0.011 * w_, 0.5, look.seed + 5);
        p.restore();
    }

    void paintStreaks(QPainter& p, const BellLook& look) const
    {
        p.save();
        p.setClipPath(body_);
        p.setPen(Qt::NoPen);
        // Draws a band of shine between two heights. theta is its centre and spread its greatest
        // half-angle; it narrows to 0.3 of that at both ends, so a spread of 0.10 becomes 0.03.
        // Going through at() makes the band bend with the flare.
        auto streak = [&](double theta, double spread, double v0, double v1, int alpha) {
            QPainterPath path;
            std::vector<QPointF> l, r;
            for (int i = 0; i <= 60; ++i) {
                const double v = v0 + (v1 - v0) * i / 60.0;
                const double fade = std::sin(kPi * i / 60.0);
                l.push_back(at(theta - spread * (0.3 + 0.7 * fade), v).at);
                r.push_back(at(theta + spread * (0.3 + 0.7 * fade), v).at);
            }
            path.moveTo(l.front());
            for (const QPointF& q : l)
                path.lineTo(q);
            // The right edge is walked backwards so that the outline closes without crossing
            // itself.
            for (auto it = r.rbegin(); it != r.rend(); ++it)
                path.lineTo(*it);
            path.closeSubpath();
            QLinearGradient g(l.front(), l.back());
            g.setColorAt(0.0, withAlpha(look.streak, 0));
            g.setColorAt(0.15, withAlpha(look.streak, alpha));
            g.setColorAt(0.7, withAlpha(look.streak, alpha * 3 / 4));
            g.setColorAt(1.0, withAlpha(look.streak, 0));
            p.setBrush(g);
            p.drawPath(path);
        };
        // The strongest streak and its thin companion lie left of centre, on the side where the
        // body gradients are brightest. The faint one on the right reads as reflected light.
        streak(-0.62, 0.10, 0.05, 0.86, 235);
        streak(-0.38, 0.03, 0.16, 0.80, 150);
        streak(0.78, 0.05, 0.20, 0.88, 120);
        glint(p, at(-0.6, 0.62).at, 0.07 * w_);
        p.restore();
    }

    void paintTendrils(QPainter& p, const BellLook& look) const
    {
        // Vines given round the bell (theta) and down it (v), each ending in a curl.
        struct Vine {
            // Each point holds theta in radians as x and v as y, not a position on the page.
            std::vector<QPointF> path;
            // A factor on both the stem thickness and the leaf length.
            double width;
            double curl;  // curl radius in pixels of the frame; its sign picks the turn
        };
        // Curl radii are given for a frame 282 wide; at 288 a radius of 15 becomes about 15.3.
        const double k = w_ / 282.0;
        const std::vector<Vine> vines = {
            {{{-0.02, 0.06}, {-0.28, 0.18}, {-0.62, 0.32}, {-0.78, 0.48}}, 1.0, -15 * k},
            {{{0.04, 0.06}, {0.32, 0.18}, {0.66, 0.34}, {0.80, 0.52}}, 1.0, 15 * k},
            {{{-0.45, 0.26}, {-0.25, 0.42}, {0.05, 0.55}, {0.35, 0.66}, {0.52, 0.80}}, 0.95, 16 * k},
            {{{0.10, 0.56}, {-0.18, 0.68}, {-0.45, 0.80}, {-0.52, 0.90}}, 0.85, -13 * k},
            {{{0.55, 0.30}, {0.30, 0.36}, {0.12, 0.32}}, 0.65, -8 * k},
            {{{-0.85, 0.55}, {-1.10, 0.72}, {-1.15, 0.86}}, 0.8, -10 * k},
            {{{0.82, 0.60}, {1.05, 0.74}, {1.10, 0.88}}, 0.8, 10 * k},
        };
        const double stem = 0.028 * w_;
        const double leaf = 0.095 * w_;
        p.save();
        p.setClipPath(body_);
        // The generator varies leaf length and angle, while the counter below gives each glitter
        // call its own seed. Adding or removing a vine or leaf therefore changes the details of
        // what is painted after it.
        Rng rng(look.seed + 1);
        std::uint32_t seed = look.seed + 2;
        for (const Vine& vine : vines) {
            Trail trail;
            // Smoothing happens in theta and v, before projection, so the curve wraps round the
            // body instead of cutting across it on the page.
            for (const QPointF& tv : smoothThrough(vine.path, 24)) {
                const SurfacePoint on = at(tv.x(), tv.y());
                // Width shrinks as the surface turns away, though never below 0.3 of full: a
                // facing of 0.25 gives 0.3 + 0.7 * 0.5 = 0.65.
                const double face = std::max(on.facing, 0.0);
                trail.add(on.at, stem * vine.width * (0.3 + 0.7 * std::sqrt(face)), face);
            }
            // The curl winds on from the vine's last heading, tighter and tighter.
            const std::size_t main = trail.points.size();
            {
                QPointF pos = trail.points.back();
                // The heading is taken over the last two steps, so the vine needs at least three
                // samples. Three control points already give 49.
                double heading = std::atan2(trail.points[main - 1].y() - trail.points[main - 3].y(),
                                            trail.points[main - 1].x() - trail.points[main - 3].x());
                const double face = trail.light.back();
                // With y pointing down, a positive curl turns clockwise on the page. The radius
                // must not be zero, because the step is divided by it.
                const double r0 = std::abs(vine.curl), turn = vine.curl > 0 ? 1 : -1;
                double turned = 0;
                // The curl makes 1.15 turns while its radius shrinks towards a fifth of the start,
                // for example from 15 to 3. Steps keep the same length, so the turn per step grows
                // from 0.08 to about 0.4 radians.
                while (turned < 2 * kPi * 1.15) {
                    const double radius = r0 * (1.0 - 0.8 * turned / (2 * kPi * 1.15));
                    const double step = 1.2;
                    heading += turn * step / radius;
                    turned += step / radius;
                    pos += QPointF(std::cos(heading), std::sin(heading)) * step;
                    trail.add(pos, trail.widths.back(), face);
                }
            }
            const std::size_t n = trail.points.size();
            // The taper runs over vine and curl together, down to about 0.3 at the tip. It has to
            // wait until the curl is added, since the curl copies the last width.
            for (std::size_t i = 0; i < n; ++i)
                trail.widths[i] *= 1.0 - 0.7 * double(i) / n;
            // Leaves first so the stem runs over their bases; they alternate sides.
            int side = 1;
            // Starting at 8 and stopping short of the curl keeps both neighbours in range for the
            // direction below. A vine with 73 samples before its curl has leaf places at 8, 21,
            // 34, 47 and 60.
            for (std::size_t i = 8; i + 6 < main; i += 13) {
                const double face = trail.light[i];
                // The side flips before the skip, so a leaf left out near the flank does not put
                // the following ones on the wrong side.
                side = -side;
                if (face < 0.15)
                    continue;
                const QPointF dir = unit(trail.points[i + 1] - trail.points[i - 1]);
                // Leaves shorten along the vine and towards the flank. On the gold bell, the first
                // leaf of a 73-sample vine of width 1, facing the viewer, is about 25.5 long
                // before the random factor.
                const double len = leaf * vine.width * (1.0 - 0.45 * double(i) / main) * (0.45 + 0.55 * face) *
                                   rng.uniform(0.8, 1.15);
                // Leaves lean 0.55 to 0.9 radians, roughly 32 to 52 degrees, away from the stem's
                // direction.
                const double ang = std::atan2(dir.y(), dir.x()) + side * rng.uniform(0.55, 0.9);
                const QPointF a = trail.points[i];
                const QPointF d(std::cos(ang), std::sin(ang));
                const QPointF nrm(-d.y(), d.x());
                const QPointF tip = a + d * len;
                QPainterPath lf;
                lf.moveTo(a);
                // Two curves, out to the tip and back, mirror each other about the midrib; the
                // larger offset near the base makes the leaf fullest there.
                lf.cubicTo(a + d * len * 0.3 + nrm * len * 0.34, tip - d * len * 0.3 + nrm * len * 0.22, tip);
                lf.cubicTo(tip - d * len * 0.3 - nrm * len * 0.22, a + d * len * 0.3 - nrm * len * 0.34, a);
                p.setPen(Qt::NoPen);
                p.setBrush(withAlpha(look.tendrilShadow, 190));
                p.drawPath(lf.translated(1.2, 1.8));
                p.setBrush(mix(shade(look.tendril[0], 0.7), look.tendril[0], face));
                p.drawPath(lf);
                // The amount grows with the square of the length, as the leaf's area does, so
                // large and small leaves look equally dense. A length of 25 gives 47 here and 34
                // in the next call.
                paintGlitter(p, lf, look.tendril[3], int(len * len * 0.07) + 4, 0.9, seed++);
                paintGlitter(p, lf, look.tendril[4], int(len * len * 0.05) + 3, 0.8, seed++);
                p.setPen(QPen(withAlpha(look.tendrilShadow, 150), 1.0));
                p.drawLine(a, lerp(a, tip, 0.8));
            }
            // The shadow is laid along the whole vine before any stem dot, otherwise later shadow
            // dots would darken stem already painted. This pass also clears the pen left by the
            // leaf veins, which the next pass relies on.
            walk(trail, 1.0, [&](QPointF q, QPointF, double width, double) {
                p.setPen(Qt::NoPen);
                p.setBrush(withAlpha(look.tendrilShadow, 170));
                p.drawEllipse(q + QPointF(1.0, 1.5), width * 0.55, width * 0.55);
            });
            walk(trail, 1.0, [&](QPointF q, QPointF, double width, double lit) {
                p.setBrush(mix(shade(look.tendril[0], 0.7), look.tendril[2], lit));
                p.drawEllipse(q, width * 0.45, width * 0.45);
            });
            glitterTrail(p, trail, look.tendril, 0.8, 1.6, seed++);
        }
        p.restore();
    }

    void paintCap(QPainter& p) const
    {
        const double half = 0.085 * w_;
        const double top = capTop_, bottom = capBottom_;
        QPainterPath cap;
        cap.moveTo(cx_ - half, top + 3);
        cap.lineTo(cx_ - half * 1.05, bottom - 5);
        const int petals = 7;
        for (int i = 0; i < petals; ++i) {
            const double x0 = cx_ - half * 1.05 + 2.1 * half * i / petals;
            const double x1 = cx_ - half * 1.05 + 2.1 * half * (i + 1) / petals;
            // A quadratic curve goes only halfway to its control point, so each scallop hangs from
            // bottom - 5 to bottom - 1. That is still below the crown at bottom - 9, which stays
            // covered.
            cap.quadTo((x0 + x1) / 2, bottom + 3, x1, bottom - 5);
        }
        cap.lineTo(cx_ + half, top + 3);
        cap.quadTo(cx_, top - 2, cx_ - half, top + 3);
        QLinearGradient metal(cx_ - half, 0, cx_ + half, 0);
        metal.setColorAt(0.00, QColor(110, 70, 15));
        metal.setColorAt(0.22, QColor(235, 190, 80));
        metal.setColorAt(0.35, QColor(255, 242, 180));
        metal.setColorAt(0.55, QColor(215, 165, 55));
        metal.setColorAt(0.85, QColor(150, 100, 22));
        metal.setColorAt(1.00, QColor(95, 60, 12));
        p.setPen(QPen(QColor(85, 52, 10), 1.2));
        p.setBrush(metal);
        p.drawPath(cap);
        p.save();
        p.setClipPath(cap);
        // Eight grooves divide the cap into ninths. They run past the lower edge and the clip ends
        // them at the scallops.
        for (int i = 1; i < 9; ++i) {
            const double x = cx_ - half + 2 * half * i / 9.0;
            p.setPen(QPen(QColor(110, 70, 15, 160), 1.2));
            p.drawLine(QPointF(x, top + 5), QPointF(x, bottom + 4));
        }
        p.restore();
        p.setPen(QPen(QColor(85, 52, 10), 1));
        p.setBrush(QColor(160, 110, 30));
        p.drawEllipse(QPointF(cx_, top + 2), half - 2, 3.2);
    }

    void paintStar(QPainter& p) const
    {
        // A five-pointed star bent from one wire; its ends twist together into the cap loop.
        const double r = star_ * 0.5;
        const QPointF c(cx_, r * 1.02);
        const QPainterPath star = starPath(c, r, r * 0.45);
        QPainterPath twist;
        // The twist ends at capTop_ + 2, the centre of the ellipse that paintCap draws on top of
        // the cap, so the wire seems to enter it.
        const double y0 = c.y() + r * 0.8, y1 = capTop_ + 2;
        twist.moveTo(cx_, c.y() + r * 0.36);
        for (int i = 0; i <= 6; ++i)
            twist.lineTo(cx_ + (i % 2 ? 1.6 : -1.6), y0 + (y1 - y0) * i / 6.0);
        // The floor keeps the wire visible on small stars. Heights of 30 and 24 give 3.3 and 2.64,
        // both above it.
        const double wire = std::max(2.4, star_ * 0.11);
        p.setBrush(Qt::NoBrush);
        // Three passes make a round wire: a wider dark outline, the metal, then a thin highlight
        // shifted up and left on the star only.
        p.setPen(QPen(QColor(80, 50, 10), wire + 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(star);
        p.drawPath(twist);
        p.setPen(QPen(QColor(225, 180, 70), wire, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(star);
        p.drawPath(twist);
        p.setPen(QPen(QColor(255, 245, 190), wire * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(star.translated(-wire * 0.2, -wire * 0.2));
    }

    double w_, h_, star_;
    // Derived in the constructor, and in order, since each height builds on the ones before it.
    double cx_ = 0, capTop_ = 0, capBottom_ = 0, top_ = 0, mouthY_ = 0, mouthRy_ = 0;
    std::vector<QPointF> profile_;
    QPainterPath body_;
};

BellLook goldLook()
{
    BellLook look;
    // The second, weaker rise at 0.82 stands for light reflected onto the shaded side and keeps
    // the metal from looking flat.
    look.body = {{0.00, QColor(70, 40, 5)},    {0.07, QColor(140, 88, 18)}, {0.16, QColor(228, 176, 62)},
                 {0.24, QColor(255, 236, 160)}, {0.33, QColor(236, 186, 70)}, {0.50, QColor(185, 130, 30)},
                 {0.68, QColor(120, 74, 12)},   {0.82, QColor(200, 148, 45)}, {0.93, QColor(150, 98, 22)},
                 {1.00, QColor(80, 48, 8)}};
    look.inside = QColor(45, 25, 4);
    look.insideLit = QColor(160, 108, 30);
    look.lip = QColor(200, 150, 50);
    look.lipLit = QColor(255, 235, 150);
    look.tendril = {QColor(255, 226, 120), QColor(255, 244, 190), QColor(240, 196, 80), QColor(255, 255, 225),
                    QColor(220, 170, 60)};
    look.tendrilShadow = QColor(70, 40, 5);
    look.streak = QColor(255, 250, 225);
    look.frosted = false;
    look.seed = 301;
    return look;
}

BellLook whiteLook()
{
    BellLook look;
    look.body = {{0.00, QColor(150, 158, 182)}, {0.08, QColor(200, 206, 224)}, {0.22, QColor(250, 251, 255)},
                 {0.40, QColor(240, 243, 250)}, {0.65, QColor(222, 227, 240)}, {0.86, QColor(196, 203, 222)},
                 {1.00, QColor(150, 158, 184)}};
    look.inside = QColor(110, 118, 145);
    look.insideLit = QColor(215, 220, 235);
    look.lip = QColor(226, 230, 242);
    look.lipLit = QColor(255, 255, 255);
    // These are darker than the body, unlike the pale gold set, so the vines stand out against
    // white.
    look.tendril = {QColor(170, 177, 194), QColor(225, 229, 240), QColor(140, 148, 168), QColor(255, 255, 255),
                    QColor(110, 118, 140)};
    look.tendrilShadow = QColor(70, 78, 105);
    look.streak = QColor(255, 255, 255);
    look.frosted = true;
    look.seed = 402;
    return look;
}

}  // namespace

void drawGoldBell(QPainter& p, QSizeF size)
{
    // The fixed offsets inside Bell, such as the cap's margins, are measured in this frame, so
    // changing these numbers alters proportions and not just scale.
    constexpr double w = 282, h = 400;
    frame(p, size, {0, 0, w, h});
    Bell(w, h, 30).paint(p, goldLook());
}

void drawWhiteBell(QPainter& p, QSizeF size)
{
    // Slightly wider and lower than the gold bell, with a smaller star: the crown lies near 41.7
    // and the mouth line near 352.7.
    constexpr double w = 288, h = 376;
    frame(p, size, {0, 0, w, h});
    Bell(w, h, 24).paint(p, whiteLook());
}

}  // namespace assets::art
