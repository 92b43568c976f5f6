#pragma once
// The machinery the glass buildings share: the view they are seen in, glass walls and
// roofs, lit windows and doors, snow, cornices, spires and crosses.

#include "paint_kit.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <cstdint>
#include <initializer_list>

namespace assets::art {

// The buildings are seen from the front, a little from the right and from above: one
// step into the depth moves right and up on the picture. Roofs steeper than this view
// hide their far slopes, which keeps the painting order simple.
inline constexpr double kDepthX = 0.55;
inline constexpr double kDepthY = -0.32;

inline QPointF at(double x, double y, double z)
{
    return {x + z * kDepthX, y + z * kDepthY};
}

// Shadows lean cool, as on silvered glass.
QColor sink(const QColor& c, double t);

QPainterPath closed(const QPolygonF& polygon);

// From a face's flat coordinates (u along the face, v downwards) onto the picture.
QTransform onPlane(QPointF origin, QPointF uStep, QPointF vStep);
// A wall at x = `x` facing right: its flat coordinates are (depth, height).
QTransform sidePlane(double x);

// A glass face lit along from -> to, swelling into darker edges.
void glassFace(QPainter& p, const QPainterPath& face, const QColor& body, double lit, QPointF from, QPointF to,
               double rim = 1.6);

// A reflected window of the room: one crisp line a -> b in a soft glow, kept on the glass.
void gleam(QPainter& p, const QPainterPath& on, QPointF a, QPointF b, double width, double strength = 1.0);

// Glass frit: fine tinted grains, white grains, and a few star glints.
void glitter(QPainter& p, const QPainterPath& area, const QColor& tint, double density, std::uint32_t seed,
             double grain = 0.34);

// Snow lying along an edge a -> b: `in` points from the edge into the snow; the far side
// hangs in rounded drops.
QPainterPath frostBand(QPointF a, QPointF b, QPointF in, double thickness, double drop, std::uint32_t seed);
void paintFrost(QPainter& p, const QPainterPath& snow, std::uint32_t seed, double grain = 0.3);

// Moulded scallop tiles, laid out on a slope given by two eave corners and a ridge corner.
void tiles(QPainter& p, const QPainterPath& slope, QPointF eave0, QPointF eave1, QPointF ridge0, int rows,
           int perRow, const QColor& line, double width);

enum class Top { Square, Arch, Round };
enum class Bars { None, Cross, Upright, Rose };

struct WindowLook {
    QColor frame;
    double frameWidth;
    Bars bars;
};

// Warm light spilling from a lit window into the glass around it.
void windowHalo(QPainter& p, const QPainterPath& wall, const QRectF& r, double reach);
// A window lit from inside: glowing gold panes, glazing bars, a frame and a glint.
void litWindow(QPainter& p, const QRectF& r, Top top, const WindowLook& look);

struct Opening {
    QRectF rect;
    Top top;
};

// The lit-from-inside parts of a face: halos first so the frames sit on top.
void paintOpenings(QPainter& p, const QPainterPath& wall, std::initializer_list<Opening> openings,
                   const WindowLook& look, double halo);
// Same as above on a right-facing side wall, drawn in its flat coordinates.
void paintSideOpenings(QPainter& p, double x, const QPainterPath& wall, std::initializer_list<Opening> openings,
                       const WindowLook& look, double halo);

// A wooden door with planks, a frame and a gold knob.
void door(QPainter& p, const QRectF& r, Top top, const QColor& wood, const QColor& frame, double frameWidth);

// A moulded band jutting round a box from x0..x1 and z0..z1, its top at `y`.
void paintCornice(QPainter& p, double x0, double x1, double z0, double z1, double y, double thickness,
                  double jut, const QColor& colour);

// Brick courses on the front of a chimney at depth z, the first course at `firstCourse`.
void paintBricks(QPainter& p, const QPainterPath& face, double x0, double x1, double z, double firstCourse,
                 const QColor& mortar);
// The cornice round a chimney's top with a cap of snow on it.
void paintChimneyCap(QPainter& p, double x0, double x1, double z0, double z1, double top, const QColor& brick,
                     std::uint32_t seed);

// A four-sided spire over a square: its front and right faces, glittering, with frosted
// hips.
void paintSpire(QPainter& p, double x0, double x1, double z0, double z1, double baseY, double height,
                const QColor& roof, double glitterDensity, std::uint32_t seed);

// A gold ball and cross crowning a spire; `foot` is where it stands.
void goldCross(QPainter& p, QPointF foot, double height);

}  // namespace assets::art
