// The leather wallet: a folded purse with cards in its pocket and a strap with a stud.

#include "art.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace assets::art {

namespace {

// A wallet panel: the fold side (left) rounder than the open side.
QPainterPath roundedPanel(const QRectF& r, double openRadius, double foldRadius)
{
    QPainterPath path;
    path.moveTo(r.left() + foldRadius, r.top());
    path.lineTo(r.right() - openRadius, r.top());
    path.arcTo(QRectF(r.right() - 2 * openRadius, r.top(), 2 * openRadius, 2 * openRadius), 90, -90);
    path.lineTo(r.right(), r.bottom() - openRadius);
    path.arcTo(QRectF(r.right() - 2 * openRadius, r.bottom() - 2 * openRadius, 2 * openRadius, 2 * openRadius), 0, -90);
    path.lineTo(r.left() + foldRadius, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * foldRadius, 2 * foldRadius, 2 * foldRadius), 270, -90);
    path.lineTo(r.left(), r.top() + foldRadius);
    path.arcTo(QRectF(r.left(), r.top(), 2 * foldRadius, 2 * foldRadius), 180, -90);
    path.closeSubpath();
    return path;
}

// Lit from the upper left, with the fine pebbling of grained hide laid over it.
void paintLeather(QPainter& p, const QPainterPath& area, const QColor& lit, const QColor& shade, std::uint32_t seed)
{
    const QRectF b = area.boundingRect();
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    QRadialGradient g(QPointF(b.left() + b.width() * 0.3, b.top() + b.height() * 0.25), std::max(b.width(), b.height()) * 0.95);
    g.setColorAt(0.0, lit);
    g.setColorAt(0.55, mix(lit, shade, 0.45));
    g.setColorAt(1.0, shade);
    p.setBrush(g);
    p.drawPath(area);

    Rng rng(seed);
    const int grains = int(b.width() * b.height() / 28);
    for (int i = 0; i < grains; ++i) {
        const QPointF at(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
        const double r = rng.uniform(0.5, 1.6);
        const bool dark = rng.next() % 5 != 0;
        p.setBrush(dark ? QColor(30, 12, 4, int(rng.uniform(15, 45))) : QColor(255, 220, 180, int(rng.uniform(8, 22))));
        p.drawEllipse(at, r * rng.uniform(0.8, 1.6), r);
    }
    // A few soft creases from use.
    for (int i = 0; i < 7; ++i) {
        const QPointF a(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
        const QPointF c = a + QPointF(rng.uniform(-60, 60), rng.uniform(-18, 18));
        const QPointF e = a + QPointF(rng.uniform(-110, 110), rng.uniform(-30, 30));
        QPainterPath crease(a);
        crease.quadTo(c, e);
        p.strokePath(crease, QPen(QColor(30, 12, 4, 22), rng.uniform(1.5, 3.0), Qt::SolidLine, Qt::RoundCap));
        p.strokePath(crease.translated(0, 2.0), QPen(QColor(255, 220, 180, 14), 1.5, Qt::SolidLine, Qt::RoundCap));
    }
    p.restore();
}

// Cut leather edges are sealed darker, with a faint light line where the face turns.
void paintEdge(QPainter& p, const QPainterPath& path)
{
    p.save();
    p.setClipPath(path, Qt::IntersectClip);
    p.strokePath(path, QPen(QColor(40, 18, 6), 5.0));
    p.strokePath(path, QPen(QColor(255, 215, 170, 45), 9.0));
    p.strokePath(path, QPen(QColor(40, 18, 6), 4.0));
    p.restore();
}

// Saddle stitching: slanted light stitches sunk into small holes.
void paintStitches(QPainter& p, const QPainterPath& path, double pitch)
{
    const double length = path.length();
    const int count = int(length / pitch);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double pct = path.percentAtLength(i * length / count);
        const QPointF at = path.pointAtPercent(pct);
        const double angle = path.angleAtPercent(pct);
        p.save();
        p.translate(at);
        p.rotate(-angle - 8);
        const double len = pitch * 0.62, thick = pitch * 0.3;
        p.setBrush(QColor(28, 12, 4, 170));
        p.drawRoundedRect(QRectF(-len / 2 - 0.8, -thick / 2 + 0.9, len + 1.6, thick + 0.6), thick / 2, thick / 2);
        QLinearGradient g(QPointF(0, -thick / 2), QPointF(0, thick / 2));
        g.setColorAt(0.0, QColor(250, 238, 212));
        g.setColorAt(1.0, QColor(200, 178, 138));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(-len / 2, -thick / 2, len, thick), thick / 2, thick / 2);
        p.restore();
    }
    p.restore();
}

// The top of a plastic card: rounded corners, a printed band and a glossy sheen.
void paintCardTop(QPainter& p, const QRectF& card, const QColor& colour, const QColor& band)
{
    QPainterPath shape;
    shape.addRoundedRect(card, card.height() * 0.09, card.height() * 0.09);
    p.save();
    p.setPen(Qt::NoPen);
    QLinearGradient g(card.topLeft(), card.bottomRight());
    g.setColorAt(0.0, colour.lighter(135));
    g.setColorAt(0.5, colour);
    g.setColorAt(1.0, colour.darker(150));
    p.setBrush(g);
    p.drawPath(shape);
    p.setClipPath(shape, Qt::IntersectClip);
    p.setBrush(band);
    p.drawRect(QRectF(card.left(), card.top() + card.height() * 0.16, card.width(), card.height() * 0.09));
    QLinearGradient shine(card.topLeft(), QPointF(card.left(), card.top() + card.height() * 0.3));
    shine.setColorAt(0.0, QColor(255, 255, 255, 110));
    shine.setColorAt(0.25, QColor(255, 255, 255, 30));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawPath(shape);
    p.strokePath(shape, QPen(colour.darker(220), 2.0));
    p.restore();
}

// A brass press stud: a domed cap with a bright reflection and a darker ring round it.
void paintStud(QPainter& p, QPointF c, double r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 6, 150));
    p.drawEllipse(c + QPointF(r * 0.08, r * 0.14), r * 1.08, r * 1.08);
    QRadialGradient ring(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    ring.setColorAt(0.0, QColor(255, 236, 170));
    ring.setColorAt(0.5, QColor(190, 150, 70));
    ring.setColorAt(1.0, QColor(90, 62, 20));
    p.setBrush(ring);
    p.drawEllipse(c, r, r);
    QRadialGradient cap(c - QPointF(r * 0.25, r * 0.3), r * 0.9);
    cap.setColorAt(0.0, QColor(255, 248, 210));
    cap.setColorAt(0.35, QColor(226, 190, 100));
    cap.setColorAt(1.0, QColor(130, 94, 34));
    p.setBrush(cap);
    p.drawEllipse(c, r * 0.72, r * 0.72);
    paintHighlight(p, QRectF(c.x() - r * 0.5, c.y() - r * 0.55, r * 0.5, r * 0.36), 0.95);
    p.restore();
}

}  // namespace

void drawWallet(QPainter& p, QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double bodyTop = h * 0.13;
    const double radius = w * 0.06;
    p.setPen(Qt::NoPen);

    // The back half of the fold, seen as a darker lip above the front half.
    const QRectF back(0, bodyTop, w, h - bodyTop);
    const QPainterPath backPath = roundedPanel(back, radius, radius * 1.6);
    p.setBrush(QColor(70, 38, 20));
    p.drawPath(backPath);
    paintLeather(p, backPath, QColor(92, 52, 28), QColor(58, 30, 15), 61);

    // Cards standing in their pockets; only their tops clear the leather.
    paintCardTop(p, QRectF(w * 0.47, h * 0.045, w * 0.36, h * 0.4), QColor(38, 104, 170), QColor(230, 236, 245));
    paintCardTop(p, QRectF(w * 0.13, 0, w * 0.38, h * 0.4), QColor(214, 160, 40), QColor(120, 30, 30));

    const QRectF front(0, bodyTop + h * 0.035, w - w * 0.012, h - bodyTop - h * 0.035);
    {
        // The cards disappear into the dark of the pocket.
        QLinearGradient g(QPointF(0, front.top() - h * 0.05), QPointF(0, front.top()));
        g.setColorAt(0.0, QColor(20, 8, 2, 0));
        g.setColorAt(1.0, QColor(20, 8, 2, 150));
        p.setBrush(g);
        p.drawRect(QRectF(w * 0.1, bodyTop, w * 0.8, front.top() - bodyTop));
    }
    const QPainterPath frontPath = roundedPanel(front, radius, radius * 1.6);
    p.setBrush(QColor(108, 62, 34));
    p.drawPath(frontPath);
    paintLeather(p, frontPath, QColor(132, 80, 44), QColor(78, 42, 22), 62);
    {
        // The fold on the left is rounded and catches the light along its crest.
        QLinearGradient g(QPointF(0, 0), QPointF(w * 0.12, 0));
        g.setColorAt(0.0, QColor(30, 12, 4, 170));
        g.setColorAt(0.25, QColor(255, 220, 180, 55));
        g.setColorAt(0.45, QColor(255, 220, 180, 25));
        g.setColorAt(1.0, QColor(255, 220, 180, 0));
        p.setBrush(g);
        p.drawPath(frontPath);
        // Mouth of the wallet: the front edge is a little lit, below it the leather turns.
        QLinearGradient top(QPointF(0, front.top()), QPointF(0, front.top() + h * 0.06));
        top.setColorAt(0.0, QColor(255, 225, 190, 70));
        top.setColorAt(0.2, QColor(255, 225, 190, 20));
        top.setColorAt(1.0, QColor(255, 225, 190, 0));
        p.setBrush(top);
        p.drawPath(frontPath);
        QLinearGradient bottom(QPointF(0, h - h * 0.08), QPointF(0, h));
        bottom.setColorAt(0.0, QColor(20, 8, 2, 0));
        bottom.setColorAt(1.0, QColor(20, 8, 2, 120));
        p.setBrush(bottom);
        p.drawPath(frontPath);
    }
    paintEdge(p, frontPath);
    paintStitches(p, roundedPanel(front.adjusted(w * 0.035, h * 0.045, -w * 0.035, -h * 0.045), radius * 0.55, radius * 1.1),
                  w * 0.022);

    // A strap from the back closes over the open side and fastens with a press stud.
    const double strapTop = h * 0.46, strapBottom = h * 0.74;
    const QRectF strapBox(w * 0.69, strapTop, w * 0.31, strapBottom - strapTop);
    QPainterPath strap;
    {
        const double r = strapBox.height() / 2;
        strap.moveTo(strapBox.right(), strapBox.top());
        strap.lineTo(strapBox.left() + r, strapBox.top());
        strap.arcTo(QRectF(strapBox.left(), strapBox.top(), 2 * r, 2 * r), 90, 180);
        strap.lineTo(strapBox.right(), strapBox.bottom());
        strap.closeSubpath();
    }
    {
        // Its shadow falls only on the wallet, never on the ground.
        p.save();
        p.setClipPath(frontPath, Qt::IntersectClip);
        p.setBrush(QColor(20, 8, 2, 110));
        p.drawPath(strap.translated(-w * 0.008, h * 0.018));
        p.restore();
    }
    p.setBrush(QColor(96, 54, 30));
    p.drawPath(strap);
    paintLeather(p, strap, QColor(124, 72, 40), QColor(74, 40, 20), 63);
    {
        QLinearGradient g(QPointF(0, strapTop), QPointF(0, strapBottom));
        g.setColorAt(0.0, QColor(255, 225, 190, 60));
        g.setColorAt(0.2, QColor(255, 225, 190, 0));
        g.setColorAt(0.8, QColor(20, 8, 2, 0));
        g.setColorAt(1.0, QColor(20, 8, 2, 90));
        p.setBrush(g);
        p.drawPath(strap);
    }
    paintEdge(p, strap);
    {
        const double r = strapBox.height() / 2 - h * 0.04;
        QPainterPath seam;
        const QRectF in = strapBox.adjusted(h * 0.04, h * 0.04, w * 0.02, -h * 0.04);
        seam.moveTo(in.right(), in.top());
        seam.lineTo(in.left() + r, in.top());
        seam.arcTo(QRectF(in.left(), in.top(), 2 * r, 2 * r), 90, 180);
        seam.lineTo(in.right(), in.bottom());
        p.save();
        p.setClipPath(strap, Qt::IntersectClip);
        paintStitches(p, seam, w * 0.022);
        // Where the strap bends round the open edge to the back.
        QLinearGradient bend(QPointF(strapBox.right() - w * 0.03, 0), QPointF(strapBox.right(), 0));
        bend.setColorAt(0.0, QColor(20, 8, 2, 0));
        bend.setColorAt(1.0, QColor(20, 8, 2, 150));
        p.setBrush(bend);
        p.drawPath(strap);
        p.restore();
    }
    paintStud(p, QPointF(strapBox.left() + strapBox.height() * 0.62, (strapTop + strapBottom) / 2), strapBox.height() * 0.26);
}

}  // namespace assets::art
