// The gift-bringers' heads: the face in the hood, the beard and moustache, the hood's rim.

#include "gift_bringer_figure.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace assets::art {

namespace {

// Spans x 57 to 133 and y 96 to 186. The hollow, face and hood rim follow this rectangle, but
// cheeks, eyes, brows and beard are placed from kMid and fixed heights, so moving it means moving
// them too.
const QRectF kFaceOpening(kMid - 38, 96, 76, 90);

void paintFace(QPainter& p, const Look& look)
{
    const QRectF f = kFaceOpening;
    // The dark inside of the hood around the face.
    QPainterPath hollow;
    hollow.addEllipse(f.adjusted(-3, -3, 3, 3));
    fill(p, hollow, shade(look.robe, 0.32));

    QPainterPath face;
    // The face sits 7 units below the hollow's top and 6 inside its sides, yet ends 3 lower (192
    // against 189), so the dark ring shows above and beside it but not at the chin.
    face.addEllipse(f.adjusted(3, 4, -3, 6));
    QRadialGradient skin(QPointF(kMid - 8, 130), 46, QPointF(kMid - 12, 122));
    skin.setColorAt(0, QColor(255, 226, 208));
    skin.setColorAt(0.6, QColor(246, 190, 168));
    skin.setColorAt(1, QColor(200, 128, 112));
    fill(p, face, skin);

    // Rosy cheeks.
    for (double side : {-1.0, 1.0}) {
        const QPointF c(kMid + side * 20, 146);
        QRadialGradient rose(c, 13);
        rose.setColorAt(0, QColor(232, 80, 96, 210));
        rose.setColorAt(0.6, QColor(236, 100, 110, 110));
        // Alpha falls to 0 at the gradient's radius, so the cheek melts into the skin without an
        // edge.
        rose.setColorAt(1, QColor(240, 120, 120, 0));
        p.setBrush(rose);
        p.drawEllipse(c, 13, 12);
    }

    // Eyes: dark, with a spark of light.
    for (double side : {-1.0, 1.0}) {
        const QPointF e(kMid + side * 14, 133);
        p.setBrush(QColor(40, 28, 30));
        p.drawEllipse(e, 4.2, 5.0);
        p.setBrush(QColor(255, 255, 255));
        // The offset is not multiplied by side: both sparks sit up and to the left, as one light
        // source would put them.
        p.drawEllipse(e + QPointF(-1.4, -1.8), 1.4, 1.4);
    }

    // White hair peeping out under the hood, and bushy brows.
    QPainterPath fringe(QPointF(f.left() + 4, 120));
    // The arch tops out at y 102, a quarter of 120 plus three quarters of 96, just under the
    // face's upper edge at 100.
    fringe.cubicTo(QPointF(f.left() + 8, 96), QPointF(f.right() - 8, 96), QPointF(f.right() - 4, 120));
    fringe.cubicTo(QPointF(f.right() - 10, 112), QPointF(f.right() - 16, 114), QPointF(kMid + 12, 110));
    fringe.cubicTo(QPointF(kMid + 4, 114), QPointF(kMid - 4, 114), QPointF(kMid - 12, 110));
    fringe.cubicTo(QPointF(f.left() + 16, 114), QPointF(f.left() + 10, 112), QPointF(f.left() + 4, 120));
    fill(p, fringe, whiteGlass(f.left(), f.right()));
    for (double side : {-1.0, 1.0}) {
        QPainterPath brow(QPointF(kMid + side * 5, 126));
        brow.cubicTo(QPointF(kMid + side * 10, 118), QPointF(kMid + side * 20, 118), QPointF(kMid + side * 26, 125));
        brow.cubicTo(QPointF(kMid + side * 20, 123), QPointF(kMid + side * 10, 124), QPointF(kMid + side * 5, 126));
        fill(p, brow, QColor(246, 247, 252));
        outline(p, brow, QColor(170, 176, 196), 0.8);
    }
}

// One closed ring: down the left side, along the curls, up the right side and back round the
// mouth. The face stays visible in the hollow that the last three curves leave open.
QPainterPath beardOutline()
{
    QPainterPath b(QPointF(kMid - 33, 118));
    // Down the left cheek, outside the face, flaring over the chest.
    b.cubicTo(QPointF(kMid - 50, 150), QPointF(kMid - 55, 200), QPointF(kMid - 53, 236));
    b.cubicTo(QPointF(kMid - 51, 260), QPointF(kMid - 46, 276), QPointF(kMid - 40, 286));
    // Curls along the bottom.
    const double ends[][2] = {{-40, 286}, {-24, 298}, {-8, 305}, {8, 305}, {24, 298}, {40, 286}};
    for (int i = 0; i < 5; ++i) {
        const double mx = (ends[i][0] + ends[i + 1][0]) / 2;
        // Taking the lower of the two ends keeps the control point beneath both, so the curl
        // bulges downwards. Between -8 and 8 it lies at 305 + 14 = 319 and the curl reaches 312.
        const double my = std::max(ends[i][1], ends[i + 1][1]) + 14;
        b.quadTo(QPointF(kMid + mx, my), QPointF(kMid + ends[i + 1][0], ends[i + 1][1]));
    }
    b.cubicTo(QPointF(kMid + 46, 276), QPointF(kMid + 51, 260), QPointF(kMid + 53, 236));
    b.cubicTo(QPointF(kMid + 55, 200), QPointF(kMid + 50, 150), QPointF(kMid + 33, 118));
    // Back across under the cheeks and round the mouth.
    b.cubicTo(QPointF(kMid + 34, 140), QPointF(kMid + 32, 152), QPointF(kMid + 26, 158));
    b.cubicTo(QPointF(kMid + 16, 166), QPointF(kMid - 16, 166), QPointF(kMid - 26, 158));
    b.cubicTo(QPointF(kMid - 32, 152), QPointF(kMid - 34, 140), QPointF(kMid - 33, 118));
    b.closeSubpath();
    return b;
}

// Shading is clipped to the beard; the moustache and nose follow unclipped because they rise above
// its inner edge. The seed fixes the strands, and seed + 1 the glitter.
void paintBeard(QPainter& p, std::uint32_t seed)
{
    const QPainterPath beard = beardOutline();
    fill(p, beard, whiteGlass(kMid - 54, kMid + 54));
    p.save();
    p.setClipPath(beard);
    p.setBrush(Qt::NoBrush);
    // Grooves between the locks, each with a lit ridge beside it, run down to the curls.
    const double bottoms[] = {-40, -24, -8, 8, 24, 40};
    // Grooves end where the curls of beardOutline meet, 2 units higher (284 for 286), so change
    // these two arrays together with its `ends`.
    const double depth[] = {284, 296, 303, 303, 296, 284};
    for (int i = 0; i < 6; ++i) {
        const double x1 = bottoms[i];
        const double x0 = x1 * 0.45;
        // The sign alternates between neighbours, and the two control points take opposite signs,
        // which bends each groove into an S.
        const double sway = (i % 2 ? 1 : -1) * 6;
        QPainterPath groove(QPointF(kMid + x0, 166));
        groove.cubicTo(QPointF(kMid + x0 * 1.3 + sway, 205), QPointF(kMid + x1 * 0.95 - sway, 245),
                       QPointF(kMid + x1, depth[i]));
        p.setPen(QPen(QColor(120, 130, 168, 95), 4.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(groove);
        p.setPen(QPen(QColor(255, 255, 255, 220), 2.2, Qt::SolidLine, Qt::RoundCap));
        // Shifted by 3.5, the 2.2 wide ridge clears the 4.0 wide groove by 0.4 instead of painting
        // over it.
        p.drawPath(groove.translated(-3.5, 0));
    }
    // Fine strands within the locks.
    Rng rng(seed);
    for (int i = 0; i < 22; ++i) {
        const double t = rng.uniform(-1, 1);
        const QPointF start(kMid + t * 22, rng.uniform(168, 200));
        // The same t places both ends, so strands fan out from 22 to 38 units off the middle;
        // outer ones stop up to 10 higher because the beard is shorter there.
        const QPointF end(kMid + t * 38, rng.uniform(262, 292) - std::abs(t) * 10);
        const double wave = rng.uniform(4, 7) * (i % 2 ? 1 : -1);
        QPainterPath lock(start);
        lock.cubicTo(start + QPointF(wave, 36), end + QPointF(-wave, -36), end);
        p.setPen(QPen(QColor(140, 150, 184, 60), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(lock);
    }
    const double curls[] = {-32, -16, 0, 16, 32};
    for (double x : curls) {
        // The hooks follow the scalloped edge: y is 305 in the middle, 301 at 16 units out and 293
        // at 32.
        const double y = 296 + (x == 0 ? 9 : std::abs(x) < 20 ? 5 : -3);
        p.setPen(QPen(QColor(120, 130, 168, 150), 2.0, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this
        // runs from 200 degrees through the bottom and right side up to the top.
        p.drawArc(QRectF(kMid + x - 6, y - 6, 12, 11), 200 * 16, 250 * 16);
        p.setPen(QPen(QColor(255, 255, 255, 220), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(kMid + x - 8, y - 9, 12, 11), 30 * 16, 120 * 16);
    }
    p.setPen(Qt::NoPen);
    streak(p, blade(QPointF(kMid - 30, 170), QPointF(kMid - 40, 220), QPointF(kMid - 30, 280), 8),
           QPointF(kMid - 30, 170), QPointF(kMid - 30, 280));
    p.restore();
    // Drawn after the clip is lifted, which would otherwise cut away the outer half of the line.
    outline(p, beard, QColor(118, 128, 160), 1.6);
    paintGlitter(p, beard, QColor(255, 255, 255), 30, 1.1, seed + 1);

    // Moustache: two swept lobes under the nose, curling up at the tips.
    for (double side : {-1.0, 1.0}) {
        QPainterPath m(QPointF(kMid, 152));
        m.cubicTo(QPointF(kMid + side * 10, 146), QPointF(kMid + side * 26, 150), QPointF(kMid + side * 34, 144));
        m.cubicTo(QPointF(kMid + side * 32, 160), QPointF(kMid + side * 16, 168), QPointF(kMid, 162));
        m.closeSubpath();
        // Both lobes use one gradient across the full moustache, so they shade as a single piece.
        fill(p, m, whiteGlass(kMid - 36, kMid + 36));
        outline(p, m, QColor(150, 158, 182), 1.0);
    }
    // Nose.
    QRadialGradient nose(QPointF(kMid, 146), 8, QPointF(kMid - 3, 143));
    nose.setColorAt(0, QColor(255, 214, 200));
    nose.setColorAt(0.7, QColor(238, 150, 140));
    nose.setColorAt(1, QColor(196, 104, 100));
    p.setBrush(nose);
    // Painted after the moustache so that its lower edge, at 154, covers the join of the lobes,
    // which starts at 152.
    p.drawEllipse(QPointF(kMid, 147), 7.5, 7);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(QPointF(kMid - 3, 144), 2, 1.6);
}

// The edge of the hood round the face: white fur, or a rolled glass lip. Only the upper
// part shows, the beard hides the rest.
void paintHoodRim(QPainter& p, const Look& look)
{
    const QRectF f = kFaceOpening;
    const QPointF c = f.center() + QPointF(0, 2);
    const double rx = f.width() / 2 + 3, ry = f.height() / 2 + 3;
    QPainterPath arc;
    for (int i = 0; i <= 40; ++i) {
        // Runs from 162 to 378 degrees. As y grows downwards, 270 is the top of the hood, and both
        // ends stop level with each other, a little below the middle of the face.
        const double a = kPi * (0.9 + 1.2 * i / 40.0);
        const QPointF at(c.x() + rx * std::cos(a), c.y() + ry * std::sin(a));
        if (i == 0)
            arc.moveTo(at);
        else
            arc.lineTo(at);
    }
    if (look.furTrim) {
        paintFur(p, furAlong(arc, 9, 30, look.seed + 5), look.seed + 6);
        return;
    }
    QRadialGradient g(c + QPointF(-16, -30), 70);
    g.setColorAt(0, towardWhite(look.lip, 0.55));
    g.setColorAt(0.5, look.lip);
    g.setColorAt(1, shade(look.lip, 0.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(look.lip, 0.4), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arc);
    // Narrower than the dark stroke beneath it, leaving 1.25 units of dark edge on either side.
    p.setPen(QPen(QBrush(g), 8.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
}

}  // namespace

// The rim is painted once, on one side of the beard or the other: a glass lip goes beneath, so the
// beard hides its ends, while fur lies on top of the beard's upper corners.
void paintHeadAndBeard(QPainter& p, const Look& look)
{
    paintFace(p, look);
    if (!look.furTrim)
        paintHoodRim(p, look);
    paintBeard(p, look.seed + 40);
    if (look.furTrim)
        paintHoodRim(p, look);
}

}  // namespace assets::art
