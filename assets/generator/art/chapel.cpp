// The chapel: a white nave with a red roof and a bell turret on its ridge.

#include "art.h"

#include "gabled_block.h"

namespace assets::art {

// Paints in back-to-front order: nave walls with their openings, then the roof and its frost, then
// the turret that stands on the ridge. Nothing is depth-sorted, so moving a block of calls changes
// what covers what.
void drawChapel(QPainter& p, QSizeF size)
{
    const QColor wall(244, 245, 251);
    const QColor roof(204, 26, 38);
    const Block nave{0, 70, 30, 30, 24, 3, 3};
    const RidgeBox tower{9, 23, 8, 22, -72};
    constexpr double spireH = 17;
    constexpr double crossH = 8;
    // Heights are negative, as y grows downward. The spire stands on a cornice 1.5 high: with the
    // turret's top at -72 the apex lies at -72 - 1.5 - 17 = -90.5. The paintSpire call below
    // repeats the same base and height, so change both together.
    const double apexY = tower.top - 1.5 - spireH;
    const QPointF spireApex = at((tower.x0 + tower.x1) / 2, apexY, (tower.z0 + tower.z1) / 2);

    const double left = at(-nave.leftOverhang, nave.eaveY(), -nave.overhang).x() - 0.3;
    // Depth shifts points sideways, so the right limit comes from the back corner of the eaves and
    // the left one from the front corner.
    const double right = at(nave.x1 + nave.overhang, nave.eaveY(), nave.depth + nave.overhang).x() + 0.3;
    frame(p, size, QRectF(QPointF(left, spireApex.y() - crossH), QPointF(right, 0)));

    const BlockLook look{wall, roof, 0.6, 6, 14, 101};
    paintBlockShell(p, nave, look);

    const WindowLook lead{QColor(196, 150, 62), 1.2, Bars::Upright};
    const QPainterPath front = closed(nave.frontWall());
    paintOpenings(p, front,
                  {{QRectF(8, -25, 8, 18), Top::Arch}, {QRectF(23, -25, 8, 18), Top::Arch},
                   {QRectF(38, -25, 8, 18), Top::Arch}, {QRectF(53, -25, 8, 18), Top::Arch}},
                  lead, 3);
    // Plinth.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(sink(wall, 0.25), 120));
    p.drawRect(QRectF(0, -2.6, nave.x1, 2.6));
    p.restore();
    gleam(p, front, QPointF(2.3, -27), QPointF(2.3, -4), 0.8);
    outline(p, front, sink(wall, 0.55), 0.5);

    const QPainterPath gable = closed(nave.gableWall());
    paintSideOpenings(p, nave.x1, gable, {{QRectF(nave.ridgeZ() + 0.5, -41, 8, 8), Top::Round}},
                      WindowLook{QColor(196, 150, 62), 1.0, Bars::Rose}, 2.5);
    {
        p.save();
        // The true argument combines the side plane with the transform already set by frame;
        // replacing it would lose the scaling.
        p.setTransform(sidePlane(nave.x1), true);
        door(p, QRectF(nave.ridgeZ() - 5, -19, 10, 19), Top::Arch, QColor(150, 58, 36), QColor(196, 150, 62), 1.1);
        p.restore();
    }
    outline(p, gable, sink(wall, 0.55), 0.5);

    paintBlockRoof(p, nave, look);
    paintBargeFrost(p, nave, 110);
    paintEaveFrost(p, nave, 120, 1.6, 1.1);
    paintRidgeFrost(p, nave, 125);

    // Bell turret on the ridge.
    paintRidgeBox(p, nave, tower, wall);
    {
        const QPainterPath tf = closed(tower.front(nave));
        // paintOpenings gets no plane, so the turret's depth offset is worked into the rectangle
        // by hand.
        paintOpenings(p, tf, {{QRectF(at(tower.x0 + 4, 0, tower.z0).x(), -67 + tower.z0 * kDepthY, 6, 13), Top::Arch}},
                      WindowLook{QColor(196, 150, 62), 0.9, Bars::Upright}, 2);
        gleam(p, tf, at(tower.x0 + 1.6, tower.top + 2, tower.z0), at(tower.x0 + 1.6, -50, tower.z0), 0.6);
        const QPainterPath ts = closed(tower.side(nave));
        paintSideOpenings(p, tower.x1, ts, {{QRectF(tower.z0 + 4.5, -67, 5, 11), Top::Arch}},
                          WindowLook{QColor(196, 150, 62), 0.7, Bars::None}, 1.5);
    }
    paintCornice(p, tower.x0, tower.x1, tower.z0, tower.z1, tower.top - 1.5, 1.5, 0.9, wall);
    paintSpire(p, tower.x0, tower.x1, tower.z0, tower.z1, tower.top - 1.5, spireH, roof, 0.6, 130);
    // The foot sinks 0.4 into the spire and the height grows by 0.4, so the tip stays on the
    // frame's top edge.
    goldCross(p, spireApex + QPointF(0, 0.4), crossH + 0.4);
}

}  // namespace assets::art
