// The town house: two storeys, green shutters and window boxes, dormers and a chimney.

#include "art.h"

#include "gabled_block.h"

#include <QLinearGradient>

namespace assets::art {

// Paints a two-storey house in an oblique view. The front wall uses plain x and y, with the ground
// at y = 0 and heights negative, while at() and sidePlane() carry depth onto the page. house and
// chimney hold the measurements that later steps read, so walls, roof and trim stay aligned.
// Nothing sorts the parts by depth, so the order of calls does it: walls with their openings, the
// roof, the dormers standing on it, the chimney, and the frost along the outer roof edges last.
void drawHouse(QPainter& p, QSizeF size)
{
    const QColor wall(243, 231, 198);
    const QColor roof(198, 34, 40);
    const QColor green(38, 128, 62);
    const Block house{0, 64, 62, 36, 36, 4, 4};
    const RidgeBox chimney{46, 54, 14, 22, -108};

    // The extent is worked out before anything is painted: the left edge comes from the front eave
    // corner, the right edge from the rear one and the top from the chimney, each with a margin.
    // The bottom is y = 0, so the ground line lies on the frame's edge.
    const double left = at(-house.leftOverhang, house.eaveY(), -house.overhang).x() - 0.3;
    const double right = at(house.x1 + house.overhang, house.eaveY(), house.depth + house.overhang).x() + 0.3;
    const double top = at(chimney.x1 + 1, chimney.top - 3.5, chimney.z1 + 1).y();
    frame(p, size, QRectF(QPointF(left, top), QPointF(right, 0)));

    const BlockLook look{wall, roof, 0.55, 8, 16, 301};
    const WindowLook frames{green, 1.4, Bars::Cross};
    paintBlockShell(p, house, look);

    const auto flowerBox = [&](const QRectF& r, std::uint32_t seed) {
        Rng rng(seed);
        p.save();
        p.setPen(Qt::NoPen);
        // Leaves, then blossoms in front.
        for (int i = 0; i < 9; ++i) {
            // Using i + 0.5 of 9 spaces the leaves evenly, about 1.44 units apart in a box 13
            // wide, and a jitter of 0.4 cannot swap neighbours. The box is painted after the
            // plants and hides what hangs below its rim.
            const QPointF c(r.left() + r.width() * (i + 0.5) / 9 + rng.uniform(-0.4, 0.4), r.top() - rng.uniform(0.3, 1.3));
            p.setBrush(QColor(40 + int(rng.uniform(0, 30)), 120 + int(rng.uniform(0, 40)), 50));
            p.drawEllipse(c, 1.2, 0.9);
        }
        const QColor blossoms[] = {QColor(230, 40, 60), QColor(255, 120, 170), QColor(255, 250, 250), QColor(250, 200, 40)};
        for (int i = 0; i < 8; ++i) {
            const QPointF c(r.left() + r.width() * (i + 0.5) / 8 + rng.uniform(-0.3, 0.3), r.top() - rng.uniform(0.6, 2.0));
            p.setBrush(blossoms[int(rng.uniform(0, 4))]);
            p.drawEllipse(c, 0.85, 0.85);
            p.setBrush(QColor(255, 240, 150));
            p.drawEllipse(c, 0.25, 0.25);
        }
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(170, 104, 52));
        g.setColorAt(1, QColor(104, 58, 28));
        p.setBrush(g);
        p.drawRect(r);
        p.setPen(QPen(QColor(80, 42, 20), 0.3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        p.restore();
    };

    // Front wall.
    const QPainterPath front = closed(house.frontWall());
    const double groundY = -25, upperY = -50.5, winW = 11, winH = 14;
    // The columns are 21 apart. With winW 11 the middle one is centred on x = 32, half of the
    // 64-unit front, and its ground-floor place is left to the door.
    const double xs[] = {5.5, 26.5, 47.5};
    paintOpenings(p, front,
                  {{QRectF(xs[0], groundY, winW, winH), Top::Square}, {QRectF(xs[2], groundY, winW, winH), Top::Square},
                   {QRectF(xs[0], upperY, winW, winH), Top::Square}, {QRectF(xs[1], upperY, winW, winH), Top::Square},
                   {QRectF(xs[2], upperY, winW, winH), Top::Square}},
                  frames, 3);
    // Shutters.
    for (const double y : {groundY, upperY})
        for (const double x : xs) {
            // Comparing doubles with == works here because x and y are copies of the very
            // constants they are tested against.
            if (y == groundY && x == xs[1])
                continue;
            QPainterPath s;
            s.addRect(QRectF(x - 3.2, y - 0.5, 2.6, winH + 1));
            s.addRect(QRectF(x + winW + 0.6, y - 0.5, 2.6, winH + 1));
            glassFace(p, s, green, 1.0, QPointF(x - 4, y), QPointF(x + winW + 4, y + winH), 0.5);
            outline(p, s, sink(green, 0.5), 0.3);
        }
    for (const double y : {groundY, upperY})
        for (const double x : xs) {
            if (y == groundY && x == xs[1])
                continue;
            // The seed differs from box to box: the lower left one gets 55 - 25 = 30, the one
            // above it 4. The sum has to stay positive, since converting a negative double to an
            // unsigned type is undefined.
            flowerBox(QRectF(x - 1, y + winH + 0.3, winW + 2, 2.6), std::uint32_t(x * 10 + y));
        }
    door(p, QRectF(xs[1] + 0.5, -26, 10, 26), Top::Square, QColor(196, 30, 36), QColor(250, 248, 240), 1.3);
    // Small lit fanlight over the door.
    litWindow(p, QRectF(xs[1] + 1.5, -30.6, 8, 3.6), Top::Square, WindowLook{QColor(250, 248, 240), 0.9, Bars::Upright});
    // Band between the storeys.
    paintCornice(p, house.x0, house.x1, 0, 0.01, -33.2, 1.6, 0.5, towardWhite(wall, 0.3));
    gleam(p, front, QPointF(2.2, -60), QPointF(2.2, -3), 0.8);
    outline(p, front, sink(wall, 0.55), 0.5);

    const QPainterPath gable = closed(house.gableWall());
    paintSideOpenings(p, house.x1, gable,
                      {{QRectF(12.5, groundY, winW, winH), Top::Square}, {QRectF(12.5, upperY, winW, winH), Top::Square},
                       {QRectF(18.5, -79, 7, 9), Top::Arch}},
                      frames, 2.5);
    {
        p.save();
        p.setTransform(sidePlane(house.x1), true);
        for (const double y : {groundY, upperY}) {
            QLinearGradient g(QPointF(0, y), QPointF(0, y + 2.6));
            g.setColorAt(0, QColor(150, 90, 45));
            g.setColorAt(1, QColor(90, 50, 24));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 130, 60));
            // The horizontal axis is now depth along the gable, so starting at 11.5 leaves one
            // unit on each side of the windows at 12.5.
            p.drawRect(QRectF(11.5, y + winH - 0.8, winW + 2, 1.1));
            p.setBrush(g);
            p.drawRect(QRectF(11.5, y + winH + 0.3, winW + 2, 2.6));
        }
        p.restore();
    }
    outline(p, gable, sink(wall, 0.55), 0.5);

    paintBlockRoof(p, house, look);

    // Dormers on the front slope.
    for (const double dx : {9.0, 43.0}) {
        const double w = 12, x0 = dx, x1 = dx + w, xc = dx + w / 2;
        const double zf = 2.0;
        const double bottom = house.frontSlopeY(zf);
        const double wallTop = bottom - 12;
        const double apex = wallTop - 8;
        // The roof slope solved for depth: how far back the roof reaches height y. zb is where the
        // dormer's eave runs into the slope, and za where its ridge does, further back because the
        // apex is higher.
        const auto zAt = [&](double y) { return (-house.height - y) / house.pitch(); };
        const double zb = zAt(wallTop), za = zAt(apex);
        const double ov = 1.5;
        const QPainterPath side = closed(QPolygonF({at(x1, bottom, zf), at(x1, wallTop, zf), at(x1, wallTop, zb)}));
        glassFace(p, side, wall, 0.5, at(x1, 0, zf), at(x1, 0, zb), 0.6);
        outline(p, side, sink(wall, 0.55), 0.35);
        const QPainterPath face = closed(QPolygonF({at(x0, bottom, zf), at(x0, wallTop, zf), at(xc, apex + 1, zf),
                                                    at(x1, wallTop, zf), at(x1, bottom, zf)}));
        glassFace(p, face, wall, 1.0, at(x0, 0, zf), at(x1, 0, zf), 0.8);
        {
            const QTransform plane = QTransform::fromTranslate(zf * kDepthX, zf * kDepthY);
            p.save();
            p.setTransform(plane, true);
            // face already contains the depth shift from at(), and the painter now adds the same
            // shift through plane. Mapping the path back first keeps it from being applied twice.
            const QPainterPath flat = plane.inverted().map(face);
            const QRectF r(x0 + 2.5, wallTop + 2.5, w - 5, bottom - wallTop - 4);
            windowHalo(p, flat, r, 2);
            litWindow(p, r, Top::Square, WindowLook{green, 1.1, Bars::Cross});
            p.restore();
        }
        outline(p, face, sink(wall, 0.55), 0.4);
        // Its roof.
        const double slopeRise = (apex - wallTop) / (w / 2);
        // slopeRise is -8 / 6, so an overhang of 1.5 puts the eave 2 units below wallTop, still on
        // the line of the slope.
        const double ey = wallTop - ov * slopeRise;
        const QPainterPath rs = closed(QPolygonF({at(x1 + ov, ey, zf - ov), at(xc, apex, zf - ov), at(xc, apex, za),
                                                  at(x1 + ov, ey, zb)}));
        glassFace(p, rs, sink(roof, 0.08), 0.6, at(xc, apex, zf), at(x1 + ov, ey, zf), 0.6);
        glitter(p, rs, towardWhite(roof, 0.5), 0.6, std::uint32_t(dx * 3 + 7));
        outline(p, rs, sink(roof, 0.6), 0.35);
        const QPointF L = at(x0 - ov, ey, zf - ov);
        const QPointF a = at(xc, apex, zf - ov);
        const QPointF r = at(x1 + ov, ey, zf - ov);
        paintFrost(p, frostBand(a, at(xc, apex, za), QPointF(0.3, 1), 1.1, 0.5, std::uint32_t(dx + 5)),
                   std::uint32_t(dx + 6));
        // The vector is the edge turned by a right angle. From L to a the edge is (7.5, -10),
        // which gives (10, 7.5); from a to r it is (7.5, 10), which gives (-10, 7.5). Both point
        // down and inward under the little gable.
        paintFrost(p, frostBand(L, a, QPointF((a - L).y(), -(a - L).x()) * -1, 1.6, 0.8, std::uint32_t(dx + 1)),
                   std::uint32_t(dx + 2));
        paintFrost(p, frostBand(a, r, QPointF((r - a).y(), -(r - a).x()) * -1, 1.6, 0.8, std::uint32_t(dx + 3)),
                   std::uint32_t(dx + 4));
    }

    // Ridge frost comes before the chimney, which then stands in front of it.
    paintRidgeFrost(p, house, 310);
    paintRidgeBox(p, house, chimney, QColor(190, 74, 52));
    {
        const QPainterPath cf = closed(chimney.front(house));
        paintBricks(p, cf, chimney.x0, chimney.x1, chimney.z0, chimney.top + 2.2, withAlpha(QColor(90, 30, 20), 130));
        gleam(p, cf, at(chimney.x0 + 1.4, chimney.top + 2, chimney.z0), at(chimney.x0 + 1.4, chimney.top + 9, chimney.z0),
               0.5, 0.8);
    }
    paintChimneyCap(p, chimney.x0, chimney.x1, chimney.z0, chimney.z1, chimney.top, QColor(190, 74, 52), 350);

    paintBargeFrost(p, house, 320);
    paintEaveFrost(p, house, 330, 2.6, 1.6);
}

}  // namespace assets::art
