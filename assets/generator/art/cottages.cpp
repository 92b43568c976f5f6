// The four little cottages: one shape, gable to the front, in silver, blue, yellow and red.

#include "art.h"

#include "building_kit.h"

namespace assets::art {

namespace {

// Filled by position in the four draw functions below. Six colours stand in a row, so swapping two
// fields or two arguments still compiles and merely paints the wrong part.
struct CottageLook {
    QColor wall;
    QColor roof;
    QColor trim;
    QColor door;
    QColor shutter;
    QColor chimney;
    // Base for the decoration's seeds; each use adds its own offset, up to 50 here. The four
    // cottages lie 100 apart, so these sums do not collide between them.
    std::uint32_t seed;
};

// Paints one cottage with x across the gable, negative y upward and z into the depth; the gable
// wall stands at z = 0. The order is side wall, gable wall, right roof slope with its snow,
// chimney, and last the frosted gable edges, each covering what lies behind it.
void paintCottage(QPainter& p, QSizeF size, const CottageLook& c)
{
    constexpr double W = 56;   // width of the gable wall
    constexpr double H = 42;   // height of the walls
    constexpr double R = 40;   // rise of the roof
    constexpr double D = 44;   // depth
    constexpr double o = 4.5;  // roof overhang at the sides
    constexpr double oz = 3;   // roof overhang before the gable and behind
    constexpr double pitch = R / (W / 2);
    // The slope runs on past the wall, so the eave hangs below the wall's top: pitch is 40 / 28,
    // about 1.43, and -42 + 4.5 * 1.43 gives about -35.6.
    const double eaveY = -H + o * pitch;
    const double apexY = -H - R;

    // Chimney on the right slope, towards the back.
    constexpr double cx0 = W / 2 + 5, cx1 = W / 2 + 14, cz0 = 25, cz1 = 34;
    constexpr double chimneyTop = -93;
    // Height of the right slope at x, meant for x from W / 2 outward. It gives about -74.9 at the
    // chimney's left edge, x 33, and -62 at its right edge, x 42.
    const auto slopeY = [&](double x) { return apexY + (x - W / 2) * pitch; };

    const double left = at(-o, eaveY, -oz).x() - 0.5;
    const double right = at(W + o, eaveY, D + oz).x() + 0.3;
    // The chimney's back corner, not the ridge, sets the top edge; 3 above and 1 behind leave room
    // for its cap.
    const double top = at(cx1, chimneyTop - 3, cz1 + 1).y();
    frame(p, size, QRectF(QPointF(left, top), QPointF(right, 0)));

    const WindowLook windows{c.trim, 1.3, Bars::Cross};

    // Right wall.
    const QPainterPath side = closed(QPolygonF({at(W, 0, 0), at(W, -H, 0), at(W, -H, D), at(W, 0, D)}));
    glassFace(p, side, c.wall, 0.5, at(W, 0, 0), at(W, 0, D));
    {
        const QTransform plane = sidePlane(W);
        p.save();
        p.setTransform(plane, true);
        // u is the left edge of a window 10 wide, measured in depth. Each shutter keeps 0.8 clear
        // of the pane. The paintSideOpenings call below repeats 13 and 28, so the numbers must
        // move together.
        for (const double u : {13.0, 28.0}) {
            p.setPen(Qt::NoPen);
            p.setBrush(sink(c.shutter, 0.1));
            p.drawRect(QRectF(u - 3.4, -32, 2.6, 15));
            p.drawRect(QRectF(u + 10.8, -32, 2.6, 15));
        }
        p.restore();
        paintSideOpenings(p, W, side, {{QRectF(13, -32, 10, 15), Top::Square}, {QRectF(28, -32, 10, 15), Top::Square}},
                          windows, 3);
    }
    gleam(p, side, at(W, -38, 3), at(W, -6, 3), 0.6, 0.6);
    outline(p, side, sink(c.wall, 0.55), 0.5);

    // Gable wall.
    const QPainterPath front = closed(QPolygonF({QPointF(0, 0), QPointF(0, -H), QPointF(W / 2, apexY + 2),
                                                 QPointF(W, -H), QPointF(W, 0)}));
    // The wall's peak was set 2 below apexY, which keeps its tip under the roof line.
    glassFace(p, front, c.wall, 1.0, QPointF(-2, -40), QPointF(W + 3, -30));
    // x is again a window's left edge, repeated in the paintOpenings call below.
    for (const double x : {6.0, 40.0}) {
        QPainterPath shutters;
        shutters.addRect(QRectF(x - 3.6, -33, 3.0, 16));
        shutters.addRect(QRectF(x + 10.6, -33, 3.0, 16));
        glassFace(p, shutters, c.shutter, 1.0, QPointF(x - 4, -33), QPointF(x + 14, -17), 0.6);
        p.save();
        p.setClipPath(shutters);
        p.setPen(QPen(withAlpha(sink(c.shutter, 0.5), 150), 0.35));
        // Seven slats per shutter, from y -31 down to -17.8, in steps of 2.2.
        for (double y = -31; y < -17; y += 2.2) {
            p.drawLine(QPointF(x - 3.6, y), QPointF(x - 0.6, y));
            p.drawLine(QPointF(x + 10.6, y), QPointF(x + 13.6, y));
        }
        p.restore();
        outline(p, shutters, sink(c.shutter, 0.5), 0.35);
    }
    paintOpenings(p, front,
                  {{QRectF(6, -33, 10, 16), Top::Square}, {QRectF(40, -33, 10, 16), Top::Square},
                   {QRectF(W / 2 - 6.5, -64, 13, 13), Top::Round}},
                  windows, 3.5);
    door(p, QRectF(W / 2 - 6.5, -24, 13, 24), Top::Arch, c.door, c.trim, 1.4);
    // Doorstep of snow.
    paintFrost(p, frostBand(QPointF(W / 2 - 9, -0.9), QPointF(W / 2 + 9, -0.9), QPointF(0, 1), 0.9, 0.01, c.seed + 40),
               c.seed + 41);
    gleam(p, front, QPointF(2.4, -40), QPointF(2.4, -4), 0.8);
    gleam(p, front, QPointF(5, -45), QPointF(W / 2 - 4, -H - R + 10), 0.6, 0.55);
    outline(p, front, sink(c.wall, 0.55), 0.5);

    // Right roof slope.
    const QPolygonF slope({at(W + o, eaveY, -oz), at(W / 2, apexY, -oz), at(W / 2, apexY, D + oz),
                           at(W + o, eaveY, D + oz)});
    // The corner order matters below: 0 is the front eave, 1 the front ridge, 2 the back ridge and
    // 3 the back eave. The tiles, the snow and the right barge edge all pick corners by these
    // indices.
    const QPainterPath slopePath = closed(slope);
    glassFace(p, slopePath, c.roof, 0.8, slope[1], slope[0], 1.4);
    tiles(p, slopePath, slope[0], slope[3], slope[1], 7, 9, withAlpha(sink(c.roof, 0.45), 140), 0.45);
    glitter(p, slopePath, towardWhite(c.roof, 0.5), 0.55, c.seed);
    gleam(p, slopePath, at(W / 2 + 4, apexY + 5.5, 4), at(W / 2 + 4, apexY + 5.5, D - 6), 0.9);
    outline(p, slopePath, sink(c.roof, 0.6), 0.5);

    // Snow along the right eave and the ridge; the chimney stands in front of it.
    {
        const QPointF e0 = slope[0], e1 = slope[3];
        // Raised by 1.2 so that the band starts on the tiles and hangs over the eave.
        paintFrost(p, frostBand(e0 + QPointF(0, -1.2), e1 + QPointF(0, -1.2), QPointF(0, 1), 2.4, 1.5, c.seed + 10),
                   c.seed + 11);
        const QPointF a0 = slope[1], a1 = slope[2];
        paintFrost(p, frostBand(a0, a1, QPointF(0.5, 1), 2.0, 1.2, c.seed + 12), c.seed + 13);
    }

    // Chimney.
    {
        const QPolygonF cf({at(cx0, chimneyTop, cz0), at(cx1, chimneyTop, cz0), at(cx1, slopeY(cx1), cz0),
                            at(cx0, slopeY(cx0), cz0)});
        const QPolygonF cs({at(cx1, chimneyTop, cz0), at(cx1, chimneyTop, cz1), at(cx1, slopeY(cx1), cz1),
                            at(cx1, slopeY(cx1), cz0)});
        // The front face's foot follows slopeY, so it is cut at the roof's slant, about 18 high on
        // the left and 31 on the right. The side face has one x and so a level foot.
        const QPainterPath cfp = closed(cf);
        const QPainterPath csp = closed(cs);
        glassFace(p, csp, c.chimney, 0.45, cs[0], cs[1], 0.8);
        glassFace(p, cfp, c.chimney, 1.0, at(cx0, 0, cz0), at(cx1, 0, cz0), 0.8);
        paintBricks(p, cfp, cx0, cx1, cz0, chimneyTop + 2.5, withAlpha(sink(c.chimney, 0.5), 120));
        gleam(p, cfp, at(cx0 + 1.5, chimneyTop + 3, cz0), at(cx0 + 1.5, chimneyTop + 9, cz0), 0.5, 0.8);
        outline(p, cfp, sink(c.chimney, 0.55), 0.4);
        outline(p, csp, sink(c.chimney, 0.55), 0.4);
        paintChimneyCap(p, cx0, cx1, cz0, cz1, chimneyTop, c.chimney, c.seed + 50);
    }

    // The gable's frosted barge boards stand before everything.
    {
        const QPointF L = at(-o, eaveY, -oz);
        const QPointF A = at(W / 2, apexY, -oz);
        const QPointF Rr = slope[0];
        // Turns each edge by a quarter so that the frost grows inward over the gable. For the left
        // edge, about (32.5, -46.4), the result is (46.4, 32.5), to the right and down; the right
        // edge gives left and down.
        const QPointF inL = QPointF((A - L).y(), -(A - L).x()) * -1;
        const QPointF inR = QPointF((Rr - A).y(), -(Rr - A).x()) * -1;
        paintFrost(p, frostBand(L, A, inL, 3.0, 1.5, c.seed + 14), c.seed + 15);
        paintFrost(p, frostBand(A, Rr, inR, 3.0, 1.5, c.seed + 16), c.seed + 17);
    }
}

}  // namespace

void drawSilverCottage(QPainter& p, QSizeF size)
{
    // The values stand for wall, roof, trim, door, shutter and chimney, then the seed.
    paintCottage(p, size,
                 CottageLook{QColor(222, 227, 236), QColor(176, 186, 202), QColor(250, 252, 255), QColor(132, 146, 172),
                             QColor(160, 172, 194), QColor(196, 204, 218), 401});
}

void drawBlueCottage(QPainter& p, QSizeF size)
{
    paintCottage(p, size,
                 CottageLook{QColor(214, 228, 246), QColor(36, 88, 196), QColor(250, 252, 255), QColor(38, 74, 160),
                             QColor(52, 104, 204), QColor(96, 140, 214), 501});
}

void drawYellowCottage(QPainter& p, QSizeF size)
{
    paintCottage(p, size,
                 CottageLook{QColor(240, 196, 66), QColor(206, 142, 28), QColor(255, 250, 232), QColor(150, 86, 30),
                             QColor(196, 120, 30), QColor(222, 166, 52), 601});
}

void drawRedCottage(QPainter& p, QSizeF size)
{
    paintCottage(p, size,
                 CottageLook{QColor(204, 40, 44), QColor(150, 22, 32), QColor(255, 246, 236), QColor(110, 30, 26),
                             QColor(120, 20, 30), QColor(176, 46, 46), 701});
}

}  // namespace assets::art
