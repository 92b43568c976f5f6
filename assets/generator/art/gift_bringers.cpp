#include "art.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace assets::art {

namespace {

// All three figures share one body, laid out in this frame; each drawing maps the frame
// onto its own box so the held goods fit beside the robe.
constexpr double kFrameWidth = 190.0;
constexpr double kFrameHeight = 495.0;
constexpr double kMid = kFrameWidth / 2;

QPointF mirrored(QPointF at) { return {2 * kMid - at.x(), at.y()}; }

QColor shade(const QColor& c, double factor)
{
    return QColor::fromRgbF(std::clamp(c.redF() * factor, 0.0, 1.0), std::clamp(c.greenF() * factor, 0.0, 1.0),
                            std::clamp(c.blueF() * factor, 0.0, 1.0));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

QColor towardWhite(const QColor& c, double amount)
{
    return QColor::fromRgbF(c.redF() + (1 - c.redF()) * amount, c.greenF() + (1 - c.greenF()) * amount,
                            c.blueF() + (1 - c.blueF()) * amount);
}

// Blown glass seen from the front: dark where the surface turns away at both sides, a
// bright band left of the middle where the window light sits.
QBrush roundGlass(double left, double right, const QColor& body)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.00, shade(body, 0.38));
    g.setColorAt(0.10, shade(body, 0.70));
    g.setColorAt(0.26, towardWhite(body, 0.35));
    g.setColorAt(0.36, towardWhite(body, 0.12));
    g.setColorAt(0.60, body);
    g.setColorAt(0.84, shade(body, 0.66));
    g.setColorAt(0.95, shade(body, 0.45));
    g.setColorAt(1.00, shade(body, 0.55));
    return g;
}

// White glass stays white: only a cool shadow at the turned-away sides.
QBrush whiteGlass(double left, double right)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.00, QColor(168, 176, 200));
    g.setColorAt(0.12, QColor(222, 226, 240));
    g.setColorAt(0.30, QColor(255, 255, 255));
    g.setColorAt(0.55, QColor(245, 247, 252));
    g.setColorAt(0.85, QColor(212, 217, 232));
    g.setColorAt(1.00, QColor(176, 184, 206));
    return g;
}

// The same rounding across a tube running from `from` to `to`.
QBrush tubeGlass(QPointF from, QPointF to, double width, const QColor& body)
{
    QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    QPointF n(-d.y() / len, d.x() / len);
    if (n.x() < 0)
        n = -n;
    const QPointF mid = (from + to) / 2;
    QLinearGradient g(mid - n * width / 2, mid + n * width / 2);
    g.setColorAt(0.00, shade(body, 0.45));
    g.setColorAt(0.25, towardWhite(body, 0.30));
    g.setColorAt(0.45, body);
    g.setColorAt(0.85, shade(body, 0.62));
    g.setColorAt(1.00, shade(body, 0.42));
    return g;
}

void fill(QPainter& p, const QPainterPath& path, const QBrush& brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

void outline(QPainter& p, const QPainterPath& path, const QColor& colour, double width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
}

// A hard-edged reflection of the window: white fading out along its length.
void streak(QPainter& p, const QPainterPath& shape, QPointF from, QPointF to, int alpha = 235)
{
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(255, 255, 255, 0));
    g.setColorAt(0.25, QColor(255, 255, 255, alpha));
    g.setColorAt(0.7, QColor(255, 255, 255, alpha * 3 / 4));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    fill(p, shape, g);
}

// A narrow curved blade for reflections: along the quadratic from a over c to b.
QPainterPath blade(QPointF a, QPointF c, QPointF b, double width)
{
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len * width / 2, d.x() / len * width / 2);
    QPainterPath path(a);
    path.quadTo(c + n, b);
    path.quadTo(c - n, a);
    return path;
}

// A four-rayed glint where the light catches the glass hardest.
void glint(QPainter& p, QPointF at, double radius, int alpha = 255)
{
    QPainterPath star;
    const double w = radius * 0.16;
    star.moveTo(at.x(), at.y() - radius);
    star.quadTo(at.x() + w, at.y() - w, at.x() + radius, at.y());
    star.quadTo(at.x() + w, at.y() + w, at.x(), at.y() + radius);
    star.quadTo(at.x() - w, at.y() + w, at.x() - radius, at.y());
    star.quadTo(at.x() - w, at.y() - w, at.x(), at.y() - radius);
    fill(p, star, QColor(255, 255, 255, alpha));
    QRadialGradient halo(at, radius * 0.45);
    halo.setColorAt(0, QColor(255, 255, 255, alpha));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(halo);
    p.drawEllipse(at, radius * 0.45, radius * 0.45);
}

QPainterPath starPath(QPointF centre, double outer, double inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF at(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// The wire star and the crimped cap it is hooked into; the star's top point is the top
// of the figure.
void paintHanger(QPainter& p)
{
    const QPointF centre(kMid, 23);
    const QColor brass(214, 170, 70);

    // Wire stem from the cap into the star.
    QPainterPath stem(QPointF(kMid, 58));
    stem.cubicTo(QPointF(kMid - 7, 50), QPointF(kMid + 6, 42), QPointF(kMid, 32));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(shade(brass, 0.45), 6.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);
    p.setPen(QPen(towardWhite(brass, 0.3), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem);

    const QPainterPath star = starPath(centre, 23, 10);
    p.setPen(QPen(shade(brass, 0.42), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPath(star);
    p.setPen(QPen(brass, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPath(star);
    p.setPen(QPen(QColor(255, 244, 200), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.drawPath(star);
    p.setPen(Qt::NoPen);
    glint(p, QPointF(kMid - 9, 14), 7);

    // Cap: a short crimped metal collar with a skirt of little prongs.
    const double top = 52, bottom = 72, halfTop = 11, halfBottom = 16;
    QPainterPath cap(QPointF(kMid - halfTop, top));
    cap.lineTo(kMid + halfTop, top);
    cap.lineTo(kMid + halfBottom, bottom - 4);
    const int prongs = 6;
    for (int i = 0; i <= prongs; ++i) {
        const double x = kMid + halfBottom - 2 * halfBottom * i / prongs;
        cap.lineTo(x, bottom - 4);
        if (i < prongs)
            cap.lineTo(x - halfBottom / prongs, bottom + 1);
    }
    cap.closeSubpath();
    const QColor silver(196, 198, 206);
    fill(p, cap, roundGlass(kMid - halfBottom, kMid + halfBottom, silver));
    p.setPen(QPen(QColor(90, 92, 104), 1.3));
    for (double y = top + 4; y < bottom - 5; y += 4)
        p.drawLine(QPointF(kMid - halfTop - (y - top) * 0.3, y), QPointF(kMid + halfTop + (y - top) * 0.3, y));
    p.setPen(Qt::NoPen);
    outline(p, cap, QColor(80, 82, 92), 1.2);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRect(QRectF(kMid - 7, top + 1, 3, bottom - top - 6));
    // Loop the wire passes through.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 122, 132), 2.4));
    p.drawEllipse(QPointF(kMid, top - 2), 4.5, 3.5);
    p.setPen(Qt::NoPen);
}

// Hood and robe as one glass body, from under the cap down to the hem.
QPainterPath robeOutline(double hemHalf)
{
    // Right half, top to bottom; the left half is its mirror.
    const QPointF half[] = {{120, 60},  {151, 92},  {152, 138}, {153, 172},
                            {143, 194}, {140, 204}, {154, 214}, {162, 236},
                            {163, 262}, {166, 330}, {kMid + hemHalf - 6, 410}, {kMid + hemHalf, 470}};
    QPainterPath path(QPointF(kMid, 62));
    for (int i = 0; i < 12; i += 3)
        path.cubicTo(half[i], half[i + 1], half[i + 2]);
    path.cubicTo(QPointF(kMid + hemHalf * 0.7, 503.5), QPointF(kMid - hemHalf * 0.7, 503.5), mirrored(half[11]));
    for (int i = 10; i > 1; i -= 3)
        path.cubicTo(mirrored(half[i]), mirrored(half[i - 1]), mirrored(half[i - 2]));
    path.cubicTo(mirrored(half[1]), mirrored(half[0]), QPointF(kMid, 62));
    path.closeSubpath();
    return path;
}

const QRectF kFaceOpening(kMid - 38, 96, 76, 90);

struct Look {
    QColor robe;
    QColor mitten;
    bool furTrim;       // white fur at the hood, down the front, at the hem and cuffs
    QColor glitter;
    QColor lip;         // the rolled hood edge, where there is no fur
    QColor hemBand;     // a band of glitter along the hem; invalid for none
    std::uint32_t seed;
};

// A strip of white fur: overlapping puffs along a line, so its edge is soft and lumpy.
QPainterPath furAlong(const QPainterPath& line, double radius, int puffs, std::uint32_t seed)
{
    Rng rng(seed);
    QPainterPath fur;
    fur.setFillRule(Qt::WindingFill);
    for (int i = 0; i <= puffs; ++i) {
        const QPointF at = line.pointAtPercent(double(i) / puffs);
        const double r = radius * rng.uniform(0.82, 1.08);
        fur.addEllipse(at + QPointF(rng.uniform(-1.5, 1.5), rng.uniform(-1.5, 1.5)), r, r);
    }
    return fur;
}

void paintFur(QPainter& p, const QPainterPath& fur, std::uint32_t seed)
{
    const QRectF b = fur.boundingRect();
    fill(p, fur, whiteGlass(b.left(), b.right()));
    p.save();
    p.setClipPath(fur);
    Rng rng(seed);
    // Tufts: small shaded and lit dabs give the fur its pile.
    for (int i = 0; i < int(b.width() * b.height() / 28); ++i) {
        const QPointF at(rng.uniform(b.left(), b.right()), rng.uniform(b.top(), b.bottom()));
        const double r = rng.uniform(1.5, 3.5);
        p.setBrush(rng.uniform(0, 1) < 0.5 ? QColor(150, 160, 185, 70) : QColor(255, 255, 255, 150));
        p.drawEllipse(at, r, r * 0.8);
    }
    p.restore();
    paintGlitter(p, fur, QColor(255, 255, 255), int(b.width() * b.height() / 90) + 6, 1.3, seed + 7);
}

// Shade a body with soft folds running down to the hem, as the glass was pinched.
void paintFolds(QPainter& p, const QPainterPath& body, const QColor& robe, double hemHalf)
{
    p.save();
    p.setClipPath(body);
    const double xs[] = {kMid - hemHalf * 0.62, kMid - hemHalf * 0.2, kMid + hemHalf * 0.25, kMid + hemHalf * 0.66};
    for (int i = 0; i < 4; ++i) {
        const double x = xs[i];
        const double topX = kMid + (x - kMid) * 0.55;
        QPainterPath dark(QPointF(topX, 300));
        dark.cubicTo(QPointF(topX + 2, 380), QPointF(x - 10, 440), QPointF(x - 9, 500));
        dark.lineTo(x + 9, 500);
        dark.cubicTo(QPointF(x + 8, 440), QPointF(topX + 5, 380), QPointF(topX + 1, 300));
        QLinearGradient g(0, 300, 0, 500);
        g.setColorAt(0, withAlpha(shade(robe, 0.4), 0));
        g.setColorAt(0.6, withAlpha(shade(robe, 0.4), 110));
        g.setColorAt(1, withAlpha(shade(robe, 0.35), 150));
        fill(p, dark, g);
        // The lit crest beside each crease.
        QPainterPath lit(QPointF(topX - 5, 320));
        lit.cubicTo(QPointF(topX - 4, 390), QPointF(x - 20, 440), QPointF(x - 20, 500));
        lit.lineTo(x - 11, 500);
        lit.cubicTo(QPointF(x - 12, 440), QPointF(topX - 2, 390), QPointF(topX - 3, 320));
        QLinearGradient l(0, 320, 0, 500);
        l.setColorAt(0, QColor(255, 255, 255, 0));
        l.setColorAt(0.7, QColor(255, 255, 255, 55));
        l.setColorAt(1, QColor(255, 255, 255, 30));
        fill(p, lit, l);
    }
    // Light falls from above: the hem sits a little deeper in shadow.
    QLinearGradient down(0, 380, 0, 500);
    down.setColorAt(0, withAlpha(shade(robe, 0.3), 0));
    down.setColorAt(1, withAlpha(shade(robe, 0.3), 120));
    p.setBrush(down);
    p.drawRect(QRectF(-50, 380, kFrameWidth + 100, 130));
    // The hood falls onto the shoulders.
    QPainterPath drape(QPointF(kMid - 48, 200));
    drape.cubicTo(QPointF(kMid - 30, 226), QPointF(kMid + 30, 226), QPointF(kMid + 48, 200));
    drape.cubicTo(QPointF(kMid + 60, 212), QPointF(kMid + 66, 224), QPointF(kMid + 68, 236));
    drape.cubicTo(QPointF(kMid + 40, 248), QPointF(kMid - 40, 248), QPointF(kMid - 68, 236));
    drape.cubicTo(QPointF(kMid - 66, 224), QPointF(kMid - 60, 212), QPointF(kMid - 48, 200));
    fill(p, drape, withAlpha(shade(robe, 0.35), 90));
    p.restore();
}

void paintRobe(QPainter& p, const Look& look, double hemHalf)
{
    const QPainterPath body = robeOutline(hemHalf);
    fill(p, body, roundGlass(kMid - hemHalf, kMid + hemHalf, look.robe));
    paintFolds(p, body, look.robe, hemHalf);
    paintGlitter(p, body, look.glitter, 110, 1.2, look.seed);

    // Window reflections: a long blade down the lit side of the hood and robe.
    p.save();
    p.setClipPath(body);
    streak(p, blade(QPointF(kMid - 45, 92), QPointF(kMid - 62, 128), QPointF(kMid - 50, 178), 10),
           QPointF(kMid - 45, 92), QPointF(kMid - 50, 178));
    streak(p, blade(QPointF(kMid - 58, 250), QPointF(kMid - 70, 360), QPointF(kMid - 80, 462), 11),
           QPointF(kMid - 58, 250), QPointF(kMid - 80, 462), 200);
    streak(p, blade(QPointF(kMid + 64, 290), QPointF(kMid + 78, 380), QPointF(kMid + hemHalf - 14, 455), 5),
           QPointF(kMid + 64, 290), QPointF(kMid + hemHalf - 14, 455), 110);
    p.restore();
    outline(p, body, shade(look.robe, 0.35), 1.6);
    glint(p, QPointF(kMid - 44, 112), 8);
    glint(p, QPointF(kMid - 62, 360), 8, 230);

    if (look.hemBand.isValid()) {
        QPainterPath band(QPointF(kMid - hemHalf, 470));
        band.cubicTo(QPointF(kMid - hemHalf * 0.7, 503.5), QPointF(kMid + hemHalf * 0.7, 503.5), QPointF(kMid + hemHalf, 470));
        QPainterPathStroker stroker;
        stroker.setWidth(16);
        const QPainterPath strip = stroker.createStroke(band.translated(0, -10)).intersected(body);
        fill(p, strip, withAlpha(shade(look.hemBand, 0.8), 120));
        paintGlitter(p, strip, look.hemBand, 140, 1.3, look.seed + 9);
        paintGlitter(p, strip, QColor(255, 250, 225), 40, 1.0, look.seed + 10);
    }
    if (look.furTrim) {
        QPainterPath front(QPointF(kMid, 290));
        front.lineTo(kMid, 478);
        paintFur(p, furAlong(front, 12, 22, look.seed + 1), look.seed + 2);
        QPainterPath hem(QPointF(kMid - hemHalf + 8, 466));
        hem.cubicTo(QPointF(kMid - hemHalf * 0.6, 491), QPointF(kMid + hemHalf * 0.6, 491),
                    QPointF(kMid + hemHalf - 8, 466));
        paintFur(p, furAlong(hem, 12, 34, look.seed + 3), look.seed + 4);
    }
}

void paintFace(QPainter& p, const Look& look)
{
    const QRectF f = kFaceOpening;
    // The dark inside of the hood around the face.
    QPainterPath hollow;
    hollow.addEllipse(f.adjusted(-3, -3, 3, 3));
    fill(p, hollow, shade(look.robe, 0.32));

    QPainterPath face;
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
        p.drawEllipse(e + QPointF(-1.4, -1.8), 1.4, 1.4);
    }

    // White hair peeping out under the hood, and bushy brows.
    QPainterPath fringe(QPointF(f.left() + 4, 120));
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

void paintBeard(QPainter& p, std::uint32_t seed)
{
    const QPainterPath beard = beardOutline();
    fill(p, beard, whiteGlass(kMid - 54, kMid + 54));
    p.save();
    p.setClipPath(beard);
    p.setBrush(Qt::NoBrush);
    // Grooves between the locks, each with a lit ridge beside it, run down to the curls.
    const double bottoms[] = {-40, -24, -8, 8, 24, 40};
    const double depth[] = {284, 296, 303, 303, 296, 284};
    for (int i = 0; i < 6; ++i) {
        const double x1 = bottoms[i];
        const double x0 = x1 * 0.45;
        const double sway = (i % 2 ? 1 : -1) * 6;
        QPainterPath groove(QPointF(kMid + x0, 166));
        groove.cubicTo(QPointF(kMid + x0 * 1.3 + sway, 205), QPointF(kMid + x1 * 0.95 - sway, 245),
                       QPointF(kMid + x1, depth[i]));
        p.setPen(QPen(QColor(120, 130, 168, 95), 4.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(groove);
        p.setPen(QPen(QColor(255, 255, 255, 220), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(groove.translated(-3.5, 0));
    }
    // Fine strands within the locks.
    Rng rng(seed);
    for (int i = 0; i < 22; ++i) {
        const double t = rng.uniform(-1, 1);
        const QPointF start(kMid + t * 22, rng.uniform(168, 200));
        const QPointF end(kMid + t * 38, rng.uniform(262, 292) - std::abs(t) * 10);
        const double wave = rng.uniform(4, 7) * (i % 2 ? 1 : -1);
        QPainterPath lock(start);
        lock.cubicTo(start + QPointF(wave, 36), end + QPointF(-wave, -36), end);
        p.setPen(QPen(QColor(140, 150, 184, 60), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(lock);
    }
    const double curls[] = {-32, -16, 0, 16, 32};
    for (double x : curls) {
        const double y = 296 + (x == 0 ? 9 : std::abs(x) < 20 ? 5 : -3);
        p.setPen(QPen(QColor(120, 130, 168, 150), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(kMid + x - 6, y - 6, 12, 11), 200 * 16, 250 * 16);
        p.setPen(QPen(QColor(255, 255, 255, 220), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(kMid + x - 8, y - 9, 12, 11), 30 * 16, 120 * 16);
    }
    p.setPen(Qt::NoPen);
    streak(p, blade(QPointF(kMid - 30, 170), QPointF(kMid - 40, 220), QPointF(kMid - 30, 280), 8),
           QPointF(kMid - 30, 170), QPointF(kMid - 30, 280));
    p.restore();
    outline(p, beard, QColor(118, 128, 160), 1.6);
    paintGlitter(p, beard, QColor(255, 255, 255), 30, 1.1, seed + 1);

    // Moustache: two swept lobes under the nose, curling up at the tips.
    for (double side : {-1.0, 1.0}) {
        QPainterPath m(QPointF(kMid, 152));
        m.cubicTo(QPointF(kMid + side * 10, 146), QPointF(kMid + side * 26, 150), QPointF(kMid + side * 34, 144));
        m.cubicTo(QPointF(kMid + side * 32, 160), QPointF(kMid + side * 16, 168), QPointF(kMid, 162));
        m.closeSubpath();
        fill(p, m, whiteGlass(kMid - 36, kMid + 36));
        outline(p, m, QColor(150, 158, 182), 1.0);
    }
    // Nose.
    QRadialGradient nose(QPointF(kMid, 146), 8, QPointF(kMid - 3, 143));
    nose.setColorAt(0, QColor(255, 214, 200));
    nose.setColorAt(0.7, QColor(238, 150, 140));
    nose.setColorAt(1, QColor(196, 104, 100));
    p.setBrush(nose);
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
        const double a = std::numbers::pi * (0.9 + 1.2 * i / 40.0);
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
    p.setPen(QPen(QBrush(g), 8.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
}

struct Arm {
    QPointF shoulder, elbow, wrist;
    double width;
};

QPainterPath armLine(const Arm& arm)
{
    QPainterPath line(arm.shoulder);
    line.quadTo(arm.elbow, arm.wrist);
    return line;
}

// A sleeve widening from the shoulder to a bell at the cuff.
QPainterPath sleeveShape(const Arm& arm)
{
    const QPainterPath line = armLine(arm);
    const int steps = 24;
    QPolygonF one, other;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF at = line.pointAtPercent(t);
        const double a = line.angleAtPercent(t) * std::numbers::pi / 180;
        const QPointF n(std::sin(a), std::cos(a));
        const double w = arm.width * (0.36 + 0.3 * t * t);
        one << at + n * w;
        other.prepend(at - n * w);
    }
    QPainterPath sleeve;
    sleeve.addPolygon(one + other);
    sleeve.closeSubpath();
    QPainterPath shoulder;
    shoulder.addEllipse(arm.shoulder, arm.width * 0.36, arm.width * 0.36);
    return sleeve.united(shoulder).simplified();
}

void paintSleeve(QPainter& p, const Arm& arm, const Look& look)
{
    const QPainterPath sleeve = sleeveShape(arm);
    fill(p, sleeve, tubeGlass(arm.shoulder, arm.wrist, arm.width * 1.1, look.robe));
    p.save();
    p.setClipPath(sleeve);
    // A crease at the elbow, and the light along the upper side.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(shade(look.robe, 0.35), 120), arm.width * 0.1, Qt::SolidLine, Qt::RoundCap));
    const QPointF e = armLine(arm).pointAtPercent(0.55);
    p.drawLine(e + QPointF(-arm.width * 0.2, -arm.width * 0.1), e + QPointF(arm.width * 0.2, arm.width * 0.12));
    const QPainterPath lit = armLine(arm).translated(-arm.width * 0.2, -arm.width * 0.1);
    p.setPen(QPen(QColor(255, 255, 255, 150), arm.width * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(lit);
    p.setPen(Qt::NoPen);
    p.restore();
    paintGlitter(p, sleeve, look.glitter, 18, 1.1, look.seed + 11);
    outline(p, sleeve, shade(look.robe, 0.33), 1.4);
}

// The cuff and mitten at the end of a sleeve; `tilt` turns the mitten round what it holds.
void paintHand(QPainter& p, const Arm& arm, const Look& look, double tilt)
{
    const QPointF d = arm.wrist - arm.elbow;
    const double angle = std::atan2(d.y(), d.x()) * 180 / std::numbers::pi;
    const QPointF dir = d / std::hypot(d.x(), d.y());
    const QPointF handAt = arm.wrist + dir * arm.width * 0.45;

    p.save();
    p.translate(handAt);
    p.rotate(angle + tilt);
    QPainterPath mitt;
    mitt.addEllipse(QPointF(0, 0), arm.width * 0.47, arm.width * 0.34);
    QPainterPath thumb;
    thumb.addEllipse(QPointF(-arm.width * 0.12, -arm.width * 0.3), arm.width * 0.2, arm.width * 0.12);
    mitt = mitt.united(thumb);
    QRadialGradient g(QPointF(-arm.width * 0.15, -arm.width * 0.15), arm.width * 0.55);
    g.setColorAt(0, towardWhite(look.mitten, 0.4));
    g.setColorAt(0.5, look.mitten);
    g.setColorAt(1, shade(look.mitten, 0.45));
    fill(p, mitt, g);
    outline(p, mitt, shade(look.mitten, 0.35), 1.2);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(QPointF(-arm.width * 0.14, -arm.width * 0.12), arm.width * 0.1, arm.width * 0.06);
    p.restore();

    // The cuff over the wrist.
    const double half = arm.width * 0.66;
    QPainterPath cuff;
    cuff.addEllipse(QPointF(0, 0), arm.width * 0.18, half);
    const QPainterPath placed = QTransform().translate(arm.wrist.x(), arm.wrist.y()).rotate(angle).map(cuff);
    if (look.furTrim) {
        QPainterPath across(arm.wrist - QPointF(-dir.y(), dir.x()) * half * 0.8);
        across.lineTo(arm.wrist + QPointF(-dir.y(), dir.x()) * half * 0.8);
        paintFur(p, furAlong(across, arm.width * 0.24, 6, look.seed + 21), look.seed + 22);
    } else {
        fill(p, placed, tubeGlass(arm.wrist - dir, arm.wrist + dir, arm.width, shade(look.robe, 0.9)));
        outline(p, placed, shade(look.robe, 0.35), 1.2);
    }
}

// A fir of stacked, drooping glass tiers; `frost` whitens the tips with snow.
void paintFir(QPainter& p, QPointF top, double height, double width, const QColor& green, double frost,
              std::uint32_t seed)
{
    const int tiers = 4;
    const double trunkH = height * 0.15;
    const double crownH = height - trunkH;
    // Trunk.
    QRectF trunk(top.x() - width * 0.07, top.y() + crownH - 6, width * 0.14, trunkH + 6);
    QPainterPath trunkPath;
    trunkPath.addRect(trunk);
    fill(p, trunkPath, roundGlass(trunk.left(), trunk.right(), QColor(130, 82, 46)));

    for (int t = 0; t < tiers; ++t) {
        const double y0 = top.y() + crownH * (t == 0 ? 0.0 : 0.18 + 0.22 * (t - 1));
        const double y1 = top.y() + crownH * (0.3 + 0.233 * t);
        const double half = width / 2 * (0.42 + 0.58 * (t + 1) / tiers);
        const double cx = top.x();
        QPainterPath tier(QPointF(cx, y0));
        tier.cubicTo(QPointF(cx + half * 0.25, y0 + (y1 - y0) * 0.35), QPointF(cx + half * 0.8, y1 - (y1 - y0) * 0.2),
                     QPointF(cx + half, y1));
        // Lower edge: a row of drooping branch tips, the middle ones nearer the eye.
        const int tips = 4 + t;
        const auto edgeY = [&](double x) {
            const double u = (x - cx) / half;
            return y1 + (y1 - y0) * 0.1 * (1 - u * u);
        };
        QPointF last(cx + half, y1);
        for (int k = 1; k <= tips; ++k) {
            const double xt = cx + half - 2 * half * k / tips;
            const double xn = (last.x() + xt) / 2;
            const QPointF notch(xn, edgeY(xn) - (y1 - y0) * 0.17);
            const QPointF tip(xt, k == tips ? y1 : edgeY(xt));
            tier.quadTo((last + notch) / 2 + QPointF(0, 3), notch);
            tier.quadTo((notch + tip) / 2 + QPointF(0, 3), tip);
            last = tip;
        }
        tier.cubicTo(QPointF(cx - half * 0.8, y1 - (y1 - y0) * 0.2), QPointF(cx - half * 0.25, y0 + (y1 - y0) * 0.35),
                     QPointF(cx, y0));
        tier.closeSubpath();
        fill(p, tier, roundGlass(cx - half, cx + half, green));
        p.save();
        p.setClipPath(tier);
        // Shadow under the tier above.
        if (t > 0) {
            QLinearGradient sh(0, y0, 0, y0 + (y1 - y0) * 0.5);
            sh.setColorAt(0, withAlpha(shade(green, 0.3), 170));
            sh.setColorAt(1, withAlpha(shade(green, 0.3), 0));
            p.setBrush(sh);
            p.drawRect(QRectF(cx - half, y0, 2 * half, y1 - y0));
        }
        // Needle strokes.
        Rng rng(seed + t);
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 30; ++i) {
            const double u = rng.uniform(-1, 1);
            const QPointF a(cx + u * half * 0.3, y0 + (y1 - y0) * rng.uniform(0.2, 0.5));
            const QPointF b(cx + u * half * 0.95, y1 + rng.uniform(-4, 2));
            p.setPen(QPen(i % 2 ? withAlpha(shade(green, 0.45), 120) : withAlpha(towardWhite(green, 0.5), 110), 1.2));
            p.drawLine(a, b);
        }
        p.setPen(Qt::NoPen);
        // Snow on the branch ends.
        if (frost > 0) {
            QLinearGradient snow(0, y1 - (y1 - y0) * 0.45, 0, y1 + 4);
            snow.setColorAt(0, QColor(255, 255, 255, 0));
            snow.setColorAt(1, QColor(255, 255, 255, int(230 * frost)));
            p.setBrush(snow);
            p.drawRect(QRectF(cx - half, y0, 2 * half, y1 - y0 + 10));
        }
        streak(p, blade(QPointF(cx - half * 0.1, y0 + 4), QPointF(cx - half * 0.45, (y0 + y1) / 2), QPointF(cx - half * 0.7, y1 - 3),
                        4),
               QPointF(cx, y0), QPointF(cx - half * 0.7, y1), 180);
        p.restore();
        outline(p, tier, shade(green, 0.35), 1.1);
        paintGlitter(p, tier, QColor(255, 255, 255), int(14 + 30 * frost), 1.1, seed + 10 + t);
        if (frost > 0)
            paintGlitter(p, tier, QColor(220, 240, 255), int(40 * frost), 1.5, seed + 20 + t);
    }
    // A little gold star at the tip.
    const QPainterPath tipStar = starPath(top + QPointF(0, 2), width * 0.11, width * 0.05);
    fill(p, tipStar, QColor(246, 206, 90));
    outline(p, tipStar, QColor(150, 104, 30), 1.0);
}

const QColor kGold(238, 184, 50);

// A full sack of gold glass hanging from its tied neck at `tie`.
void paintSackBody(QPainter& p, QPointF tie, double width, double height, std::uint32_t seed)
{
    const double cx = tie.x(), top = tie.y();
    const auto at = [&](double u, double v) { return QPointF(cx + u * width, top + v * height); };
    QPainterPath bag(at(-0.1, 0));
    bag.cubicTo(at(-0.25, 0.12), at(-0.58, 0.3), at(-0.56, 0.62));
    bag.cubicTo(at(-0.55, 0.9), at(-0.3, 1.0), at(0.02, 1.0));
    bag.cubicTo(at(0.34, 1.0), at(0.58, 0.88), at(0.56, 0.6));
    bag.cubicTo(at(0.55, 0.3), at(0.25, 0.12), at(0.1, 0));
    bag.closeSubpath();
    fill(p, bag, roundGlass(cx - width * 0.56, cx + width * 0.56, kGold));
    p.save();
    p.setClipPath(bag);
    // Gathers running up into the tie.
    p.setBrush(Qt::NoBrush);
    for (double u : {-0.34, -0.1, 0.14, 0.36}) {
        QPainterPath crease(at(u * 0.2, 0.04));
        crease.cubicTo(at(u * 0.7, 0.25), at(u * 1.1, 0.45), at(u * 1.05, 0.7));
        p.setPen(QPen(withAlpha(shade(kGold, 0.35), 130), 4.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(crease);
        p.setPen(QPen(QColor(255, 248, 210, 150), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(crease.translated(-4, 0));
    }
    p.setPen(Qt::NoPen);
    QLinearGradient under(0, top + height * 0.6, 0, top + height);
    under.setColorAt(0, withAlpha(shade(kGold, 0.3), 0));
    under.setColorAt(1, withAlpha(shade(kGold, 0.3), 150));
    p.setBrush(under);
    p.drawRect(bag.boundingRect());
    streak(p, blade(at(-0.3, 0.3), at(-0.5, 0.55), at(-0.3, 0.86), 8), at(-0.3, 0.3), at(-0.3, 0.86));
    paintHighlight(p, QRectF(at(-0.36, 0.36), at(-0.08, 0.6)), 0.7);
    p.restore();
    outline(p, bag, shade(kGold, 0.35), 1.5);
    paintGlitter(p, bag, QColor(255, 250, 215), 70, 1.2, seed);
    glint(p, at(-0.24, 0.46), 9);
}

// The gathered mouth of the sack above the fist and its red cord.
void paintSackTop(QPainter& p, QPointF tie, double width, double height)
{
    const double cx = tie.x(), top = tie.y();
    const auto at = [&](double u, double v) { return QPointF(cx + u * width, top + v * height); };
    QPainterPath ruffle(at(-0.08, -0.1));
    ruffle.cubicTo(at(-0.16, -0.16), at(-0.3, -0.22), at(-0.26, -0.28));
    ruffle.quadTo(at(-0.12, -0.2), at(-0.02, -0.3));
    ruffle.quadTo(at(0.08, -0.2), at(0.24, -0.27));
    ruffle.cubicTo(at(0.3, -0.2), at(0.16, -0.15), at(0.08, -0.1));
    ruffle.closeSubpath();
    fill(p, ruffle, roundGlass(cx - width * 0.3, cx + width * 0.3, kGold));
    outline(p, ruffle, shade(kGold, 0.35), 1.3);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(at(-0.12, -0.2), 2.5, 4);
    // Cord ends hanging from the knot.
    p.setBrush(Qt::NoBrush);
    for (double side : {-1.0, 1.0}) {
        QPainterPath end(at(side * 0.05, -0.1));
        end.quadTo(at(side * 0.2, -0.12), at(side * 0.22, -0.03));
        p.setPen(QPen(QColor(90, 16, 20), 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(end);
        p.setPen(QPen(QColor(214, 50, 50), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(end);
    }
    p.setPen(Qt::NoPen);
}

void paintHeadAndBeard(QPainter& p, const Look& look)
{
    paintFace(p, look);
    if (!look.furTrim)
        paintHoodRim(p, look);
    paintBeard(p, look.seed + 40);
    if (look.furTrim)
        paintHoodRim(p, look);
}

// Frame-to-box mapping: the figure's frame is shifted by `left` frame units and scaled
// to the box; `spanWidth` is the frame width the drawing uses including held goods.
void placeFrame(QPainter& p, QSizeF size, double left, double spanWidth)
{
    p.scale(size.width() / spanWidth, size.height() / kFrameHeight);
    p.translate(-left, 0);
}

}  // namespace

void drawGiftBringerRedHood(QPainter& p, QSizeF size)
{
    placeFrame(p, size, 0, kFrameWidth);
    const Look look{QColor(200, 34, 40), QColor(40, 110, 60), false, QColor(255, 220, 210), QColor(200, 34, 40),
                    QColor(255, 206, 90), 101};
    paintRobe(p, look, 95);
    const Arm right{{kMid + 46, 222}, {kMid + 74, 300}, {kMid + 22, 330}, 38};
    const Arm left{{kMid - 46, 222}, {kMid - 74, 300}, {kMid - 22, 330}, 38};
    paintSleeve(p, left, look);
    paintSleeve(p, right, look);
    paintHand(p, left, look, 0);
    paintHand(p, right, look, 0);
    paintHeadAndBeard(p, look);
    paintHanger(p);
}

void drawGiftBringerWithFir(QPainter& p, QSizeF size)
{
    placeFrame(p, size, 0, 256);
    const Look look{QColor(196, 204, 220), QColor(196, 40, 44), false, QColor(255, 255, 255), QColor(226, 186, 86),
                    QColor(255, 212, 110), 202};
    paintRobe(p, look, 95);
    const Arm left{{kMid - 46, 222}, {kMid - 78, 300}, {kMid - 40, 336}, 38};
    const Arm right{{kMid + 46, 222}, {kMid + 70, 320}, {kMid + 90, 342}, 38};
    paintSleeve(p, left, look);
    paintHand(p, left, look, 0);
    paintSleeve(p, right, look);
    paintFir(p, QPointF(200, 104), 262, 110, QColor(40, 140, 64), 0.15, 303);
    paintHand(p, right, look, -70);
    paintHeadAndBeard(p, look);
    paintHanger(p);
}

void drawGiftBringerWithSack(QPainter& p, QSizeF size)
{
    placeFrame(p, size, -28, 268);
    const Look look{QColor(196, 30, 38), QColor(40, 110, 60), true, QColor(255, 220, 220), QColor(), QColor(), 404};
    paintRobe(p, look, 95);
    const Arm left{{kMid - 46, 222}, {kMid - 74, 290}, {kMid - 80, 330}, 38};
    const Arm right{{kMid + 46, 222}, {kMid + 76, 300}, {kMid + 88, 338}, 38};
    paintSleeve(p, left, look);
    paintFir(p, QPointF(12, 166), 186, 76, QColor(110, 165, 140), 0.85, 505);
    paintHand(p, left, look, 70);
    paintSleeve(p, right, look);
    const QPointF tie(kMid + 95, 354);
    paintSackBody(p, tie, 100, 118, 606);
    paintHand(p, right, look, -60);
    paintSackTop(p, tie, 100, 118);
    paintHeadAndBeard(p, look);
    paintHanger(p);
}

}  // namespace assets::art
