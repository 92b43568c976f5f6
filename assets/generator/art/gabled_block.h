#pragma once
// A gabled block seen from the front-right-above, as the chapel, church and house are
// built: its walls, roof, frosted edges and what stands astride its ridge.

#include "building_kit.h"

#include <QColor>
#include <QPainter>
#include <QPolygonF>

#include <cstdint>

namespace assets::art {

// Everything of a gabled block that is seen from the front-right-above: the long wall
// faces the viewer, the gable end faces right.
struct Block {
    double x0, x1;     // front wall from left to right
    double height;     // of the walls
    double depth;      // front wall at z = 0, back wall at z = depth
    double rise;       // of the ridge above the walls
    double overhang;   // of the roof past the walls, at the front and the gable end
    double leftOverhang;

    double ridgeZ() const { return depth / 2; }
    double ridgeY() const { return -height - rise; }
    double pitch() const { return rise / ridgeZ(); }
    double eaveY() const { return -height + overhang * pitch(); }
    // Height of the front roof slope at depth z.
    double frontSlopeY(double z) const { return -height - (z) * pitch(); }
    double ridgeScreenY() const { return at(0, ridgeY(), ridgeZ()).y(); }

    QPolygonF frontWall() const
    {
        return QPolygonF({at(x0, 0, 0), at(x0, -height, 0), at(x1, -height, 0), at(x1, 0, 0)});
    }
    QPolygonF gableWall() const
    {
        return QPolygonF({at(x1, 0, 0), at(x1, -height, 0), at(x1, ridgeY(), ridgeZ()), at(x1, -height, depth),
                          at(x1, 0, depth)});
    }
    QPolygonF frontSlope() const
    {
        const double l = x0 - leftOverhang;
        const double r = x1 + overhang;
        return QPolygonF({at(l, eaveY(), -overhang), at(r, eaveY(), -overhang), at(r, ridgeY(), ridgeZ()),
                          at(l, ridgeY(), ridgeZ())});
    }
    QPolygonF backSlope() const
    {
        const double l = x0 - leftOverhang;
        const double r = x1 + overhang;
        return QPolygonF({at(l, ridgeY(), ridgeZ()), at(r, ridgeY(), ridgeZ()), at(r, eaveY(), depth + overhang),
                          at(l, eaveY(), depth + overhang)});
    }
    // The gable end of the roof seen edge-on: its thickness under the barge line.
    QPolygonF barge(double thickness) const
    {
        const double r = x1 + overhang;
        return QPolygonF({at(r, eaveY(), -overhang), at(r, ridgeY(), ridgeZ()), at(r, eaveY(), depth + overhang),
                          at(r, eaveY() + thickness, depth + overhang), at(r, ridgeY() + thickness, ridgeZ()),
                          at(r, eaveY() + thickness, -overhang)});
    }
};

// A square box standing astride a block's ridge (a turret, a chimney): the front slope
// hides its foot, and behind the ridge only what rises above the ridge line shows.
struct RidgeBox {
    double x0, x1, z0, z1, top;

    QPolygonF front(const Block& b) const
    {
        const double foot = b.frontSlopeY(z0);
        return QPolygonF({at(x0, top, z0), at(x1, top, z0), at(x1, foot, z0), at(x0, foot, z0)});
    }
    QPolygonF side(const Block& b) const
    {
        return QPolygonF({at(x1, top, z0), at(x1, top, z1), QPointF(at(x1, 0, z1).x(), b.ridgeScreenY()),
                          at(x1, b.ridgeY(), b.ridgeZ()), at(x1, b.frontSlopeY(z0), z0)});
    }
    QPolygonF lid() const
    {
        return QPolygonF({at(x0, top, z0), at(x1, top, z0), at(x1, top, z1), at(x0, top, z1)});
    }
};

struct BlockLook {
    QColor wall;
    QColor roof;
    double roofGlitter;
    int tileRows;
    int tilesPerRow;
    std::uint32_t seed;
};

// The walls and the far slope, before the walls' details; the near slope and barge after.
void paintBlockShell(QPainter& p, const Block& b, const BlockLook& look);
void paintBlockRoof(QPainter& p, const Block& b, const BlockLook& look);
void paintRidgeFrost(QPainter& p, const Block& b, std::uint32_t seed);
void paintEaveFrost(QPainter& p, const Block& b, std::uint32_t seed, double thickness, double drop);
void paintBargeFrost(QPainter& p, const Block& b, std::uint32_t seed);
void paintRidgeBox(QPainter& p, const Block& b, const RidgeBox& box, const QColor& body);

}  // namespace assets::art
