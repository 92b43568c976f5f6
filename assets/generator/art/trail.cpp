/*
 * Scatters random flakes along a trail, visiting it at unit steps and painting small ellipses
 * across the local width, all from one seeded generator whose call order fixes the picture.
 */
#include "trail.h"

#include <algorithm>

namespace assets::art {

void glitterTrail(QPainter& p, const Trail& trail, const std::vector<QColor>& palette, double flake, double density,
                  std::uint32_t seed)
{
    Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    walk(trail, 1.0, [&](QPointF at, QPointF dir, double width, double lit) {
        const QPointF n(-dir.y(), dir.x());
        const double count = density * width * std::max(lit, 0.15);
        // The random start rounds the count by chance: for 2.3, a start below 0.3 gives three
        // flakes, any other two.
        for (double k = rng.uniform(0, 1); k < count; k += 1.0) {
            const QPointF spot = at + n * rng.uniform(-width / 2, width / 2) + dir * rng.uniform(-0.5, 0.5);
            const double r = flake * rng.uniform(0.45, 1.1);
            // The palette must not be empty, as its size is the divisor.
            QColor c = palette[rng.next() % palette.size()];
            c = mix(shade(c, 0.55), c, 0.35 + 0.65 * lit);
            p.setBrush(c);
            p.drawEllipse(spot, r, r);
        }
        if (rng.uniform(0, 1) < 0.05 * lit * width / 4) {
            const QPointF spot = at + n * rng.uniform(-width / 2, width / 2);
            p.setBrush(QColor(255, 255, 240));
            const double r = flake * rng.uniform(0.8, 1.5);
            p.drawEllipse(spot, r, r);
        }
    });
    p.restore();
}

}  // namespace assets::art
