// The church: a cream nave and a stone tower with a clock and a tall spire.

#include "art.h"

#include "gabled_block.h"

#include <QRadialGradient>

#include <cmath>

namespace assets::art {

// Paints from back to front: the tower's right face, the nave with its roof, then the tower front,
// cornice, pinnacles, spire and cross. The tower is split in two because the nave must cover part
// of its side but none of its front.
void drawChurch(QPainter& p, QSizeF size)
{
    const QColor wall(241, 228, 190);
    const QColor roof(82, 86, 98);
    const QColor stone(214, 196, 150);
    const Block nave{26, 84, 36, 36, 26, 3, 0};
    // Tower before the nave's left end.
    constexpr double tx0 = 0, tx1 = 26, tz0 = -4, tz1 = 22, towerTop = -80;
    constexpr double spireH = 44;
    constexpr double crossH = 9;
    // The apex lies over the middle of the tower's plan, at x 13 and depth 9. Its height is -80 -
    // 2 - 44 = -126 before the depth offset, the 2 being the cornice under the spire.
    const QPointF spireApex = at((tx0 + tx1) / 2 + 0, towerTop - 2 - spireH, (tz0 + tz1) / 2);

    // The 1.2 matches the value given to paintCornice below, so the projecting cornice still fits
    // inside the frame.
    const double left = at(tx0 - 1.2, 0, tz0 - 1.2).x() - 0.2;
    const double right = at(nave.x1 + nave.overhang, nave.eaveY(), nave.depth + nave.overhang).x() + 0.3;
    // The tower starts at depth -4, before the nave's front wall, so its foot and not y = 0 sets
    // the bottom edge.
    const double bottom = at(tx0, 0, tz0).y();
    frame(p, size, QRectF(QPointF(left, spireApex.y() - crossH), QPointF(right, bottom)));

    const BlockLook look{wall, roof, 0.75, 7, 16, 201};
    const WindowLook lead{QColor(150, 112, 62), 1.1, Bars::Upright};

    // The tower's right face lies partly behind the nave.
    QPainterPath towerSide;
    {
        towerSide = closed(QPolygonF({at(tx1, 0, tz0), at(tx1, towerTop, tz0), at(tx1, towerTop, tz1),
                                      at(tx1, 0, tz1)}));
        glassFace(p, towerSide, wall, 0.5, at(tx1, 0, tz0), at(tx1, 0, tz1), 1.2);
        // On a side face the rectangles hold depth and height instead of x and y: the first window
        // spans depth 6.5 to 11.5 on a face running from -4 to 22.
        paintSideOpenings(p, tx1, towerSide, {{QRectF(6.5, -76, 5, 11), Top::Arch}, {QRectF(14.5, -76, 5, 11), Top::Arch}},
                          lead, 1.5);
        outline(p, towerSide, sink(wall, 0.55), 0.5);
    }

    paintBlockShell(p, nave, look);
    const QPainterPath front = closed(nave.frontWall());
    paintOpenings(p, front,
                  {{QRectF(33, -30, 7.5, 21), Top::Arch}, {QRectF(46, -30, 7.5, 21), Top::Arch},
                   {QRectF(59, -30, 7.5, 21), Top::Arch}, {QRectF(72, -30, 7.5, 21), Top::Arch}},
                  lead, 3);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(sink(stone, 0.2), 140));
    // Starts at nave.x0, since the tower front takes up the width to the left of it.
    p.drawRect(QRectF(nave.x0, -3, nave.x1 - nave.x0, 3));
    p.restore();
    gleam(p, front, QPointF(29, -33), QPointF(29, -5), 0.7, 0.8);
    outline(p, front, sink(wall, 0.55), 0.5);

    const QPainterPath gable = closed(nave.gableWall());
    paintSideOpenings(p, nave.x1, gable,
                      {{QRectF(nave.ridgeZ() - 4, -31, 8, 22), Top::Arch},
                       {QRectF(nave.ridgeZ() + 0.2, -47.8, 7.6, 7.6), Top::Round}},
                      lead, 2.5);
    outline(p, gable, sink(wall, 0.55), 0.5);
    paintBlockRoof(p, nave, look);
    paintBargeFrost(p, nave, 210);
    paintEaveFrost(p, nave, 220, 1.5, 1.0);
    paintRidgeFrost(p, nave, 230);

    // Tower front.
    QPainterPath towerFront =
        closed(QPolygonF({at(tx0, 0, tz0), at(tx0, towerTop, tz0), at(tx1, towerTop, tz0), at(tx1, 0, tz0)}));
    {
        const QTransform plane = QTransform::fromTranslate(tz0 * kDepthX, tz0 * kDepthY);
        glassFace(p, towerFront, wall, 1.0, at(tx0 - 1, 0, tz0), at(tx1 + 3, 0, tz0), 1.5);
        p.save();
        p.setTransform(plane, true);
        // towerFront already contains the depth offset, while the painter now adds it as well.
        // Mapping the path back through the inverse puts it in the same flat coordinates as the
        // window rectangles; otherwise the offset would count twice.
        const QPainterPath flat = plane.inverted().map(towerFront);
        // Quoins at the corners give the tower its stone.
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(sink(stone, 0.05), 150));
        // Thirteen stones, 6 apart, climb each corner. The first covers y -7.1 to -4.5 and the
        // last -79.1 to -76.5, just under the tower's top at -80. Even rows are 4.6 wide and odd
        // rows 3.0, which gives the toothed edge.
        for (int i = 0; i < 13; ++i) {
            const double y = -4.5 - i * 6;
            const double w = i % 2 ? 3.0 : 4.6;
            p.drawRect(QRectF(tx0, y - 2.6, w, 2.6));
            p.drawRect(QRectF(tx1 - w, y - 2.6, w, 2.6));
        }
        // String courses between the stages.
        for (const double y : {-26.0, -48.0, -62.0})
            p.drawRect(QRectF(tx0, y - 1.2, tx1 - tx0, 1.6));
        // All halos go down before the first pane, so the glow of one window cannot tint its lit
        // neighbour 3 units away.
        for (const QRectF& r : {QRectF(9, -44, 8, 14), QRectF(6.5, -78, 5, 13), QRectF(14.5, -78, 5, 13)})
            windowHalo(p, flat, r, 2.5);
        litWindow(p, QRectF(9, -44, 8, 14), Top::Arch, lead);
        litWindow(p, QRectF(6.5, -77, 5, 12), Top::Arch, lead);
        litWindow(p, QRectF(14.5, -77, 5, 12), Top::Arch, lead);
        // Clock.
        const QPointF clock(13, -55);
        QRadialGradient face(clock - QPointF(1.5, 1.5), 6);
        face.setColorAt(0, QColor(255, 255, 255));
        face.setColorAt(1, QColor(226, 226, 236));
        p.setBrush(face);
        p.setPen(QPen(QColor(222, 172, 52), 1.1));
        p.drawEllipse(clock, 4.6, 4.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 56, 70));
        // Twelve dots at steps of 30 degrees; each third one, where i % 3 is 0, is larger and
        // marks a quarter of the dial.
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            p.drawEllipse(clock + QPointF(std::cos(a), std::sin(a)) * 3.5, i % 3 ? 0.25 : 0.42, i % 3 ? 0.25 : 0.42);
        }
        p.setPen(QPen(QColor(50, 46, 60), 0.55, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(clock, clock + QPointF(0, -3.0));
        p.drawLine(clock, clock + QPointF(2.1, 0.8));
        door(p, QRectF(7.5, -21, 11, 21), Top::Arch, QColor(122, 70, 34), QColor(150, 112, 62), 1.2);
        p.restore();
        gleam(p, towerFront, at(tx0 + 1.8, towerTop + 3, tz0), at(tx0 + 1.8, -4, tz0), 0.85);
        outline(p, towerFront, sink(wall, 0.55), 0.5);
        (void)towerSide;
    }
    paintCornice(p, tx0, tx1, tz0, tz1, towerTop - 2, 2, 1.2, stone);
    // Corner pinnacles around the spire's foot.
    const auto pinnacle = [&](QPointF base) {
        // A triangle 2.8 wide and 7 high, standing with the middle of its foot on base.
        QPainterPath pin;
        pin.moveTo(base + QPointF(-1.4, 0));
        pin.lineTo(base + QPointF(0, -7));
        pin.lineTo(base + QPointF(1.4, 0));
        pin.closeSubpath();
        glassFace(p, pin, roof, 1.0, base + QPointF(-1.5, 0), base + QPointF(1.5, 0), 0.4);
        outline(p, pin, sink(roof, 0.6), 0.3);
    };
    // The back pinnacle is painted before the spire and the two front ones after it, so the spire
    // hides the first and is overlapped by the others.
    pinnacle(at(tx1 - 0.3, towerTop - 2, tz1 - 0.3));
    // The foot is drawn in by 1 on each side. The inset is even, so the centre, and with it
    // spireApex, stays put.
    paintSpire(p, tx0 + 1, tx1 - 1, tz0 + 1, tz1 - 1, towerTop - 2, spireH, roof, 0.8, 240);
    pinnacle(at(tx0 + 0.3, towerTop - 2, tz0 + 0.3));
    pinnacle(at(tx1 - 0.3, towerTop - 2, tz0 + 0.3));
    goldCross(p, spireApex + QPointF(0, 0.4), crossH + 0.4);
}

}  // namespace assets::art
