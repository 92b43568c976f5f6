#pragma once
// Small painting helpers shared by the art: a repeatable random source, glass shading
// and glitter.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <cstdint>

namespace assets::art {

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

// A radial gradient lit from the upper left: a bright spot, the body colour, a dark rim.
QBrush glassBrush(const QRectF& bounds, const QColor& body);

// A soft white highlight ellipse, as a reflection on glass.
void paintHighlight(QPainter& p, const QRectF& spot, double strength = 0.8);

// Sprinkles small bright dots inside `area`.
void paintGlitter(QPainter& p, const QPainterPath& area, const QColor& colour, int count, double radius, std::uint32_t seed);

}  // namespace assets::art
