// The blue glass bauble: gold glitter scrolls, a crimped cap and a satin ribbon.

#include "art.h"

#include "paint_kit.h"
#include "trail.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace assets::art {

namespace {

constexpr double kBaubleW = 370, kBaubleH = 400;
const QPointF kBallCentre(185, 234);
constexpr double kBallRadius = 166;
constexpr double kBallTilt = 0.22;  // seen a little from above

QPointF normal(QPointF v)
{
    const QPointF u = unit(v);
    return {-u.y(), u.x()};
}

// A strip drawn as joined quads; its light value turns the satin face toward or away from the eye.
void ribbonStrip(QPainter& p, const Trail& centre, const QColor& satin)
{
    p.save();
    for (std::size_t i = 1; i < centre.points.size(); ++i) {
        const QPointF a = centre.points[i - 1], b = centre.points[i];
        const QPointF na = normal(b - a) * (centre.widths[i - 1] / 2);
        const QPointF nb = normal(b - a) * (centre.widths[i] / 2);
        QPolygonF quad;
        quad << a + na << b + nb << b - nb << a - na;
        const double lit = (centre.light[i - 1] + centre.light[i]) / 2;
        const QColor c = mix(shade(satin, 0.45), satin.lighter(150), lit);
        p.setPen(QPen(c, 0.9));
        p.setBrush(c);
        p.drawPolygon(quad);
    }
    p.restore();
}

// A point on the ball given as longitude and latitude.
SurfacePoint onBall(double lon, double lat)
{
    const double x = std::cos(lat) * std::sin(lon);
    const double y = std::sin(lat);
    const double z = std::cos(lat) * std::cos(lon);
    const double y2 = y * std::cos(kBallTilt) + z * std::sin(kBallTilt);
    const double z2 = -y * std::sin(kBallTilt) + z * std::cos(kBallTilt);
    return {kBallCentre + QPointF(x, -y2) * kBallRadius, z2};
}

// A scroll on the ball: a long sweep that winds into a tight curl, painted on the glass.
Trail ballSpiral(double lon0, double lat0, double turns, double reach, double spin, double tilt, double width)
{
    Trail trail;
    const int steps = 420;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;                // 0 at the open end, 1 in the curl
        const double radius = reach * std::pow(1.0 - t, 1.35) + 0.01;
        const double angle = tilt + spin * turns * 2 * kPi * t;
        const double lon = lon0 + radius * std::cos(angle);
        const double lat = lat0 + radius * std::sin(angle) * 0.9;
        const SurfacePoint b = onBall(lon, lat);
        const double taper = 0.25 + 0.75 * std::sin(kPi * std::min(1.0, 0.15 + t * 1.1));
        trail.add(b.at, width * taper * std::sqrt(std::max(b.facing, 0.0)), std::clamp(b.facing * 1.4, 0.0, 1.0));
    }
    return trail;
}

void paintBallGlass(QPainter& p, const QPainterPath& ball)
{
    const QRectF r = ball.boundingRect();
    QRadialGradient body(kBallCentre + QPointF(-40, -45), kBallRadius * 1.15, kBallCentre + QPointF(-70, -80));
    body.setColorAt(0.00, QColor(70, 120, 225));
    body.setColorAt(0.22, QColor(28, 62, 168));
    body.setColorAt(0.55, QColor(12, 30, 110));
    body.setColorAt(0.85, QColor(6, 14, 62));
    body.setColorAt(1.00, QColor(4, 8, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(ball);

    // Light coming back through the glass from the far side.
    QRadialGradient back(kBallCentre + QPointF(70, 95), kBallRadius * 0.75);
    back.setColorAt(0.0, QColor(60, 110, 230, 150));
    back.setColorAt(0.6, QColor(40, 80, 200, 50));
    back.setColorAt(1.0, QColor(40, 80, 200, 0));
    p.setBrush(back);
    p.drawPath(ball);

    // Thin bright rim on the lit lower right edge.
    QPainterPath rim = ball.subtracted(circle(kBallCentre + QPointF(-9, -11), kBallRadius - 4));
    QLinearGradient rimLight(r.topLeft(), r.bottomRight());
    rimLight.setColorAt(0.45, QColor(120, 170, 255, 0));
    rimLight.setColorAt(0.85, QColor(140, 190, 255, 190));
    rimLight.setColorAt(1.00, QColor(190, 220, 255, 230));
    p.setBrush(rimLight);
    p.drawPath(rim);
}

void paintBallHighlights(QPainter& p, const QPainterPath& ball)
{
    p.save();
    p.setClipPath(ball);
    p.setPen(Qt::NoPen);
    // The window reflected on the glass, bent by the curve: four panes.
    const double lon0 = -0.95, lon1 = -0.45, lat0 = 0.28, lat1 = 0.78;
    auto pane = [&](double a0, double a1, double b0, double b1) {
        QPainterPath path;
        const int n = 16;
        for (int i = 0; i <= n; ++i)
            (i == 0 ? path.moveTo(onBall(a0 + (a1 - a0) * i / n, b0).at) : path.lineTo(onBall(a0 + (a1 - a0) * i / n, b0).at));
        for (int i = 0; i <= n; ++i)
            path.lineTo(onBall(a1, b0 + (b1 - b0) * i / n).at);
        for (int i = n; i >= 0; --i)
            path.lineTo(onBall(a0 + (a1 - a0) * i / n, b1).at);
        for (int i = n; i >= 0; --i)
            path.lineTo(onBall(a0, b0 + (b1 - b0) * i / n).at);
        path.closeSubpath();
        return path;
    };
    const double gapLon = 0.035, gapLat = 0.035;
    const double midLon = (lon0 + lon1) / 2, midLat = (lat0 + lat1) / 2;
    QLinearGradient fade(onBall(lon0, lat1).at, onBall(lon1, lat0).at);
    fade.setColorAt(0.0, QColor(255, 255, 255, 250));
    fade.setColorAt(0.6, QColor(235, 242, 255, 215));
    fade.setColorAt(1.0, QColor(210, 225, 255, 120));
    p.setBrush(fade);
    p.drawPath(pane(lon0, midLon - gapLon, midLat + gapLat, lat1));
    p.drawPath(pane(midLon + gapLon, lon1, midLat + gapLat, lat1));
    p.drawPath(pane(lon0, midLon - gapLon, lat0, midLat - gapLat));
    p.drawPath(pane(midLon + gapLon, lon1, lat0, midLat - gapLat));

    // A softer glow around the window, and a small second reflection low on the right.
    paintHighlight(p, QRectF(onBall(-1.05, 0.9).at, onBall(-0.3, 0.15).at).adjusted(-20, -20, 20, 20), 0.35);
    paintHighlight(p, QRectF(kBallCentre + QPointF(78, 70), QSizeF(34, 22)), 0.7);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(kBallCentre + QPointF(95, 81), 6, 4);
    p.restore();
}

void paintBallSpirals(QPainter& p, const QPainterPath& ball)
{
    const std::vector<QColor> gold = {QColor(255, 214, 90), QColor(238, 180, 52), QColor(200, 140, 30),
                                      QColor(255, 236, 150), QColor(170, 110, 25), QColor(250, 200, 70)};
    struct Scroll {
        double lon, lat, turns, reach, spin, tilt, width;
    };
    const Scroll scrolls[] = {
        {0.05, 0.02, 1.6, 0.62, 1, 3.5, 22},     // the big one in the middle
        {-0.95, -0.55, 1.3, 0.55, -1, 0.2, 17},  // low left
        {0.95, -0.45, 1.3, 0.50, 1, 2.8, 16},    // low right
        {0.75, 0.75, 1.2, 0.45, -1, 3.9, 15},    // up right
        {-0.55, 0.95, 1.1, 0.35, 1, 0.8, 12},    // up left, beside the window
        {-0.10, -1.05, 1.1, 0.40, -1, 1.6, 13},  // underneath
    };
    p.save();
    p.setClipPath(ball);
    std::uint32_t seed = 11;
    for (const Scroll& s : scrolls) {
        const Trail trail = ballSpiral(s.lon, s.lat, s.turns, s.reach, s.spin, s.tilt, s.width);
        // A dark glue line under the glitter so the gold stands off the blue.
        walk(trail, 1.5, [&](QPointF at, QPointF, double width, double lit) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 40, 10, int(150 * std::max(lit, 0.2))));
            p.drawEllipse(at + QPointF(1.5, 2), width * 0.55, width * 0.55);
        });
        walk(trail, 1.5, [&](QPointF at, QPointF, double width, double lit) {
            p.setBrush(withAlpha(mix(QColor(120, 80, 20), QColor(210, 160, 50), lit), 235));
            p.drawEllipse(at, width * 0.45, width * 0.45);
        });
        glitterTrail(p, trail, gold, 1.5, 0.9, seed++);
    }
    // Loose flakes that fell beside the scrolls.
    paintGlitter(p, ball, QColor(255, 220, 120), 90, 1.2, 77);
    p.restore();
}

void paintBallCap(QPainter& p)
{
    const double top = 52, bottom = 84, half = 36;
    const double cx = kBallCentre.x();
    // Crimped petals press the cap onto the neck.
    QPainterPath cap;
    cap.moveTo(cx - half, top + 4);
    cap.lineTo(cx - half, bottom - 10);
    const int petals = 9;
    for (int i = 0; i < petals; ++i) {
        const double x0 = cx - half + 2 * half * i / petals;
        const double x1 = cx - half + 2 * half * (i + 1) / petals;
        const double sag = 6 * std::sin(kPi * (i + 0.5) / petals);
        cap.quadTo((x0 + x1) / 2, bottom + sag, x1, bottom - 10 + sag * 0.5);
    }
    cap.lineTo(cx + half, top + 4);
    cap.quadTo(cx, top - 3, cx - half, top + 4);
    QLinearGradient metal(cx - half, 0, cx + half, 0);
    metal.setColorAt(0.00, QColor(110, 70, 15));
    metal.setColorAt(0.18, QColor(225, 175, 60));
    metal.setColorAt(0.32, QColor(255, 240, 170));
    metal.setColorAt(0.45, QColor(230, 180, 65));
    metal.setColorAt(0.70, QColor(160, 110, 25));
    metal.setColorAt(0.88, QColor(205, 150, 45));
    metal.setColorAt(1.00, QColor(100, 62, 12));
    p.setPen(QPen(QColor(90, 55, 10), 1.2));
    p.setBrush(metal);
    p.drawPath(cap);
    // Fluting.
    p.save();
    p.setClipPath(cap);
    for (int i = 1; i < 14; ++i) {
        const double x = cx - half + 2 * half * i / 14.0;
        p.setPen(QPen(QColor(110, 70, 15, 150), 1.3));
        p.drawLine(QPointF(x, top + 6), QPointF(x, bottom + 8));
        p.setPen(QPen(QColor(255, 235, 160, 120), 0.9));
        p.drawLine(QPointF(x + 1.6, top + 6), QPointF(x + 1.6, bottom + 8));
    }
    // A ring rolled round the top edge.
    p.setPen(Qt::NoPen);
    QLinearGradient band(0, top, 0, top + 10);
    band.setColorAt(0.0, QColor(255, 240, 170));
    band.setColorAt(0.5, QColor(215, 165, 55));
    band.setColorAt(1.0, QColor(120, 80, 18));
    p.setBrush(band);
    p.drawRect(QRectF(cx - half, top - 4, 2 * half, 13));
    p.restore();
    // The top face.
    p.setPen(QPen(QColor(90, 55, 10), 1));
    p.setBrush(QColor(150, 100, 25));
    p.drawEllipse(QPointF(cx, top + 1), half - 3, 4.5);
    // The spring wire loop.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 60, 15), 4.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath loop;
    loop.moveTo(cx - 11, top + 1);
    loop.cubicTo(cx - 13, top - 22, cx + 13, top - 22, cx + 11, top + 1);
    p.drawPath(loop);
    p.setPen(QPen(QColor(235, 200, 110), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(loop);
}

// Gift ribbon pulled over a blade: it springs into ringlets.
Trail ringlet(QPointF start, QPointF end, double radius, double turns, double width, double phase)
{
    Trail t;
    const QPointF axis = end - start;
    const QPointF side = normal(axis);
    const int steps = 260;
    for (int i = 0; i <= steps; ++i) {
        const double s = double(i) / steps;
        const double a = phase + turns * 2 * kPi * s;
        const double r = radius * (0.55 + 0.45 * std::sin(kPi * std::min(1.0, s * 1.6)));
        const QPointF at = start + axis * s + side * (r * std::sin(a)) + unit(axis) * (0.85 * r * std::cos(a));
        // The strip's face is wide where it crosses the axis, narrow at the turns.
        const double face = std::abs(std::cos(a));
        t.add(at, width * (0.35 + 0.65 * face) * (1.0 - 0.4 * s), 0.5 + 0.5 * std::cos(a));
    }
    return t;
}

void paintBallRibbon(QPainter& p, bool front)
{
    const QColor satin(40, 95, 215);
    const double cx = kBallCentre.x();
    const double knotY = 44;
    if (!front) {
        // The hanging loop, rising from the wire with a half twist in it.
        Trail loop;
        const int n = 160;
        for (int i = 0; i <= n; ++i) {
            const double s = double(i) / n;
            const double a = 2 * kPi * s;
            const QPointF at(cx + 27 * std::sin(a) * (0.75 + 0.25 * (1 - std::cos(a)) / 2),
                             knotY - 2 - 42 * (1 - std::cos(a)) / 2);
            const double twist = std::cos(a / 2 + 0.5);
            loop.add(at, 15 * (0.35 + 0.65 * std::abs(twist)), 0.5 + 0.5 * twist);
        }
        ribbonStrip(p, loop, satin);
        return;
    }
    // Two ringlets springing out from the knot over the shoulders.
    ribbonStrip(p, ringlet(QPointF(cx - 10, knotY), QPointF(10, 132), 19, 3.2, 13, 0.3), satin);
    ribbonStrip(p, ringlet(QPointF(cx + 10, knotY), QPointF(360, 140), 19, 3.2, 13, 2.1), satin);
    p.setPen(QPen(QColor(20, 50, 140), 1));
    QLinearGradient knot(cx - 14, 0, cx + 14, 0);
    knot.setColorAt(0, QColor(25, 60, 160));
    knot.setColorAt(0.4, satin.lighter(160));
    knot.setColorAt(1, QColor(20, 50, 140));
    p.setBrush(knot);
    p.drawEllipse(QPointF(cx, knotY), 14, 9);
}

}  // namespace

void drawBlueBauble(QPainter& p, QSizeF size)
{
    frame(p, size, {0, 0, kBaubleW, kBaubleH});
    const QPainterPath ball = circle(kBallCentre, kBallRadius);
    paintBallRibbon(p, false);
    paintBallGlass(p, ball);
    paintBallSpirals(p, ball);
    paintBallHighlights(p, ball);
    paintBallCap(p);
    paintBallRibbon(p, true);
}

}  // namespace assets::art
