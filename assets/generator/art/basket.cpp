// The wicker basket: a woven body, rope rims and a wrapped handle.

#include "art.h"

#include "paint_kit.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace assets::art {

namespace {

// A line measured by its length, so strands can be laid along it at even spacing.
class Polyline {
public:
    explicit Polyline(std::vector<QPointF> points) : points_(std::move(points))
    {
        lengths_.push_back(0);
        for (std::size_t i = 1; i < points_.size(); ++i)
            lengths_.push_back(lengths_.back() + QLineF(points_[i - 1], points_[i]).length());
    }
    double length() const { return lengths_.back(); }
    QPointF at(double d) const
    {
        const auto [i, f] = locate(d);
        return points_[i] + (points_[i + 1] - points_[i]) * f;
    }
    // The unit normal to the left of the direction of travel.
    QPointF normal(double d) const
    {
        const auto [i, f] = locate(d);
        const QPointF t = points_[i + 1] - points_[i];
        const double l = std::hypot(t.x(), t.y());
        return QPointF(t.y() / l, -t.x() / l);
    }

private:
    std::pair<std::size_t, double> locate(double d) const
    {
        d = std::clamp(d, 0.0, length());
        auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
        std::size_t i = std::min<std::size_t>(std::max<std::ptrdiff_t>(it - lengths_.begin(), 1) - 1, points_.size() - 2);
        const double span = lengths_[i + 1] - lengths_[i];
        return {i, span > 0 ? (d - lengths_[i]) / span : 0.0};
    }
    std::vector<QPointF> points_;
    std::vector<double> lengths_;
};

Polyline ellipseLine(double cx, double cy, double rx, double ry, double from, double to)
{
    std::vector<QPointF> pts;
    for (int i = 0; i <= 240; ++i) {
        const double phi = from + (to - from) * i / 240.0;
        pts.push_back(QPointF(cx + rx * std::cos(phi), cy + ry * std::sin(phi)));
    }
    return Polyline(pts);
}

// Pale straw, from the shadow in the gaps up to the shine on a rounded strand.
QColor straw(double x)
{
    static const QColor ramp[] = {QColor(70, 42, 16), QColor(138, 92, 40), QColor(196, 150, 82),
                                  QColor(230, 196, 128), QColor(247, 226, 168), QColor(255, 245, 210)};
    x = std::clamp(x, 0.0, 1.0) * 5;
    const int i = std::min(int(x), 4);
    return mix(ramp[i], ramp[i + 1], x - i);
}

// Strands wound slantwise round a core, like a rolled rim or a wrapped handle.
void paintRope(QPainter& p, const Polyline& line, double fullHalf, double pitch, double slant, double light, Rng& rng,
               bool taperEnds = false)
{
    // A tapered rope tucks its ends away instead of stopping square.
    const auto halfAt = [&](double d) {
        if (!taperEnds)
            return fullHalf;
        const double fromEnd = std::min(d, line.length() - d) / (fullHalf * 4);
        return fullHalf * std::sqrt(std::clamp(fromEnd, 0.05, 1.0));
    };
    p.save();
    p.setPen(Qt::NoPen);
    const int count = std::max(1, int(std::round(line.length() / pitch)));
    const double step = line.length() / count;
    // The core, seen in the gaps between the turns.
    {
        QPolygonF core;
        for (int i = 0; i <= 100; ++i) {
            const double d = line.length() * i / 100;
            core << line.at(d) + line.normal(d) * halfAt(d);
        }
        for (int i = 100; i >= 0; --i) {
            const double d = line.length() * i / 100;
            core << line.at(d) - line.normal(d) * halfAt(d) * 0.98;
        }
        p.setBrush(straw(0.22 * light));
        p.drawPolygon(core);
    }
    for (int k = -1; k <= count; ++k) {
        const double d0 = k * step + step * 0.08, d1 = d0 + step * 0.98;
        const double shade = light * rng.uniform(0.92, 1.06);
        QPolygonF strand;
        constexpr int n = 8;
        const auto edge = [&](double d, double e) {
            const double along = d + slant * (1 - e) / 2;
            return line.at(along) + line.normal(along) * (halfAt(along) * e);
        };
        for (int i = 0; i <= n; ++i)
            strand << edge(d0, 1 - 2.0 * i / n);
        for (int i = n; i >= 0; --i)
            strand << edge(d1, 1 - 2.0 * i / n);
        const double mid = (d0 + d1) / 2 + slant / 2;
        const double half = halfAt(mid);
        QLinearGradient g(line.at(mid) + line.normal(mid) * half, line.at(mid) - line.normal(mid) * half);
        g.setColorAt(0.0, straw(0.35 * shade));
        g.setColorAt(0.3, straw(0.8 * shade));
        g.setColorAt(0.45, straw(0.9 * shade));
        g.setColorAt(0.75, straw(0.6 * shade));
        g.setColorAt(1.0, straw(0.3 * shade));
        p.setBrush(g);
        p.drawPolygon(strand);
    }
    p.restore();
}

// The body of the basket: an oval that narrows towards its foot. `t` runs 0..1 from the
// left flank to the right one, `v` 0..1 from the rim down to the foot.
struct Basket {
    double cx, cy, rx, ry, taper, drop;

    double rxAt(double v) const { return rx * (1 - (1 - taper) * std::pow(v, 1.4)); }
    QPointF front(double t, double v) const
    {
        const double theta = kPi * (1 - t);
        return QPointF(cx + rxAt(v) * std::cos(theta), cy + drop * v + ry * std::sin(theta));
    }
    QPointF inside(double t, double v) const
    {
        const double theta = kPi * (1 + t);
        return QPointF(cx + rxAt(v) * std::cos(theta), cy + drop * v + ry * std::sin(theta));
    }
    QPainterPath bodyPath() const
    {
        QPolygonF outline;
        for (int i = 0; i <= 60; ++i)
            outline << front(0, i / 60.0);
        for (int i = 0; i <= 120; ++i)
            outline << front(i / 120.0, 1);
        for (int i = 60; i >= 0; --i)
            outline << front(1, i / 60.0);
        for (int i = 120; i >= 0; --i)
            outline << front(i / 120.0, 0);
        QPainterPath path;
        path.addPolygon(outline);
        path.closeSubpath();
        return path;
    }
};

using Surface = std::function<QPointF(double t, double v)>;
using Lighting = std::function<double(double t, double v)>;

// Plain weave: upright stakes, and weavers passing in front of one stake and behind the next,
// each row starting one stake later than the row above.
void paintWeave(QPainter& p, const Surface& at, int stakes, int rows, const Lighting& light, Rng& rng)
{
    p.save();
    p.setPen(Qt::NoPen);
    const auto tOf = [&](double i) { return std::clamp(i / stakes, 0.0, 1.0); };
    const auto vOf = [&](double j) { return j / rows; };

    const auto rodShape = [&](double t0, double t1, double v0, double v1, bool across, int n) {
        // A strand's outline: flat along its length, rounded off at its ends.
        QPolygonF shape;
        for (int i = 0; i <= n; ++i) {
            const double a = double(i) / n;
            const double hgt = std::pow(std::max(0.0, 1 - std::pow(std::abs(2 * a - 1), 6)), 0.5);
            if (across)
                shape << at(t0 + (t1 - t0) * a, (v0 + v1) / 2 - (v1 - v0) / 2 * hgt);
            else
                shape << at((t0 + t1) / 2 - (t1 - t0) / 2 * hgt, v0 + (v1 - v0) * a);
        }
        for (int i = n; i >= 0; --i) {
            const double a = double(i) / n;
            const double hgt = std::pow(std::max(0.0, 1 - std::pow(std::abs(2 * a - 1), 6)), 0.5);
            if (across)
                shape << at(t0 + (t1 - t0) * a, (v0 + v1) / 2 + (v1 - v0) / 2 * hgt);
            else
                shape << at((t0 + t1) / 2 + (t1 - t0) / 2 * hgt, v0 + (v1 - v0) * a);
        }
        return shape;
    };
    const auto roundShade = [&](QPointF from, QPointF to, double l) {
        QLinearGradient g(from, to);
        g.setColorAt(0.0, straw(0.3 * l));
        g.setColorAt(0.3, straw(0.78 * l));
        g.setColorAt(0.45, straw(0.86 * l));
        g.setColorAt(0.8, straw(0.55 * l));
        g.setColorAt(1.0, straw(0.28 * l));
        return g;
    };
    const auto endShade = [&](QPointF from, QPointF to, double strength) {
        QLinearGradient g(from, to);
        g.setColorAt(0.0, QColor(50, 28, 6, int(255 * strength)));
        g.setColorAt(0.22, QColor(50, 28, 6, 0));
        g.setColorAt(0.78, QColor(50, 28, 6, 0));
        g.setColorAt(1.0, QColor(50, 28, 6, int(255 * strength)));
        return g;
    };

    const double stakeHalf = 0.2;
    // Stakes run the full height behind everything and show in the gaps.
    for (int i = 0; i <= stakes; ++i) {
        const double t = tOf(i);
        const double half = stakeHalf / stakes;
        const double l = light(t, 0.5) * 0.8;
        p.setBrush(roundShade(at(t - half, 0.5), at(t + half, 0.5), l));
        p.drawPolygon(rodShape(t - half, t + half, -0.05, 1.05, false, 24));
    }
    const double gap = 0.09 / rows;
    for (int j = 0; j < rows; ++j) {
        const double v0 = vOf(j) + gap, v1 = vOf(j + 1) - gap;
        for (int i = (j % 2); i <= stakes + 1; i += 2) {
            const double t0 = tOf(i - 1), t1 = tOf(i + 1);
            if (t1 <= t0)
                continue;
            const double tc = (t0 + t1) / 2, vc = (v0 + v1) / 2;
            const double l = light(tc, vc) * rng.uniform(0.93, 1.05);
            const QPolygonF shape = rodShape(t0, t1, v0, v1, true, 24);
            p.setBrush(roundShade(at(tc, v0), at(tc, v1), l));
            p.drawPolygon(shape);
            p.setBrush(endShade(at(t0, vc), at(t1, vc), 0.55));
            p.drawPolygon(shape);
        }
        // Where the stake passes in front of this row.
        for (int i = (j + 1) % 2; i <= stakes; i += 2) {
            const double t = tOf(i);
            const double half = stakeHalf / stakes;
            const double l = light(t, (v0 + v1) / 2) * rng.uniform(0.95, 1.05);
            const QPolygonF shape = rodShape(t - half, t + half, v0 - gap * 0.5, v1 + gap * 0.5, false, 12);
            p.setBrush(roundShade(at(t - half, (v0 + v1) / 2), at(t + half, (v0 + v1) / 2), l));
            p.drawPolygon(shape);
            p.setBrush(endShade(at(t, v0 - gap), at(t, v1 + gap), 0.5));
            p.drawPolygon(shape);
        }
    }
    p.restore();
}

}  // namespace

void drawBasket(QPainter& p, QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double rimTube = w * 0.024;
    const double footTube = w * 0.019;
    const double handleHalf = w * 0.027;
    const Basket b{w / 2, h * 0.47, w / 2 - rimTube, h * 0.125, 0.76, h * 0.97 - footTube - h * 0.47 - h * 0.125};

    Rng rng(41);

    // The far inside wall, deep in shade; it has to be solid all over.
    const QPainterPath mouth = ellipsePath(QPointF(b.cx, b.cy), b.rx - rimTube * 0.6, b.ry - rimTube * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 30, 12));
    p.drawPath(mouth);
    p.save();
    p.setClipPath(mouth, Qt::IntersectClip);
    paintWeave(p, [&](double t, double v) { return b.inside(t, v); }, 13, 9,
               [&](double t, double v) { return 0.42 - 0.2 * v - 0.1 * std::abs(t - 0.4); }, rng);
    {
        // The near wall shades the bottom of what is seen inside.
        QLinearGradient g(QPointF(0, b.cy - b.ry), QPointF(0, b.cy + b.ry));
        g.setColorAt(0.0, QColor(20, 10, 0, 40));
        g.setColorAt(0.5, QColor(20, 10, 0, 120));
        g.setColorAt(1.0, QColor(15, 6, 0, 220));
        p.setBrush(g);
        p.drawPath(mouth);
    }
    p.restore();

    // The rim behind, the handle, then the body and the rim in front of the handle's feet.
    paintRope(p, ellipseLine(b.cx, b.cy, b.rx, b.ry, kPi, 2 * kPi), rimTube, 11.0, 6.0, 0.8, rng);

    const Polyline handle = [&] {
        std::vector<QPointF> pts;
        const double a = b.rx - rimTube * 0.15, top = b.cy - handleHalf;
        for (int i = 0; i <= 200; ++i) {
            const double phi = kPi * (1 - i / 200.0);
            // A little fuller than half an ellipse at the shoulders, as a bent rod springs.
            const double lift = std::pow(std::sin(phi), 0.8);
            pts.push_back(QPointF(b.cx + a * std::cos(phi), b.cy - top * lift));
        }
        return Polyline(pts);
    }();
    paintRope(p, handle, handleHalf, 13.0, 9.0, 1.0, rng);

    const QPainterPath body = b.bodyPath();
    p.setBrush(QColor(86, 54, 22));
    p.drawPath(body);
    p.save();
    p.setClipPath(body, Qt::IntersectClip);
    paintWeave(p, [&](double t, double v) { return b.front(t, v); }, 26, 10,
               [&](double t, double v) {
                   const double theta = kPi * (1 - t);
                   return 0.62 + 0.48 * std::max(0.0, 0.75 * std::sin(theta) - 0.45 * std::cos(theta)) - 0.18 * v;
               },
               rng);
    {
        // Round the body: its flanks turn away, its foot sits in its own shade.
        QLinearGradient g(b.front(0, 0.5), b.front(1, 0.5));
        g.setColorAt(0.0, QColor(40, 20, 0, 110));
        g.setColorAt(0.1, QColor(40, 20, 0, 0));
        g.setColorAt(0.85, QColor(40, 20, 0, 0));
        g.setColorAt(1.0, QColor(40, 20, 0, 150));
        p.setBrush(g);
        p.drawPath(body);
        // Under the rim's lip the wall is in shadow.
        QLinearGradient lip(QPointF(0, b.cy + b.ry), QPointF(0, b.cy + b.ry + rimTube * 2.5));
        lip.setColorAt(0.0, QColor(40, 20, 0, 140));
        lip.setColorAt(1.0, QColor(40, 20, 0, 0));
        p.setBrush(lip);
        p.drawPath(body);
    }
    p.restore();

    paintRope(p, ellipseLine(b.cx, b.cy + b.drop, b.rx * b.taper * 0.97, b.ry, 0.03, kPi - 0.03), footTube, 9.0, 5.0, 0.85,
              rng, true);
    paintRope(p, ellipseLine(b.cx, b.cy, b.rx, b.ry, 0, kPi), rimTube, 11.0, 6.0, 1.0, rng);

    // Cross lashing where each end of the handle is bound to the rim.
    for (const double side : {-1.0, 1.0}) {
        const QPointF at(b.cx + side * b.rx, b.cy);
        for (int k = -2; k <= 2; ++k) {
            std::vector<QPointF> pts;
            for (int i = 0; i <= 12; ++i) {
                const double e = i / 12.0 - 0.5;
                pts.push_back(at + QPointF(side * (-handleHalf * 1.5 * e) - side * rimTube * 0.1,
                                           k * rimTube * 0.55 + e * rimTube * 1.4 - rimTube * 0.3));
            }
            paintRope(p, Polyline(pts), rimTube * 0.24, 40.0, 0.0, 1.05, rng);
        }
    }
}

}  // namespace assets::art
