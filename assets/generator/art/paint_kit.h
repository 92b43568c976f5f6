#pragma once
// Small painting helpers shared by the art: a repeatable random source, colour and shape
// making, glass shading and glitter.

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <cstdint>
#include <numbers>

namespace assets::art {

inline constexpr double kPi = std::numbers::pi;

// The same seed gives the same numbers on every machine, so the pictures are repeatable.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    std::uint32_t next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [low, high).
    double uniform(double low, double high) { return low + (high - low) * (next() >> 8) / double(1u << 24); }

private:
    std::uint32_t state_;
};

// ---------------------------------------------------------------------------------------
// Colours

// From a (t = 0) to b (t = 1), alpha included.
QColor mix(const QColor& a, const QColor& b, double t);
// Scales the red, green and blue by `factor`; alpha stays.
QColor shade(const QColor& c, double factor);
QColor towardWhite(const QColor& c, double amount);
QColor withAlpha(QColor c, int alpha);

// ---------------------------------------------------------------------------------------
// Shapes

QPointF lerp(QPointF a, QPointF b, double t);
QPointF unit(QPointF v);
QPainterPath ellipsePath(QPointF centre, double rx, double ry);
QPainterPath circle(QPointF centre, double radius);
// Points up; `inner` is the radius of the notches between the points.
QPainterPath starPath(QPointF centre, double outer, double inner, int points = 5);
// Four rays curving into each other; `waist` is how far the curves stay out from the
// centre, as a fraction of the radius (0 gives needle-thin rays).
QPainterPath fourRayStar(QPointF centre, double radius, double waist);
// A gradient line straight across a tube running from `from` to `to`, `width` wide,
// always from its left-hand side, where the window light falls.
QLinearGradient acrossTube(QPointF from, QPointF to, double width);
// A narrow curved blade, as for window reflections: along the quadratic from a over c to b.
QPainterPath blade(QPointF a, QPointF c, QPointF b, double width);

// ---------------------------------------------------------------------------------------
// Painting

// Each drawing is laid out in its own units, `extent` of them, and stretched onto the box
// it is given.
void frame(QPainter& p, QSizeF size, const QRectF& extent);

// Both leave the pen off, which the next fill usually wants.
void fill(QPainter& p, const QPainterPath& path, const QBrush& brush);
void outline(QPainter& p, const QPainterPath& path, const QColor& colour, double width);

// A radial gradient lit from the upper left: a bright spot, the body colour, a dark rim.
QBrush glassBrush(const QRectF& bounds, const QColor& body);

// A soft white highlight ellipse, as a reflection on glass.
void paintHighlight(QPainter& p, const QRectF& spot, double strength = 0.8);

// A four-rayed glint where the light catches glass or metal hardest: a bright core with
// thin rays.
void glint(QPainter& p, QPointF centre, double radius, const QColor& colour = QColor(255, 255, 255));

// A hard white reflection of the window on glass: `shape` fades in and out along
// from -> to.
void streak(QPainter& p, const QPainterPath& shape, QPointF from, QPointF to, int alpha = 230);
// The same on a blade from a over c to b.
void streak(QPainter& p, QPointF a, QPointF c, QPointF b, double width, int alpha = 230);

// Sprinkles small bright dots inside `area`.
void paintGlitter(QPainter& p, const QPainterPath& area, const QColor& colour, int count, double radius, std::uint32_t seed);

}  // namespace assets::art
