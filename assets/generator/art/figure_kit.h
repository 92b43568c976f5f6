#pragma once
// What the toy soldier, the bride and the groom share: the way their glass is shaded,
// their skin and white and black glass, limbs, painted faces and roses.

#include "paint_kit.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace assets::art {

inline const QColor kSkin(246, 204, 176);
inline const QColor kSkinDark(196, 124, 100);
inline const QColor kBlackDark(6, 6, 12);
inline const QColor kWhiteGlass(244, 246, 252);
inline const QColor kWhiteDark(128, 140, 178);

// Blown glass seen from the front: the surface turns away into shadow at both sides,
// the window light sits left of the middle, and a faint back light lifts the right rim.
QBrush acrossGlass(double left, double right, const QColor& body, const QColor& dark);
QBrush acrossGlass(double left, double right, const QColor& body);
// The same rounding across a slanted tube from `from` to `to`.
QBrush tubeGlass(QPointF from, QPointF to, double width, const QColor& body, const QColor& dark);
// A ball lit from the upper left.
QBrush ballGlass(const QRectF& r, const QColor& body, const QColor& dark);
// A glossy black part: nearly black, but with the bluish sheen that makes it read as glass.
QBrush blackGlass(double left, double right);

// Overlays a vertical gradient on `shape` only, so nothing spills onto the bare ground.
void shadeDown(QPainter& p, const QPainterPath& shape, double top, double bottom, const QColor& from, const QColor& to);

// A limb: a capsule tapering from `wa` wide at `a` to `wb` wide at `b`.
QPainterPath tube(QPointF a, QPointF b, double wa, double wb);

// Round painted eye with a glint, as on hand-painted glass faces.
void paintEye(QPainter& p, QPointF at, double rx, double ry);
void paintCheek(QPainter& p, QPointF at, double r);
void paintRose(QPainter& p, QPointF at, double r, const QColor& colour);

}  // namespace assets::art
