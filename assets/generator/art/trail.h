#pragma once
// Marks laid along a painted line on curved glass: the scrolls on the blue bauble and the
// tendrils and lip of the bells.

#include "paint_kit.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assets::art {

// A point on a curved glass surface, with how squarely it faces the eye (1 head-on,
// 0 edge-on, below 0 turned away).
struct SurfacePoint {
    QPointF at;
    double facing;
};

// A polyline with a width at every point; the walkers below spread marks along it.
struct Trail {
    std::vector<QPointF> points;
    std::vector<double> widths;
    std::vector<double> light;  // 0 where the trail turns away from the eye, 1 facing it

    void add(QPointF at, double width, double lit = 1.0)
    {
        points.push_back(at);
        widths.push_back(width);
        light.push_back(lit);
    }
};

// Calls visit(point, direction, width, light) every `step` along the trail.
template <typename Visit>
void walk(const Trail& trail, double step, Visit visit)
{
    double carry = 0.0;
    for (std::size_t i = 1; i < trail.points.size(); ++i) {
        const QPointF a = trail.points[i - 1], b = trail.points[i];
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (len <= 0)
            continue;
        double at = carry;
        while (at < len) {
            const double t = at / len;
            visit(lerp(a, b, t), (b - a) / len, trail.widths[i - 1] + (trail.widths[i] - trail.widths[i - 1]) * t,
                  trail.light[i - 1] + (trail.light[i] - trail.light[i - 1]) * t);
            at += step;
        }
        carry = at - len;
    }
}

// Glitter is many tiny flakes, each catching the light differently; a few flash white.
void glitterTrail(QPainter& p, const Trail& trail, const std::vector<QColor>& palette, double flake, double density,
                  std::uint32_t seed);

}  // namespace assets::art
