// The three shelf planks: grained wood, lit from above.

#include "art.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace assets::art {

namespace {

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
            along.setColorAt(stop / 10.0, shade(base, rng.uniform(0.9, 1.1)));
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
        QPen pen(withAlpha(shade(face.dark, 0.6), int(rng.uniform(64, 153))), rng.uniform(0.6, 1.4));
        pen.setCapStyle(Qt::RoundCap);
        p.strokePath(streak, pen);
    }

    // Knots: a dark heart inside a few rings, stretched along the board like the grain.
    for (const Knot& k : face.knots) {
        const QPointF c = face.map(k.u, displaced(k.u, k.s));
        const double rx = std::abs(face.map(k.u + k.width * 0.6, k.s).x() - face.map(k.u, k.s).x());
        const double ry = std::max(1.5, std::abs(face.map(k.u, k.s + k.pull * 0.8).y() - face.map(k.u, k.s).y()));
        for (int ring = 3; ring >= 1; --ring) {
            p.setPen(QPen(withAlpha(shade(face.dark, 0.55), 31 + 20 * (3 - ring)), 1.4));
            p.setBrush(withAlpha(shade(face.dark, 0.9), 46));
            p.drawEllipse(c, rx * (0.5 + 0.28 * ring), ry * (0.5 + 0.28 * ring));
        }
        p.setPen(Qt::NoPen);
        QRadialGradient g(c, 1.0);
        g.setColorAt(0.0, shade(face.dark, 0.35));
        g.setColorAt(0.5, shade(face.dark, 0.6));
        g.setColorAt(1.0, withAlpha(shade(face.dark, 0.8), 0));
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

}  // namespace

void drawTopPlank(QPainter& p, QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double edge = h * 0.70;
    paintFront(p, w, 0, edge, 11, {{0.27, 0.55, 0.012, 0.09}, {0.71, 0.35, 0.009, 0.07}});

    // We look up at this plank, so its underside recedes downwards, in shadow.
    const FaceMap under = recedingFace(w, edge, h, w * 0.012);
    paintWoodFace(p, {under, w, 5, shade(kWoodLight, 0.8), shade(kWoodDark, 0.8), {}, 12});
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
    paintWoodFace(p, {top, w, 8, shade(kWoodLight, 1.12), shade(kWoodDark, 1.15), {{0.4, 0.45, 0.012, 0.08}}, 31});
    shadeFace(p, top, {{0.0, QColor(255, 228, 195, 120)}, {0.6, QColor(255, 220, 180, 80)}, {1.0, QColor(255, 210, 170, 40)}});
    shadeEnds(p, top, 0.3);

    paintFront(p, w, edge, h, 32, {{0.2, 0.6, 0.01, 0.08}, {0.77, 0.45, 0.013, 0.09}});
    // The front turns away from the light falling on the top face.
    shadeFace(p, flatFace(w, edge, h), {{0.0, QColor(30, 10, 0, 0)}, {0.1, QColor(30, 10, 0, 70)}, {1.0, QColor(30, 10, 0, 80)}});
}

}  // namespace assets::art
