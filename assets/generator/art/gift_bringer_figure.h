#pragma once
// The glass body the three gift-bringers share: hooded robe, sleeves and mittens, face and
// beard, and the wire star they hang from.

#include "paint_kit.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>

namespace assets::art {

// The body is laid out in this frame; each drawing maps the frame onto its own box so the
// held goods fit beside the robe.
inline constexpr double kFrameWidth = 190.0;
inline constexpr double kFrameHeight = 495.0;
inline constexpr double kMid = kFrameWidth / 2;

// Blown glass seen from the front: dark where the surface turns away at both sides, a
// bright band left of the middle where the window light sits.
QBrush roundGlass(double left, double right, const QColor& body);
// White glass stays white: only a cool shadow at the turned-away sides.
QBrush whiteGlass(double left, double right);

struct Look {
    QColor robe;
    QColor mitten;
    bool furTrim;       // white fur at the hood, down the front, at the hem and cuffs
    QColor glitter;
    QColor lip;         // the rolled hood edge, where there is no fur
    QColor hemBand;     // a band of glitter along the hem; invalid for none
    std::uint32_t seed;
};

struct Arm {
    QPointF shoulder, elbow, wrist;
    double width;
};

// A strip of white fur: overlapping puffs along a line, so its edge is soft and lumpy.
QPainterPath furAlong(const QPainterPath& line, double radius, int puffs, std::uint32_t seed);
void paintFur(QPainter& p, const QPainterPath& fur, std::uint32_t seed);

void paintRobe(QPainter& p, const Look& look, double hemHalf);
void paintSleeve(QPainter& p, const Arm& arm, const Look& look);
// The cuff and mitten at the end of a sleeve; `tilt` turns the mitten round what it holds.
void paintHand(QPainter& p, const Arm& arm, const Look& look, double tilt);
void paintHeadAndBeard(QPainter& p, const Look& look);
// The wire star and the crimped cap it is hooked into; the star's top point is the top
// of the figure.
void paintHanger(QPainter& p);

}  // namespace assets::art
