#include "art.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace assets::art {

namespace {

constexpr double kPi = std::numbers::pi;

QColor mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor scaled(const QColor& c, double factor)
{
    return QColor::fromRgbF(float(std::clamp(c.redF() * factor, 0.0, 1.0)),
                            float(std::clamp(c.greenF() * factor, 0.0, 1.0)),
                            float(std::clamp(c.blueF() * factor, 0.0, 1.0)), c.alphaF());
}

QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

// ---------------------------------------------------------------------------------------
// Wood

// Maps a face's own coordinates (u along the plank, s across it, both 0..1) to the picture,
// so one grain routine serves the flat front as well as the receding top and underside.
using FaceMap = std::function<QPointF(double u, double s)>;

struct Knot {
    double u, s;   // centre on the face
    double width;  // along the plank, in face units
    double pull;   // how far the grain bends round it
};

struct WoodFace {
    FaceMap map;
    double length;  // pixels along the plank, so the grain has the same scale on every face
    int strips;
    QColor light, dark;
    std::vector<Knot> knots;
    std::uint32_t seed;
};

QPainterPath facePath(const FaceMap& map)
{
    QPainterPath path;
    path.moveTo(map(0, 0));
    path.lineTo(map(1, 0));
    path.lineTo(map(1, 1));
    path.lineTo(map(0, 1));
    path.closeSubpath();
    return path;
}

void paintWoodFace(QPainter& p, const WoodFace& face)
{
    Rng rng(face.seed);
    p.save();
    p.setClipPath(facePath(face.map), Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(mix(face.light, face.dark, 0.5));
    p.drawPath(facePath(face.map));

    // A shared, gently varying displacement keeps neighbouring grain lines from crossing.
    struct Wave {
        double amp, freq, phase, tilt;
    };
    std::vector<Wave> waves;
    for (int i = 0; i < 4; ++i)
        waves.push_back({rng.uniform(0.05, 0.16) / (1 + i), rng.uniform(0.6, 2.2) * (1 + i) * 2 * kPi / 1000.0,
                         rng.uniform(0, 2 * kPi), rng.uniform(-1.5, 1.5)});
    const auto displaced = [&](double u, double s) {
        const double x = u * face.length;
        double d = 0;
        for (const Wave& w : waves)
            d += w.amp * std::sin(x * w.freq + s * w.tilt + w.phase);
        for (const Knot& k : face.knots) {
            const double du = (u - k.u) / k.width;
            d += k.pull * std::tanh((s - k.s) / (k.pull * 1.6)) * std::exp(-du * du);
        }
        return s + d;
    };

    constexpr int steps = 220;
    const int strips = face.strips;
    // Growth rings: broad light and dark bands with some irregularity.
    const double ringFreq = rng.uniform(2.2, 3.4) * 2 * kPi;
    const double ringPhase = rng.uniform(0, 2 * kPi);
    const QPointF a = face.map(0, 0.5), b = face.map(1, 0.5);
    for (int k = -3; k < strips + 3; ++k) {
        const double s0 = double(k) / strips, s1 = double(k + 1) / strips;
        QPolygonF strip;
        for (int i = 0; i <= steps; ++i) {
            const double u = double(i) / steps;
            strip << face.map(u, displaced(u, s0));
        }
        for (int i = steps; i >= 0; --i) {
            const double u = double(i) / steps;
            strip << face.map(u, displaced(u, s1));
        }
        const double ring = 0.5 + 0.5 * std::sin(ringFreq * (s0 + s1) / 2 + ringPhase);
        const double tone = std::clamp(0.15 + 0.6 * ring * ring + rng.uniform(-0.18, 0.18), 0.0, 1.0);
        const QColor base = mix(face.light, face.dark, tone);
        QLinearGradient along(a, b);
        for (int stop = 0; stop <= 10; ++stop)
            along.setColorAt(stop / 10.0, scaled(base, rng.uniform(0.9, 1.1)));
        p.setBrush(along);
        p.drawPolygon(strip);
    }

    // Fine dark streaks that stop and start, as real grain does.
    for (int n = 0; n < strips * 3; ++n) {
        const double s = rng.uniform(-0.1, 1.1);
        const double u0 = rng.uniform(-0.2, 1.0);
        const double u1 = u0 + rng.uniform(0.08, 0.5);
        QPainterPath streak;
        for (int i = 0; i <= 60; ++i) {
            const double u = u0 + (u1 - u0) * i / 60.0;
            const QPointF at = face.map(u, displaced(u, s));
            if (i == 0)
                streak.moveTo(at);
            else
                streak.lineTo(at);
        }
        QPen pen(withAlpha(scaled(face.dark, 0.6), rng.uniform(0.25, 0.6)), rng.uniform(0.6, 1.4));
        pen.setCapStyle(Qt::RoundCap);
        p.strokePath(streak, pen);
    }

    // Knots: a dark heart inside a few rings, stretched along the board like the grain.
    for (const Knot& k : face.knots) {
        const QPointF c = face.map(k.u, displaced(k.u, k.s));
        const double rx = std::abs(face.map(k.u + k.width * 0.6, k.s).x() - face.map(k.u, k.s).x());
        const double ry = std::max(1.5, std::abs(face.map(k.u, k.s + k.pull * 0.8).y() - face.map(k.u, k.s).y()));
        for (int ring = 3; ring >= 1; --ring) {
            p.setPen(QPen(withAlpha(scaled(face.dark, 0.55), 0.12 + 0.08 * (3 - ring)), 1.4));
            p.setBrush(withAlpha(scaled(face.dark, 0.9), 0.18));
            p.drawEllipse(c, rx * (0.5 + 0.28 * ring), ry * (0.5 + 0.28 * ring));
        }
        p.setPen(Qt::NoPen);
        QRadialGradient g(c, 1.0);
        g.setColorAt(0.0, scaled(face.dark, 0.35));
        g.setColorAt(0.5, scaled(face.dark, 0.6));
        g.setColorAt(1.0, withAlpha(scaled(face.dark, 0.8), 0.0));
        p.save();
        p.translate(c);
        p.scale(rx * 0.7, ry * 0.7);
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
        p.restore();
    }
    p.restore();
}

// Light and shade laid over a finished face: `stops` run from s = 0 to s = 1.
void shadeFace(QPainter& p, const FaceMap& map, std::initializer_list<std::pair<double, QColor>> stops)
{
    QLinearGradient g(map(0.5, 0), map(0.5, 1));
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(facePath(map));
    p.restore();
}

// The ends of a plank fall off into shade, which rounds the long flat board a little.
void shadeEnds(QPainter& p, const FaceMap& map, double strength)
{
    QLinearGradient g(map(0, 0.5), map(1, 0.5));
    g.setColorAt(0.0, QColor(20, 6, 0, int(255 * strength)));
    g.setColorAt(0.03, QColor(20, 6, 0, 0));
    g.setColorAt(0.97, QColor(20, 6, 0, 0));
    g.setColorAt(1.0, QColor(20, 6, 0, int(255 * strength)));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(facePath(map));
    p.restore();
}

const QColor kWoodLight(196, 104, 62);
const QColor kWoodDark(112, 46, 24);

FaceMap flatFace(double width, double top, double bottom)
{
    return [=](double u, double s) { return QPointF(u * width, top + (bottom - top) * s); };
}

// A face seen at a slant: s = 0 is the near edge, full length; s = 1 the far edge, shortened.
FaceMap recedingFace(double width, double nearY, double farY, double inset)
{
    return [=](double u, double s) {
        const double left = inset * s, right = width - inset * s;
        return QPointF(left + (right - left) * u, nearY + (farY - nearY) * s);
    };
}

void paintFront(QPainter& p, double w, double top, double bottom, std::uint32_t seed, std::vector<Knot> knots)
{
    const FaceMap front = flatFace(w, top, bottom);
    paintWoodFace(p, {front, w, 11, kWoodLight, kWoodDark, std::move(knots), seed});
    // Lit from above: a bright rounded arris at the top, the lower part turning away.
    shadeFace(p, front, {{0.0, QColor(255, 225, 190, 190)},
                         {0.06, QColor(255, 215, 175, 110)},
                         {0.14, QColor(255, 210, 170, 30)},
                         {0.35, QColor(255, 200, 160, 5)},
                         {0.7, QColor(30, 10, 0, 20)},
                         {0.92, QColor(30, 10, 0, 90)},
                         {1.0, QColor(20, 5, 0, 160)}});
    shadeEnds(p, front, 0.35);
}

// ---------------------------------------------------------------------------------------
// Wicker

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

QPainterPath ellipsePath(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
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

// ---------------------------------------------------------------------------------------
// Leather

// A wallet panel: the fold side (left) rounder than the open side.
QPainterPath roundedPanel(const QRectF& r, double openRadius, double foldRadius)
{
    QPainterPath path;
    path.moveTo(r.left() + foldRadius, r.top());
    path.lineTo(r.right() - openRadius, r.top());
    path.arcTo(QRectF(r.right() - 2 * openRadius, r.top(), 2 * openRadius, 2 * openRadius), 90, -90);
    path.lineTo(r.right(), r.bottom() - openRadius);
    path.arcTo(QRectF(r.right() - 2 * openRadius, r.bottom() - 2 * openRadius, 2 * openRadius, 2 * openRadius), 0, -90);
    path.lineTo(r.left() + foldRadius, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * foldRadius, 2 * foldRadius, 2 * foldRadius), 270, -90);
    path.lineTo(r.left(), r.top() + foldRadius);
    path.arcTo(QRectF(r.left(), r.top(), 2 * foldRadius, 2 * foldRadius), 180, -90);
    path.closeSubpath();
    return path;
}

// Lit from the upper left, with the fine pebbling of grained hide laid over it.
void paintLeather(QPainter& p, const QPainterPath& area, const QColor& lit, const QColor& shade, std::uint32_t seed)
{
    const QRectF b = area.boundingRect();
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    QRadialGradient g(QPointF(b.left() + b.width() * 0.3, b.top() + b.height() * 0.25), std::max(b.width(), b.height()) * 0.95);
    g.setColorAt(0.0, lit);
    g.setColorAt(0.55, mix(lit, shade, 0.45));
    g.setColorAt(1.0, shade);
    p.setBrush(g);
    p.drawPath(area);

    Rng rng(seed);
    const int grains = int(b.width() * b.height() / 28);
    for (int i = 0; i < grains; ++i) {
        const QPointF at(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
        const double r = rng.uniform(0.5, 1.6);
        const bool dark = rng.next() % 5 != 0;
        p.setBrush(dark ? QColor(30, 12, 4, int(rng.uniform(15, 45))) : QColor(255, 220, 180, int(rng.uniform(8, 22))));
        p.drawEllipse(at, r * rng.uniform(0.8, 1.6), r);
    }
    // A few soft creases from use.
    for (int i = 0; i < 7; ++i) {
        const QPointF a(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
        const QPointF c = a + QPointF(rng.uniform(-60, 60), rng.uniform(-18, 18));
        const QPointF e = a + QPointF(rng.uniform(-110, 110), rng.uniform(-30, 30));
        QPainterPath crease(a);
        crease.quadTo(c, e);
        p.strokePath(crease, QPen(QColor(30, 12, 4, 22), rng.uniform(1.5, 3.0), Qt::SolidLine, Qt::RoundCap));
        p.strokePath(crease.translated(0, 2.0), QPen(QColor(255, 220, 180, 14), 1.5, Qt::SolidLine, Qt::RoundCap));
    }
    p.restore();
}

// Cut leather edges are sealed darker, with a faint light line where the face turns.
void paintEdge(QPainter& p, const QPainterPath& path)
{
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    p.strokePath(path, QPen(QColor(40, 18, 6), 5.0));
    p.strokePath(path, QPen(QColor(255, 215, 170, 45), 9.0));
    p.strokePath(path, QPen(QColor(40, 18, 6), 4.0));
    p.restore();
}

// Saddle stitching: slanted light stitches sunk into small holes.
void paintStitches(QPainter& p, const QPainterPath& path, double pitch)
{
    const double length = path.length();
    const int count = int(length / pitch);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double pct = path.percentAtLength(i * length / count);
        const QPointF at = path.pointAtPercent(pct);
        const double angle = path.angleAtPercent(pct);
        p.save();
        p.translate(at);
        p.rotate(-angle - 8);
        const double len = pitch * 0.62, thick = pitch * 0.3;
        p.setBrush(QColor(28, 12, 4, 170));
        p.drawRoundedRect(QRectF(-len / 2 - 0.8, -thick / 2 + 0.9, len + 1.6, thick + 0.6), thick / 2, thick / 2);
        QLinearGradient g(QPointF(0, -thick / 2), QPointF(0, thick / 2));
        g.setColorAt(0.0, QColor(250, 238, 212));
        g.setColorAt(1.0, QColor(200, 178, 138));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(-len / 2, -thick / 2, len, thick), thick / 2, thick / 2);
        p.restore();
    }
    p.restore();
}

// The top of a plastic card: rounded corners, a printed band and a glossy sheen.
void paintCardTop(QPainter& p, const QRectF& card, const QColor& colour, const QColor& band)
{
    QPainterPath shape;
    shape.addRoundedRect(card, card.height() * 0.09, card.height() * 0.09);
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient g(card.topLeft(), card.bottomRight());
    g.setColorAt(0.0, colour.lighter(135));
    g.setColorAt(0.5, colour);
    g.setColorAt(1.0, colour.darker(150));
    p.setBrush(g);
    p.drawPath(shape);
    p.setClipPath(shape, Qt::IntersectClip);
    p.setBrush(band);
    p.drawRect(QRectF(card.left(), card.top() + card.height() * 0.16, card.width(), card.height() * 0.09));
    QLinearGradient shine(card.topLeft(), QPointF(card.left(), card.top() + card.height() * 0.3));
    shine.setColorAt(0.0, QColor(255, 255, 255, 110));
    shine.setColorAt(0.25, QColor(255, 255, 255, 30));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawPath(shape);
    p.strokePath(shape, QPen(colour.darker(220), 2.0));
    p.restore();
}

// A brass press stud: a domed cap with a bright reflection and a darker ring round it.
void paintStud(QPainter& p, QPointF c, double r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 6, 150));
    p.drawEllipse(c + QPointF(r * 0.08, r * 0.14), r * 1.08, r * 1.08);
    QRadialGradient ring(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    ring.setColorAt(0.0, QColor(255, 236, 170));
    ring.setColorAt(0.5, QColor(190, 150, 70));
    ring.setColorAt(1.0, QColor(90, 62, 20));
    p.setBrush(ring);
    p.drawEllipse(c, r, r);
    QRadialGradient cap(c - QPointF(r * 0.25, r * 0.3), r * 0.9);
    cap.setColorAt(0.0, QColor(255, 248, 210));
    cap.setColorAt(0.35, QColor(226, 190, 100));
    cap.setColorAt(1.0, QColor(130, 94, 34));
    p.setBrush(cap);
    p.drawEllipse(c, r * 0.72, r * 0.72);
    paintHighlight(p, QRectF(c.x() - r * 0.5, c.y() - r * 0.55, r * 0.5, r * 0.36), 0.95);
    p.restore();
}

}  // namespace

void drawTopPlank(QPainter& p, QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double edge = h * 0.70;
    paintFront(p, w, 0, edge, 11, {{0.27, 0.55, 0.012, 0.09}, {0.71, 0.35, 0.009, 0.07}});

    // We look up at this plank, so its underside recedes downwards, in shadow.
    const FaceMap under = recedingFace(w, edge, h, w * 0.012);
    paintWoodFace(p, {under, w, 5, scaled(kWoodLight, 0.8), scaled(kWoodDark, 0.8), {}, 12});
    shadeFace(p, under, {{0.0, QColor(15, 4, 0, 150)}, {0.5, QColor(15, 4, 0, 110)}, {1.0, QColor(10, 2, 0, 170)}});
    shadeEnds(p, under, 0.4);
}

void drawMiddlePlank(QPainter& p, QSizeF size)
{
    const double w = size.width(), h = size.height();
    paintFront(p, w, 0, h, 21, {{0.12, 0.4, 0.011, 0.08}, {0.58, 0.62, 0.014, 0.09}, {0.86, 0.3, 0.008, 0.06}});
}

void drawBottomPlank(QPainter& p, QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double edge = h * 0.42;

    // Below eye level the top face shows, receding upwards and catching the light.
    const FaceMap top = recedingFace(w, edge, 0, w * 0.018);
    paintWoodFace(p, {top, w, 8, scaled(kWoodLight, 1.12), scaled(kWoodDark, 1.15), {{0.4, 0.45, 0.012, 0.08}}, 31});
    shadeFace(p, top, {{0.0, QColor(255, 228, 195, 120)}, {0.6, QColor(255, 220, 180, 80)}, {1.0, QColor(255, 210, 170, 40)}});
    shadeEnds(p, top, 0.3);

    paintFront(p, w, edge, h, 32, {{0.2, 0.6, 0.01, 0.08}, {0.77, 0.45, 0.013, 0.09}});
    // The front turns away from the light falling on the top face.
    shadeFace(p, flatFace(w, edge, h), {{0.0, QColor(30, 10, 0, 0)}, {0.1, QColor(30, 10, 0, 70)}, {1.0, QColor(30, 10, 0, 80)}});
}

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

void drawWallet(QPainter& p, QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double bodyTop = h * 0.13;
    const double radius = w * 0.06;
    p.setPen(Qt::NoPen);

    // The back half of the fold, seen as a darker lip above the front half.
    const QRectF back(0, bodyTop, w, h - bodyTop);
    const QPainterPath backPath = roundedPanel(back, radius, radius * 1.6);
    p.setBrush(QColor(70, 38, 20));
    p.drawPath(backPath);
    paintLeather(p, backPath, QColor(92, 52, 28), QColor(58, 30, 15), 61);

    // Cards standing in their pockets; only their tops clear the leather.
    paintCardTop(p, QRectF(w * 0.47, h * 0.045, w * 0.36, h * 0.4), QColor(38, 104, 170), QColor(230, 236, 245));
    paintCardTop(p, QRectF(w * 0.13, 0, w * 0.38, h * 0.4), QColor(214, 160, 40), QColor(120, 30, 30));

    const QRectF front(0, bodyTop + h * 0.035, w - w * 0.012, h - bodyTop - h * 0.035);
    {
        // The cards disappear into the dark of the pocket.
        QLinearGradient g(QPointF(0, front.top() - h * 0.05), QPointF(0, front.top()));
        g.setColorAt(0.0, QColor(20, 8, 2, 0));
        g.setColorAt(1.0, QColor(20, 8, 2, 150));
        p.setBrush(g);
        p.drawRect(QRectF(w * 0.1, bodyTop, w * 0.8, front.top() - bodyTop));
    }
    const QPainterPath frontPath = roundedPanel(front, radius, radius * 1.6);
    p.setBrush(QColor(108, 62, 34));
    p.drawPath(frontPath);
    paintLeather(p, frontPath, QColor(132, 80, 44), QColor(78, 42, 22), 62);
    {
        // The fold on the left is rounded and catches the light along its crest.
        QLinearGradient g(QPointF(0, 0), QPointF(w * 0.12, 0));
        g.setColorAt(0.0, QColor(30, 12, 4, 170));
        g.setColorAt(0.25, QColor(255, 220, 180, 55));
        g.setColorAt(0.45, QColor(255, 220, 180, 25));
        g.setColorAt(1.0, QColor(255, 220, 180, 0));
        p.setBrush(g);
        p.drawPath(frontPath);
        // Mouth of the wallet: the front edge is a little lit, below it the leather turns.
        QLinearGradient top(QPointF(0, front.top()), QPointF(0, front.top() + h * 0.06));
        top.setColorAt(0.0, QColor(255, 225, 190, 70));
        top.setColorAt(0.2, QColor(255, 225, 190, 20));
        top.setColorAt(1.0, QColor(255, 225, 190, 0));
        p.setBrush(top);
        p.drawPath(frontPath);
        QLinearGradient bottom(QPointF(0, h - h * 0.08), QPointF(0, h));
        bottom.setColorAt(0.0, QColor(20, 8, 2, 0));
        bottom.setColorAt(1.0, QColor(20, 8, 2, 120));
        p.setBrush(bottom);
        p.drawPath(frontPath);
    }
    paintEdge(p, frontPath);
    paintStitches(p, roundedPanel(front.adjusted(w * 0.035, h * 0.045, -w * 0.035, -h * 0.045), radius * 0.55, radius * 1.1),
                  w * 0.022);

    // A strap from the back closes over the open side and fastens with a press stud.
    const double strapTop = h * 0.46, strapBottom = h * 0.74;
    const QRectF strapBox(w * 0.69, strapTop, w * 0.31, strapBottom - strapTop);
    QPainterPath strap;
    {
        const double r = strapBox.height() / 2;
        strap.moveTo(strapBox.right(), strapBox.top());
        strap.lineTo(strapBox.left() + r, strapBox.top());
        strap.arcTo(QRectF(strapBox.left(), strapBox.top(), 2 * r, 2 * r), 90, 180);
        strap.lineTo(strapBox.right(), strapBox.bottom());
        strap.closeSubpath();
    }
    {
        // Its shadow falls only on the wallet, never on the ground.
        p.save();
        p.setClipPath(frontPath, Qt::IntersectClip);
        p.setBrush(QColor(20, 8, 2, 110));
        p.drawPath(strap.translated(-w * 0.008, h * 0.018));
        p.restore();
    }
    p.setBrush(QColor(96, 54, 30));
    p.drawPath(strap);
    paintLeather(p, strap, QColor(124, 72, 40), QColor(74, 40, 20), 63);
    {
        QLinearGradient g(QPointF(0, strapTop), QPointF(0, strapBottom));
        g.setColorAt(0.0, QColor(255, 225, 190, 60));
        g.setColorAt(0.2, QColor(255, 225, 190, 0));
        g.setColorAt(0.8, QColor(20, 8, 2, 0));
        g.setColorAt(1.0, QColor(20, 8, 2, 90));
        p.setBrush(g);
        p.drawPath(strap);
    }
    paintEdge(p, strap);
    {
        const double r = strapBox.height() / 2 - h * 0.04;
        QPainterPath seam;
        const QRectF in = strapBox.adjusted(h * 0.04, h * 0.04, w * 0.02, -h * 0.04);
        seam.moveTo(in.right(), in.top());
        seam.lineTo(in.left() + r, in.top());
        seam.arcTo(QRectF(in.left(), in.top(), 2 * r, 2 * r), 90, 180);
        seam.lineTo(in.right(), in.bottom());
        p.save();
        p.setClipPath(strap, Qt::IntersectClip);
        paintStitches(p, seam, w * 0.022);
        // Where the strap bends round the open edge to the back.
        QLinearGradient bend(QPointF(strapBox.right() - w * 0.03, 0), QPointF(strapBox.right(), 0));
        bend.setColorAt(0.0, QColor(20, 8, 2, 0));
        bend.setColorAt(1.0, QColor(20, 8, 2, 150));
        p.setBrush(bend);
        p.drawPath(strap);
        p.restore();
    }
    paintStud(p, QPointF(strapBox.left() + strapBox.height() * 0.62, (strapTop + strapBottom) / 2), strapBox.height() * 0.26);
}

}  // namespace assets::art
