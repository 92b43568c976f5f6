/*
 * Paints a robed, bearded toy from vector paths, back to front, in a fixed local frame that is
 * scaled to the asked height. Cloth is filled first and then textured by feltNap, which scratches
 * short fibres inside the shape, while paintFluff lays a flat base and piles soft round tufts on
 * it. Each texture call passes its own seed, so one patch can be reseeded without touching the
 * others. Later parts hide the raw edges of earlier ones, so the drawing order matters as much as
 * the shapes.
 */
#include "soft_toy.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace assets::art {

namespace {

// Felt: a fine nap of lighter and darker fibres over the cloth.
void feltNap(QPainter& p, const QPainterPath& area, const QColor& cloth, int count, std::uint32_t seed)
{
    // Start points come from the bounding box, not the shape, so count is the number of fibres
    // tried; the clip drops what falls outside. Without the matching restore, that clip would go
    // on cutting the parts painted afterwards.
    Rng rng(seed);
    const QRectF r = area.boundingRect();
    p.save();
    p.setClipPath(area);
    for (int i = 0; i < count; ++i) {
        const QPointF a(rng.uniform(r.left(), r.right()), rng.uniform(r.top(), r.bottom()));
        const double ang = rng.uniform(0, 2 * kPi);
        const QPointF b = a + QPointF(std::cos(ang), std::sin(ang)) * rng.uniform(1.5, 3.5);
        p.setPen(QPen(withAlpha(rng.next() % 2 ? cloth.lighter(130) : shade(cloth, 0.7), 110), 0.8));
        p.drawLine(a, b);
    }
    p.restore();
}

// Fur trim and beard: lots of little tufts, shaded from the light.
void paintFluff(QPainter& p, const QPainterPath& area, double tuft, std::uint32_t seed, bool cream = false)
{
    const QRectF r = area.boundingRect();
    const QColor lit = cream ? QColor(255, 252, 240) : QColor(255, 255, 255);
    const QColor dim = cream ? QColor(222, 214, 196) : QColor(208, 212, 224);
    p.setPen(Qt::NoPen);
    p.setBrush(dim);
    p.drawPath(area);
    Rng rng(seed);
    // Tries are counted from the bounding box, three per square of side tuft, so density does not
    // depend on the shape. An 18 by 18 pompom at tuft 3 gives 324 / 9 * 3 = 108 tries. A box with
    // no width or height gives no passes, so the divisions below never meet a zero.
    for (int i = 0; i < int(r.width() * r.height() / (tuft * tuft) * 3.0); ++i) {
        const QPointF a(rng.uniform(r.left(), r.right()), rng.uniform(r.top(), r.bottom()));
        // The test is on the centre alone and nothing is clipped, so tufts may overhang the edge
        // by up to 1.1 * tuft, which makes the outline woolly.
        if (!area.contains(a))
            continue;
        // Runs from 0 at the box's top left to 1 at its bottom right, height counting more than
        // width. It lifts the middle stop's mix weight from 0.2 to 0.6.
        const double t = ((a.x() - r.left()) / r.width() * 0.4 + (a.y() - r.top()) / r.height() * 0.6);
        const double rad = tuft * rng.uniform(0.6, 1.1);
        // The gradient's centre sits up and left of the tuft's. The near rim is about 0.54 * rad
        // away, still inside the opaque stops, while the far rim lies beyond 1.2 * rad and is
        // fully transparent, so each tuft melts into those below it.
        QRadialGradient g(a - QPointF(rad * 0.3, rad * 0.35), rad * 1.2);
        g.setColorAt(0.0, lit);
        g.setColorAt(0.6, mix(lit, dim, 0.2 + 0.4 * t));
        g.setColorAt(1.0, withAlpha(mix(lit, dim, 0.5 + 0.5 * t), 0));
        p.setBrush(g);
        p.drawEllipse(a, rad, rad);
    }
}

}  // namespace

// The soft toy: felt robe and hat, a fur-trimmed hem, a big woolly beard.
void paintSoftToy(QPainter& p, QPointF foot, double height)
{
    p.save();
    // Translate must precede scale, or foot itself would be multiplied by k. For a height of 300,
    // k is 1.5 and local y -100 lands 150 above foot.
    p.translate(foot);
    const double k = height / 200.0;
    p.scale(k, k);
    // Frame: feet at (0, 0), top of the hat at (0, -200).
    const QColor red(196, 26, 30), redDark(120, 12, 18);
    auto robeBrush = [&](double l, double r) {
        QLinearGradient g(l, 0, r, 0);
        g.setColorAt(0.0, redDark);
        g.setColorAt(0.3, red.lighter(112));
        g.setColorAt(0.6, red);
        g.setColorAt(1.0, redDark);
        return g;
    };
    // Boots.
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(QColor(35, 30, 30));
    p.drawEllipse(QPointF(-18, -5), 15, 8);
    p.drawEllipse(QPointF(18, -5), 15, 8);
    // Robe: a bell of felt.
    QPainterPath robe;
    robe.moveTo(-26, -118);
    robe.cubicTo(-40, -90, -56, -40, -60, -12);
    robe.quadTo(0, 0, 60, -12);
    robe.cubicTo(56, -40, 40, -90, 26, -118);
    robe.closeSubpath();
    p.setPen(QPen(QColor(80, 8, 12), 1.2));
    p.setBrush(robeBrush(-60, 60));
    p.drawPath(robe);
    feltNap(p, robe, red, 900, 21);
    // Fur down the front and round the hem.
    QPainterPath front;
    front.addRoundedRect(QRectF(-9, -100, 18, 92), 8, 8);
    QPainterPath hem;
    hem.moveTo(-63, -20);
    hem.quadTo(0, -8, 63, -20);
    hem.lineTo(63, -6);
    hem.quadTo(0, 8, -63, -6);
    hem.closeSubpath();
    // The two strips overlap near the hem. Uniting them gives one area without an inner edge and
    // textures it in a single pass.
    paintFluff(p, front.united(hem), 4.2, 31, true);
    // Belt.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 25, 25));
    QPainterPath belt;
    belt.moveTo(-44, -66);
    belt.quadTo(0, -58, 44, -66);
    belt.lineTo(45, -56);
    belt.quadTo(0, -48, -45, -56);
    belt.closeSubpath();
    p.drawPath(belt);
    p.setPen(QPen(QColor(230, 190, 80), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-8, -65, 16, 13));
    // Sleeves, fur cuffs and mittens.
    for (int side : {-1, 1}) {
        QPainterPath sleeve;
        sleeve.moveTo(side * 22, -116);
        sleeve.cubicTo(side * 48, -108, side * 60, -86, side * 58, -66);
        sleeve.lineTo(side * 42, -62);
        sleeve.cubicTo(side * 42, -80, side * 34, -92, side * 20, -96);
        sleeve.closeSubpath();
        p.setPen(QPen(QColor(80, 8, 12), 1.2));
        p.setBrush(robeBrush(side < 0 ? -60 : 20, side < 0 ? -20 : 60));
        p.drawPath(sleeve);
        feltNap(p, sleeve, red, 200, 40 + side);
        QPainterPath cuff;
        cuff.addEllipse(QPointF(side * 50, -63), 11, 7);
        paintFluff(p, cuff, 3.0, 50 + side, true);
        p.setPen(QPen(QColor(10, 40, 15), 1));
        QRadialGradient mg(QPointF(side * 49 - 3, -55), 12);
        mg.setColorAt(0, QColor(60, 140, 60));
        mg.setColorAt(1, QColor(20, 70, 30));
        p.setBrush(mg);
        p.drawEllipse(QPointF(side * 50, -52), 9, 8.5);
    }
    // Face.
    const QPointF face(0, -136);
    QRadialGradient skin(face + QPointF(-6, -6), 26);
    skin.setColorAt(0, QColor(255, 224, 205));
    skin.setColorAt(1, QColor(225, 165, 140));
    p.setPen(QPen(QColor(150, 90, 70), 1));
    p.setBrush(skin);
    p.drawEllipse(face, 22, 20);
    // Beard: a woolly cloud over the chest.
    QPainterPath beard;
    beard.moveTo(-24, -140);
    beard.cubicTo(-34, -118, -30, -92, -12, -78);
    beard.quadTo(0, -70, 12, -78);
    beard.cubicTo(30, -92, 34, -118, 24, -140);
    beard.quadTo(14, -124, 0, -124);
    beard.quadTo(-14, -124, -24, -140);
    beard.closeSubpath();
    // Plain white, unlike the cream trim. It covers the lower face, so the features that follow
    // must be painted after it.
    paintFluff(p, beard, 4.5, 61);
    // Moustache.
    QPainterPath moustache;
    moustache.addEllipse(QPointF(-8, -127), 10, 5.5);
    moustache.addEllipse(QPointF(8, -127), 10, 5.5);
    paintFluff(p, moustache.simplified(), 2.8, 71);
    // Cheeks, nose and bead eyes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 110, 110, 150));
    p.drawEllipse(QPointF(-12, -133), 5, 3.5);
    p.drawEllipse(QPointF(12, -133), 5, 3.5);
    p.setBrush(QColor(225, 130, 120));
    p.drawEllipse(QPointF(0, -134), 4.5, 4);
    p.setBrush(QColor(20, 15, 15));
    p.drawEllipse(QPointF(-8, -142), 2.8, 3.2);
    p.drawEllipse(QPointF(8, -142), 2.8, 3.2);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(-8.8, -143.2), 0.9, 0.9);
    p.drawEllipse(QPointF(7.2, -143.2), 0.9, 0.9);
    // Hat: a felt cone flopping over to one side, a pompom on its tip.
    QPainterPath hat;
    hat.moveTo(-24, -150);
    hat.cubicTo(-22, -182, 0, -200, 22, -196);
    hat.cubicTo(38, -194, 48, -180, 50, -166);
    hat.cubicTo(40, -176, 30, -178, 22, -174);
    hat.quadTo(24, -160, 25, -150);
    hat.closeSubpath();
    p.setPen(QPen(QColor(80, 8, 12), 1.2));
    p.setBrush(robeBrush(-24, 40));
    p.drawPath(hat);
    feltNap(p, hat, red, 300, 81);
    QPainterPath brim;
    // The brim spans y -158 to -144 and so covers both the hat's cut edge at -150 and the top of
    // the face.
    brim.addRoundedRect(QRectF(-28, -158, 56, 14), 7, 7);
    paintFluff(p, brim, 3.5, 91, true);
    QPainterPath pompom;
    pompom.addEllipse(QPointF(50, -164), 9, 9);
    paintFluff(p, pompom, 3.0, 101, true);
    p.restore();
}

}  // namespace assets::art
