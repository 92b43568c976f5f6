#pragma once
// The felt gift-bringer toy that sits in the fir spray.

#include <QPainter>
#include <QPointF>

namespace assets::art {

// Stands the toy with its feet at `foot`, `height` tall to the top of its hat.
void paintSoftToy(QPainter& p, QPointF foot, double height);

}  // namespace assets::art
