/*
 * Paints a block's faces as flat projected polygons, so what hides what depends on painting order
 * alone. Block supplies the corners; the look supplies colours, tile counts and seed. Call the
 * shell first, then the roof, whose overhanging slope covers the top of the front wall, and then
 * the frost and any ridge box. Nothing is kept between calls except what the painter holds.
 */
#include "gabled_block.h"

namespace assets::art {

namespace {

// Corners must come in the order of Block::frontSlope, because tiles() is handed corners 0, 1 and
// 3 as left eave, right eave and left ridge. Zero rows leaves the slope untiled.
void paintRoofSlope(QPainter& p, const QPolygonF& slope, const BlockLook& look, QPointF from, QPointF to,
                    double lit, std::uint32_t seed, int rows, int perRow)
{
    const QPainterPath path = closed(slope);
    glassFace(p, path, look.roof, lit, from, to, 1.4);
    if (rows > 0)
        tiles(p, path, slope[0], slope[1], slope[3], rows, perRow, withAlpha(sink(look.roof, 0.45), 150), 0.45);
    glitter(p, path, towardWhite(look.roof, 0.45), look.roofGlitter, seed);
}

}  // namespace

void paintBlockShell(QPainter& p, const Block& b, const BlockLook& look)
{
    // Far slope first: only its edge beyond the gable stays in view.
    const QPolygonF back = b.backSlope();
    glassFace(p, closed(back), sink(look.roof, 0.25), 0.3, back[0], back[3]);

    const QPainterPath gable = closed(b.gableWall());
    glassFace(p, gable, look.wall, 0.5, at(b.x1, 0, 0), at(b.x1, 0, b.depth));

    const QPainterPath front = closed(b.frontWall());
    glassFace(p, front, look.wall, 1.0, at(b.x0 - 2, 0, 0), at(b.x1 + 4, 0, 0));
}

void paintBlockRoof(QPainter& p, const Block& b, const BlockLook& look)
{
    const QPolygonF bargeFace = b.barge(2.2);
    // Painted before the slope, which shares the edge from front eave to ridge and so covers the
    // seam.
    glassFace(p, closed(bargeFace), sink(look.roof, 0.15), 0.4, bargeFace[0], bargeFace[2], 0.6);

    const QPolygonF slope = b.frontSlope();
    paintRoofSlope(p, slope, look, slope[3], slope[1], 1.0, look.seed, look.tileRows, look.tilesPerRow);
    const QPainterPath path = closed(slope);
    // Highlight near the ridge and a second, fainter one lower down.
    const QPointF r0 = at(b.x0 + 4, b.ridgeY() + 3, b.ridgeZ() - 1.5);
    // With x0 = 0 and x1 = 100 the streak runs from 4 to 45; on a block narrower than about 8.9
    // its ends would swap.
    const QPointF r1 = at(b.x0 + (b.x1 - b.x0) * 0.45, b.ridgeY() + 3, b.ridgeZ() - 1.5);
    gleam(p, path, r0, r1, 0.9);
    gleam(p, path, at(b.x0 + 3, b.eaveY() - 4, 0), at(b.x0 + 10, b.eaveY() - 4, 0), 0.6, 0.6);
    outline(p, path, sink(look.roof, 0.6), 0.5);
}

void paintRidgeFrost(QPainter& p, const Block& b, std::uint32_t seed)
{
    const double l = b.x0 - b.leftOverhang;
    const double r = b.x1 + b.overhang;
    const QPointF a = at(l, b.ridgeY(), b.ridgeZ());
    const QPointF c = at(r, b.ridgeY(), b.ridgeZ());
    paintFrost(p, frostBand(a - QPointF(0, 0.9), c - QPointF(0, 0.9), QPointF(0, 1), 1.8, 1.0, seed), seed + 1);
}

void paintEaveFrost(QPainter& p, const Block& b, std::uint32_t seed, double thickness, double drop)
{
    const double l = b.x0 - b.leftOverhang;
    const double r = b.x1 + b.overhang;
    const QPointF a = at(l, b.eaveY(), -b.overhang);
    const QPointF c = at(r, b.eaveY(), -b.overhang);
    const QPointF up(0, -thickness * 0.45);
    paintFrost(p, frostBand(a + up, c + up, QPointF(0, 1), thickness, drop, seed), seed + 1);
}

void paintBargeFrost(QPainter& p, const Block& b, std::uint32_t seed)
{
    const double r = b.x1 + b.overhang;
    const QPointF e0 = at(r, b.eaveY(), -b.overhang);
    const QPointF apex = at(r, b.ridgeY(), b.ridgeZ());
    const QPointF e1 = at(r, b.eaveY(), b.depth + b.overhang);
    paintFrost(p, frostBand(e0, apex, QPointF(0, 1), 1.6, 0.8, seed), seed + 1);
    // The two bands meet at the apex and use up seeds as far as seed + 3.
    paintFrost(p, frostBand(apex, e1, QPointF(0, 1), 1.6, 0.8, seed + 2), seed + 3);
}

void paintRidgeBox(QPainter& p, const Block& b, const RidgeBox& box, const QColor& body)
{
    const QPainterPath side = closed(box.side(b));
    glassFace(p, side, body, 0.45, at(box.x1, 0, box.z0), at(box.x1, 0, box.z1), 1.0);
    const QPainterPath front = closed(box.front(b));
    glassFace(p, front, body, 1.0, at(box.x0 - 1, 0, box.z0), at(box.x1 + 1, 0, box.z0), 1.0);
    // Both outlines wait until the front is filled, or the front would cover the side's line at
    // their shared corner.
    outline(p, side, sink(body, 0.55), 0.45);
    outline(p, front, sink(body, 0.55), 0.45);
}

}  // namespace assets::art
