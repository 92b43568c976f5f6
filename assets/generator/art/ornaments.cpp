/*
 * Draws five Christmas ornaments as vector art: a fir tree, a fir spray, a blue bauble and two
 * bells. The public functions at the end first stretch the painter onto a fixed frame, then paint
 * layer upon layer from back to front, so the order of the calls is the stacking order. Curved
 * decoration goes through Trail: a builder samples a curve into points with a width and a light
 * value, and walk, glitterTrail or ribbonStrip turns those into marks. Random detail comes from
 * constant seeds, and shapes that are built more than once must get the same seed again. The frame
 * scale stays on the painter after a draw function returns, so a caller that paints on has to save
 * and restore around it.
 */
#include "art.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assets::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Each drawing is laid out in its own fixed frame and stretched onto the box it is given.
void frame(QPainter& p, QSizeF size, double width, double height)
{
    // The two axes scale separately, so a box of another ratio distorts the drawing: the 196 by
    // 305 tree in a 392 by 305 box gets factors 2 and 1. The scale multiplies whatever transform
    // the painter already has, so the drawing starts at the current origin.
    p.scale(size.width() / width, size.height() / height);
}

// Linear blend from a (t = 0) to b (t = 1) in all four channels, alpha included.
QColor mix(const QColor& a, const QColor& b, double t)
{
    // Callers rely on this clamp. The needle colour in paintTwig adds a random offset of up to
    // 0.15 either way to t, which falls below 0 near the root of a twig.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// Multiplies the colour channels and keeps alpha. A factor below 1 darkens; one above 1 brightens
// until a channel reaches its limit, as in paintTwig, where full light times 1.1 is possible.
QColor shade(const QColor& c, double factor)
{
    return QColor::fromRgbF(std::clamp(c.redF() * factor, 0.0, 1.0), std::clamp(c.greenF() * factor, 0.0, 1.0),
                            std::clamp(c.blueF() * factor, 0.0, 1.0), c.alphaF());
}

// Replaces the alpha rather than scaling it, so any transparency the colour had is lost. The
// colour comes in by value, which leaves the caller's copy as it was.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(std::clamp(alpha, 0, 255));
    return c;
}

QPointF lerp(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

// A vector of no length yields (1, 0) instead of a division by zero, so two coincident points
// still give a usable direction.
QPointF unit(QPointF v)
{
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF(1, 0);
}

// The unit vector turned a quarter: (x, y) becomes (-y, x). As y grows down the page, a stroke
// running right, (1, 0), has its normal (0, 1) pointing down.
QPointF normal(QPointF v)
{
    const QPointF u = unit(v);
    return {-u.y(), u.x()};
}

// The angle is in radians and grows clockwise on the page because y points down; -pi/2 is straight
// up, which is where paintStar begins.
QPointF polar(QPointF centre, double radius, double angle)
{
    return centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
}

QPainterPath circle(QPointF c, double r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// A polyline with a width at every point; the walkers below spread marks along it.
struct Trail {
    // The three vectors run in parallel: walk and ribbonStrip use an index into points for the
    // other two as well, so a point has to go in through add. Widths are full widths, not half
    // widths.
    std::vector<QPointF> points;
    std::vector<double> widths;
    std::vector<double> light;  // 0 where the trail turns away from the eye, 1 facing it

    void add(QPointF at, double width, double lit = 1.0)
    {
        points.push_back(at);
        widths.push_back(width);
        light.push_back(lit);
    }
};

// Calls visit(point, direction, width, light) every `step` along the trail.
template <typename Visit>
void walk(const Trail& trail, double step, Visit visit)
{
    // Distance into the coming segment at which the next mark falls, which keeps the spacing even
    // across corners. With step 1 and segments of 2.5 and 2, the first gets marks at 0, 1 and 2
    // and leaves 0.5 over, so the second gets them at 0.5 and 1.5. The step must be above zero or
    // the inner loop would not end.
    double carry = 0.0;
    for (std::size_t i = 1; i < trail.points.size(); ++i) {
        const QPointF a = trail.points[i - 1], b = trail.points[i];
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        // Coincident points have no direction and would divide by zero below. Skipping them leaves
        // carry as it was, so the rhythm of the marks is not disturbed.
        if (len <= 0)
            continue;
        double at = carry;
        // The end of the segment is left out, so a mark that falls exactly on a joint is made
        // once, by the next segment with carry 0. The very last point of a trail therefore gets no
        // mark.
        while (at < len) {
            const double t = at / len;
            visit(lerp(a, b, t), (b - a) / len, trail.widths[i - 1] + (trail.widths[i] - trail.widths[i - 1]) * t,
                  trail.light[i - 1] + (trail.light[i] - trail.light[i - 1]) * t);
            at += step;
        }
        // This also holds for a segment shorter than the carry: with 0.8 carried into a segment of
        // 0.3, no mark is made and 0.5 goes on to the next.
        carry = at - len;
    }
}

// Glitter is many tiny flakes, each catching the light differently; a few flash white.
void glitterTrail(QPainter& p, const Trail& trail, const std::vector<QColor>& palette, double flake, double density,
                  std::uint32_t seed)
{
    Rng rng(seed);
    p.save();
    p.setPen(Qt::NoPen);
    // Marks are one unit apart, so density reads as flakes per unit of length and unit of width.
    walk(trail, 1.0, [&](QPointF at, QPointF dir, double width, double lit) {
        const QPointF n(-dir.y(), dir.x());
        // The floor of 0.15 leaves a thin scatter of flakes where the trail turns away. A width of
        // 0 still gives none, which is how the hidden parts of the ball scrolls stay bare.
        const double count = density * width * std::max(lit, 0.15);
        // Starting at a random fraction turns a fractional count into the right average. For a
        // count of 2.3, a start below 0.3 gives three flakes and any other start gives two.
        for (double k = rng.uniform(0, 1); k < count; k += 1.0) {
            const QPointF spot = at + n * rng.uniform(-width / 2, width / 2) + dir * rng.uniform(-0.5, 0.5);
            const double r = flake * rng.uniform(0.45, 1.1);
            // The palette must not be empty, since its size is the divisor here.
            QColor c = palette[rng.next() % palette.size()];
            // Even at no light a flake sits 35 percent of the way from its dark shade to its full
            // colour; at full light it reaches the full colour.
            c = mix(shade(c, 0.55), c, 0.35 + 0.65 * lit);
            p.setBrush(c);
            p.drawEllipse(spot, r, r);
        }
        // The chance of a white flash grows with light and width: 5 percent per step on a fully
        // lit trail 4 wide, 25 percent on one 20 wide.
        if (rng.uniform(0, 1) < 0.05 * lit * width / 4) {
            const QPointF spot = at + n * rng.uniform(-width / 2, width / 2);
            p.setBrush(QColor(255, 255, 240));
            const double r = flake * rng.uniform(0.8, 1.5);
            p.drawEllipse(spot, r, r);
        }
    });
    p.restore();
}

// A four-pointed glint: a bright core with thin rays, as light flashes on glass or metal.
void glint(QPainter& p, QPointF c, double r, const QColor& colour = QColor(255, 255, 255))
{
    p.save();
    p.setPen(Qt::NoPen);
    QPainterPath star;
    // The control points lie this close to the centre and pull the four sides inward. With r = 10,
    // the middle of a side passes about 3.3 across and 3.3 up from the centre, which leaves the
    // four points thin.
    const double w = r * 0.16;
    star.moveTo(c + QPointF(0, -r));
    star.quadTo(c + QPointF(w, -w), c + QPointF(r, 0));
    star.quadTo(c + QPointF(w, w), c + QPointF(0, r));
    star.quadTo(c + QPointF(-w, w), c + QPointF(-r, 0));
    star.quadTo(c + QPointF(-w, -w), c + QPointF(0, -r));
    p.setBrush(colour);
    p.drawPath(star);
    QRadialGradient halo(c, r * 0.45);
    halo.setColorAt(0, colour);
    halo.setColorAt(1, withAlpha(colour, 0));
    p.setBrush(halo);
    p.drawEllipse(c, r * 0.45, r * 0.45);
    p.restore();
}

// A strip drawn as joined quads; its light value turns the satin face toward or away from the eye.
void ribbonStrip(QPainter& p, const Trail& centre, const QColor& satin)
{
    p.save();
    // Starting at 1 means that a trail of fewer than two points draws nothing.
    for (std::size_t i = 1; i < centre.points.size(); ++i) {
        const QPointF a = centre.points[i - 1], b = centre.points[i];
        // Both ends of a quad use the normal of their own segment, so neighbouring quads do not
        // share corners exactly where the strip bends. The strip depends on closely sampled trails
        // to look smooth.
        const QPointF na = normal(b - a) * (centre.widths[i - 1] / 2);
        const QPointF nb = normal(b - a) * (centre.widths[i] / 2);
        QPolygonF quad;
        quad << a + na << b + nb << b - nb << a - na;
        const double lit = (centre.light[i - 1] + centre.light[i]) / 2;
        const QColor c = mix(shade(satin, 0.45), satin.lighter(150), lit);
        // An outline in the fill colour covers the hairline gaps between neighbouring quads.
        p.setPen(QPen(c, 0.9));
        p.setBrush(c);
        p.drawPolygon(quad);
    }
    p.restore();
}

// ---------------------------------------------------------------------------------------
// Blue bauble

constexpr double kBaubleW = 370, kBaubleH = 400;
// With the radius of 166 the ball spans x from 19 to 351 and y from 68 to 400, so it rests on the
// bottom edge of the frame. The cap and ribbon are placed from this centre, but their heights are
// written out separately and must be moved by hand if the ball is.
const QPointF kBallCentre(185, 234);
constexpr double kBallRadius = 166;
// In radians, so roughly 12.6 degrees.
constexpr double kBallTilt = 0.22;  // seen a little from above

// A point on the ball given as longitude and latitude, with how squarely it faces the eye.
struct OnBall {
    QPointF at;
    double facing;
};

// Takes the point on a unit sphere, rotates it about the horizontal axis by the tilt and drops the
// depth. Angles are in radians. Longitude 0 and latitude 0 give a height of about 0.218 and a
// depth of 0.976, which lands near (185, 198).
OnBall onBall(double lon, double lat)
{
    const double x = std::cos(lat) * std::sin(lon);
    const double y = std::sin(lat);
    const double z = std::cos(lat) * std::cos(lon);
    const double y2 = y * std::cos(kBallTilt) + z * std::sin(kBallTilt);
    const double z2 = -y * std::sin(kBallTilt) + z * std::cos(kBallTilt);
    // The height is negated because y grows down the page. Points on the far side are still
    // returned, with a negative facing; it is up to the caller to hide them.
    return {kBallCentre + QPointF(x, -y2) * kBallRadius, z2};
}

// A scroll on the ball: a long sweep that winds into a tight curl, painted on the glass.
Trail ballSpiral(double lon0, double lat0, double turns, double reach, double spin, double tilt, double width)
{
    Trail trail;
    const int steps = 420;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;                // 0 at the open end, 1 in the curl
        // The swing shrinks from reach to almost nothing, and faster at first than a straight line
        // would. With a reach of 0.62 it is down to about 0.25 at the halfway point. The added
        // 0.01 keeps the end from closing to a single point.
        const double radius = reach * std::pow(1.0 - t, 1.35) + 0.01;
        // All in radians: tilt is the angle at the open end, and the sign of spin decides which
        // way the scroll winds.
        const double angle = tilt + spin * turns * 2 * kPi * t;
        const double lon = lon0 + radius * std::cos(angle);
        const double lat = lat0 + radius * std::sin(angle) * 0.9;
        const OnBall b = onBall(lon, lat);
        // The stroke starts at about 0.59 of its width, is fullest near t = 0.32 and is down to a
        // quarter from t = 0.77 on, where the minimum holds the sine at its zero.
        const double taper = 0.25 + 0.75 * std::sin(kPi * std::min(1.0, 0.15 + t * 1.1));
        // Where the ball turns away the width falls to 0, and so does the light, which hides the
        // part of a scroll that runs round the back. The square root keeps the narrowing mild
        // until close to the edge, and the light is already full from a facing of about 0.71.
        trail.add(b.at, width * taper * std::sqrt(std::max(b.facing, 0.0)), std::clamp(b.facing * 1.4, 0.0, 1.0));
    }
    return trail;
}

// Three fills in order: the body colour, a translucent glow at the lower right, and the rim. The
// later ones let the first show through, so their order matters.
void paintBallGlass(QPainter& p, const QPainterPath& ball)
{
    const QRectF r = ball.boundingRect();
    // The focal point lies further up and left than the centre of the gradient, which crowds the
    // light tones toward that side. The far lower right of the ball lies beyond the gradient's
    // radius and takes the last, darkest stop.
    QRadialGradient body(kBallCentre + QPointF(-40, -45), kBallRadius * 1.15, kBallCentre + QPointF(-70, -80));
    body.setColorAt(0.00, QColor(70, 120, 225));
    body.setColorAt(0.22, QColor(28, 62, 168));
    body.setColorAt(0.55, QColor(12, 30, 110));
    body.setColorAt(0.85, QColor(6, 14, 62));
    body.setColorAt(1.00, QColor(4, 8, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(ball);

    // Light coming back through the glass from the far side.
    QRadialGradient back(kBallCentre + QPointF(70, 95), kBallRadius * 0.75);
    back.setColorAt(0.0, QColor(60, 110, 230, 150));
    back.setColorAt(0.6, QColor(40, 80, 200, 50));
    back.setColorAt(1.0, QColor(40, 80, 200, 0));
    p.setBrush(back);
    p.drawPath(ball);

    // Thin bright rim on the lit lower right edge.
    QPainterPath rim = ball.subtracted(circle(kBallCentre + QPointF(-9, -11), kBallRadius - 4));
    // The circle cut away has radius 162 and sits about 14 units up and left, so what remains is a
    // crescent some 18 wide at the lower right and nothing at the upper left. The gradient stays
    // clear up to 0.45 of the diagonal, which lets the thin ends of the crescent fade out.
    QLinearGradient rimLight(r.topLeft(), r.bottomRight());
    rimLight.setColorAt(0.45, QColor(120, 170, 255, 0));
    rimLight.setColorAt(0.85, QColor(140, 190, 255, 190));
    rimLight.setColorAt(1.00, QColor(190, 220, 255, 230));
    p.setBrush(rimLight);
    p.drawPath(rim);
}

// Runs after the scrolls are painted, because a reflection lies on the surface of the glass and
// has to cross the gold.
void paintBallHighlights(QPainter& p, const QPainterPath& ball)
{
    p.save();
    p.setClipPath(ball);
    p.setPen(Qt::NoPen);
    // The window reflected on the glass, bent by the curve: four panes.
    const double lon0 = -0.95, lon1 = -0.45, lat0 = 0.28, lat1 = 0.78;
    // Traces one pane as a closed outline: along b0, up the side at a1, back along b1 and down the
    // side at a0. The two return edges count backwards so that the outline does not cross itself.
    auto pane = [&](double a0, double a1, double b0, double b1) {
        QPainterPath path;
        // Straight lines in longitude and latitude are curves on the page, so an edge is projected
        // in 16 short pieces instead of from corner to corner.
        const int n = 16;
        for (int i = 0; i <= n; ++i)
            (i == 0 ? path.moveTo(onBall(a0 + (a1 - a0) * i / n, b0).at) : path.lineTo(onBall(a0 + (a1 - a0) * i / n, b0).at));
        for (int i = 0; i <= n; ++i)
            path.lineTo(onBall(a1, b0 + (b1 - b0) * i / n).at);
        for (int i = n; i >= 0; --i)
            path.lineTo(onBall(a0 + (a1 - a0) * i / n, b1).at);
        for (int i = n; i >= 0; --i)
            path.lineTo(onBall(a0, b0 + (b1 - b0) * i / n).at);
        path.closeSubpath();
        return path;
    };
    // Half the width of the glazing bars, since the panes on both sides stop short by this much.
    // The middle longitude is -0.70, so the left panes end at -0.735 and the right ones begin at
    // -0.665.
    const double gapLon = 0.035, gapLat = 0.035;
    const double midLon = (lon0 + lon1) / 2, midLat = (lat0 + lat1) / 2;
    // One gradient across the whole window, from its upper left to its lower right corner, shared
    // by the four panes so that they read as a single reflection.
    QLinearGradient fade(onBall(lon0, lat1).at, onBall(lon1, lat0).at);
    fade.setColorAt(0.0, QColor(255, 255, 255, 250));
    fade.setColorAt(0.6, QColor(235, 242, 255, 215));
    fade.setColorAt(1.0, QColor(210, 225, 255, 120));
    p.setBrush(fade);
    p.drawPath(pane(lon0, midLon - gapLon, midLat + gapLat, lat1));
    p.drawPath(pane(midLon + gapLon, lon1, midLat + gapLat, lat1));
    p.drawPath(pane(lon0, midLon - gapLon, lat0, midLat - gapLat));
    p.drawPath(pane(midLon + gapLon, lon1, lat0, midLat - gapLat));

    // A softer glow around the window, and a small second reflection low on the right.
    paintHighlight(p, QRectF(onBall(-1.05, 0.9).at, onBall(-0.3, 0.15).at).adjusted(-20, -20, 20, 20), 0.35);
    paintHighlight(p, QRectF(kBallCentre + QPointF(78, 70), QSizeF(34, 22)), 0.7);
    // The bright spot sits in the middle of the second reflection, whose box starts at (78, 70)
    // from the centre and measures 34 by 22. The two have to be moved together.
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(kBallCentre + QPointF(95, 81), 6, 4);
    p.restore();
}

void paintBallSpirals(QPainter& p, const QPainterPath& ball)
{
    const std::vector<QColor> gold = {QColor(255, 214, 90), QColor(238, 180, 52), QColor(200, 140, 30),
                                      QColor(255, 236, 150), QColor(170, 110, 25), QColor(250, 200, 70)};
    // Longitude, latitude, reach and tilt are in radians and the width is in frame units. Spin is
    // 1 or -1; another size would also change the number of turns.
    struct Scroll {
        double lon, lat, turns, reach, spin, tilt, width;
    };
    const Scroll scrolls[] = {
        {0.05, 0.02, 1.6, 0.62, 1, 3.5, 22},     // the big one in the middle
        {-0.95, -0.55, 1.3, 0.55, -1, 0.2, 17},  // low left
        {0.95, -0.45, 1.3, 0.50, 1, 2.8, 16},    // low right
        {0.75, 0.75, 1.2, 0.45, -1, 3.9, 15},    // up right
        {-0.55, 0.95, 1.1, 0.35, 1, 0.8, 12},    // up left, beside the window
        {-0.10, -1.05, 1.1, 0.40, -1, 1.6, 13},  // underneath
    };
    p.save();
    // The marks are round and broad, so near the edge they would otherwise spill over the outline
    // of the ball.
    p.setClipPath(ball);
    // The seed goes up by one per scroll, so no two share a scatter of flakes. A scroll inserted
    // in the middle of the table changes the glitter of those after it.
    std::uint32_t seed = 11;
    for (const Scroll& s : scrolls) {
        const Trail trail = ballSpiral(s.lon, s.lat, s.turns, s.reach, s.spin, s.tilt, s.width);
        // A dark glue line under the glitter so the gold stands off the blue.
        walk(trail, 1.5, [&](QPointF at, QPointF, double width, double lit) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(60, 40, 10, int(150 * std::max(lit, 0.2))));
            p.drawEllipse(at + QPointF(1.5, 2), width * 0.55, width * 0.55);
        });
        // The gold base is a second pass over the same trail. In a single pass the dark, offset
        // discs of later marks would land on gold already laid. It draws without an outline
        // because the first pass left the pen switched off.
        walk(trail, 1.5, [&](QPointF at, QPointF, double width, double lit) {
            p.setBrush(withAlpha(mix(QColor(120, 80, 20), QColor(210, 160, 50), lit), 235));
            p.drawEllipse(at, width * 0.45, width * 0.45);
        });
        glitterTrail(p, trail, gold, 1.5, 0.9, seed++);
    }
    // Loose flakes that fell beside the scrolls.
    paintGlitter(p, ball, QColor(255, 220, 120), 90, 1.2, 77);
    p.restore();
}

void paintBallCap(QPainter& p)
{
    // The cap reaches down to 84 and lower at its petals, while the ball begins at 68, so it
    // overlaps the glass and no gap shows at the neck.
    const double top = 52, bottom = 84, half = 36;
    const double cx = kBallCentre.x();
    // Crimped petals press the cap onto the neck.
    QPainterPath cap;
    cap.moveTo(cx - half, top + 4);
    cap.lineTo(cx - half, bottom - 10);
    const int petals = 9;
    // The crimped edge runs from left to right in steps of 72 / 9 = 8 units. The sag is greatest
    // at the fifth petal, where the control point drops to 90 against 85 or so at the ends, which
    // makes the edge look like the near side of a round collar.
    for (int i = 0; i < petals; ++i) {
        const double x0 = cx - half + 2 * half * i / petals;
        const double x1 = cx - half + 2 * half * (i + 1) / petals;
        const double sag = 6 * std::sin(kPi * (i + 0.5) / petals);
        cap.quadTo((x0 + x1) / 2, bottom + sag, x1, bottom - 10 + sag * 0.5);
    }
    cap.lineTo(cx + half, top + 4);
    cap.quadTo(cx, top - 3, cx - half, top + 4);
    QLinearGradient metal(cx - half, 0, cx + half, 0);
    metal.setColorAt(0.00, QColor(110, 70, 15));
    metal.setColorAt(0.18, QColor(225, 175, 60));
    metal.setColorAt(0.32, QColor(255, 240, 170));
    metal.setColorAt(0.45, QColor(230, 180, 65));
    metal.setColorAt(0.70, QColor(160, 110, 25));
    metal.setColorAt(0.88, QColor(205, 150, 45));
    metal.setColorAt(1.00, QColor(100, 62, 12));
    p.setPen(QPen(QColor(90, 55, 10), 1.2));
    p.setBrush(metal);
    p.drawPath(cap);
    // Fluting.
    p.save();
    // The flutes run to a fixed depth below the cap, so the clip is what cuts them to the petal
    // outline. It also trims the ends of the ring drawn after them.
    p.setClipPath(cap);
    for (int i = 1; i < 14; ++i) {
        const double x = cx - half + 2 * half * i / 14.0;
        p.setPen(QPen(QColor(110, 70, 15, 150), 1.3));
        p.drawLine(QPointF(x, top + 6), QPointF(x, bottom + 8));
        // The pale line just right of the dark one makes the groove look pressed in.
        p.setPen(QPen(QColor(255, 235, 160, 120), 0.9));
        p.drawLine(QPointF(x + 1.6, top + 6), QPointF(x + 1.6, bottom + 8));
    }
    // A ring rolled round the top edge.
    p.setPen(Qt::NoPen);
    QLinearGradient band(0, top, 0, top + 10);
    band.setColorAt(0.0, QColor(255, 240, 170));
    band.setColorAt(0.5, QColor(215, 165, 55));
    band.setColorAt(1.0, QColor(120, 80, 18));
    p.setBrush(band);
    p.drawRect(QRectF(cx - half, top - 4, 2 * half, 13));
    p.restore();
    // The top face.
    p.setPen(QPen(QColor(90, 55, 10), 1));
    p.setBrush(QColor(150, 100, 25));
    p.drawEllipse(QPointF(cx, top + 1), half - 3, 4.5);
    // The spring wire loop.
    p.setBrush(Qt::NoBrush);
    // The wire is stroked twice along one path: wide and dark, then narrower and light. The dark
    // margin of about one unit per side is its outline. The loop rises to about y = 36, where the
    // knot of the ribbon later covers it.
    p.setPen(QPen(QColor(90, 60, 15), 4.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath loop;
    loop.moveTo(cx - 11, top + 1);
    loop.cubicTo(cx - 13, top - 22, cx + 13, top - 22, cx + 11, top + 1);
    p.drawPath(loop);
    p.setPen(QPen(QColor(235, 200, 110), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(loop);
}

// Gift ribbon pulled over a blade: it springs into ringlets.
Trail ringlet(QPointF start, QPointF end, double radius, double turns, double width, double phase)
{
    // The curve is a helix seen from the side: a steady advance along the axis plus a circle, of
    // which the sine part goes sideways and the cosine part goes back and forth along the axis.
    Trail t;
    const QPointF axis = end - start;
    const QPointF side = normal(axis);
    const int steps = 260;
    for (int i = 0; i <= steps; ++i) {
        const double s = double(i) / steps;
        const double a = phase + turns * 2 * kPi * s;
        // The coil opens from 55 percent of its radius to the full radius at s = 0.31 and has
        // closed to 55 percent again by s = 0.625.
        const double r = radius * (0.55 + 0.45 * std::sin(kPi * std::min(1.0, s * 1.6)));
        // The back-and-forth part makes real loops wherever it outruns the advance. For the left
        // ringlet, 0.85 * 19 * 2 pi * 3.2 is about 325 against an axis 187 long, so the strip
        // folds back over itself there.
        const QPointF at = start + axis * s + side * (r * std::sin(a)) + unit(axis) * (0.85 * r * std::cos(a));
        // The strip's face is wide where it crosses the axis, narrow at the turns.
        const double face = std::abs(std::cos(a));
        // Besides turning, the strip narrows to 60 percent of its width at the free end. The light
        // follows the signed cosine, so the near and far halves of a coil differ in tone although
        // they are equally wide.
        t.add(at, width * (0.35 + 0.65 * face) * (1.0 - 0.4 * s), 0.5 + 0.5 * std::cos(a));
    }
    return t;
}

// Called twice by drawBlueBauble: first for the hanging loop, before the ball is painted, and once
// more after the cap for the ringlets and knot, which must lie over the cap and glass.
void paintBallRibbon(QPainter& p, bool front)
{
    const QColor satin(40, 95, 215);
    const double cx = kBallCentre.x();
    const double knotY = 44;
    if (!front) {
        // The hanging loop, rising from the wire with a half twist in it.
        Trail loop;
        const int n = 160;
        for (int i = 0; i <= n; ++i) {
            const double s = double(i) / n;
            // One full round: the strip leaves the knot, its centre line climbs 42 units at the
            // halfway point, and it returns to where it began. The sideways swing is scaled up
            // toward the top, which gives a teardrop instead of an ellipse.
            const double a = 2 * kPi * s;
            const QPointF at(cx + 27 * std::sin(a) * (0.75 + 0.25 * (1 - std::cos(a)) / 2),
                             knotY - 2 - 42 * (1 - std::cos(a)) / 2);
            // Halving the angle turns the strip by half a twist over one round: the value starts
            // at about 0.88 and ends at -0.88, so the ribbon leaves with its bright face and comes
            // back showing the dark one.
            const double twist = std::cos(a / 2 + 0.5);
            loop.add(at, 15 * (0.35 + 0.65 * std::abs(twist)), 0.5 + 0.5 * twist);
        }
        ribbonStrip(p, loop, satin);
        return;
    }
    // Two ringlets springing out from the knot over the shoulders.
    ribbonStrip(p, ringlet(QPointF(cx - 10, knotY), QPointF(10, 132), 19, 3.2, 13, 0.3), satin);
    ribbonStrip(p, ringlet(QPointF(cx + 10, knotY), QPointF(360, 140), 19, 3.2, 13, 2.1), satin);
    // The knot comes last because it hides the start of both ringlets, 10 units left and right of
    // its centre, and the ends of the hanging loop.
    p.setPen(QPen(QColor(20, 50, 140), 1));
    QLinearGradient knot(cx - 14, 0, cx + 14, 0);
    knot.setColorAt(0, QColor(25, 60, 160));
    knot.setColorAt(0.4, satin.lighter(160));
    knot.setColorAt(1, QColor(20, 50, 140));
    p.setBrush(knot);
    p.drawEllipse(QPointF(cx, knotY), 14, 9);
}

// ---------------------------------------------------------------------------------------
// Bells

// Catmull-Rom through the given points, `perSpan` samples between each pair.
std::vector<QPointF> smoothThrough(const std::vector<QPointF>& pts, int perSpan)
{
    // The list must hold at least one point, as the last one is read at the end. A single point
    // comes back unchanged. Four points with 24 samples per span give 3 * 24 + 1 = 73.
    std::vector<QPointF> out;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        // The end points stand in for their own missing neighbours, so the curve begins and ends
        // exactly on the first and last point.
        const QPointF p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
        const QPointF p3 = pts[std::min(i + 2, pts.size() - 1)];
        // The sample at t = 1 is left out since it equals the first one of the next span; a
        // repeated point would make a segment of no length.
        for (int k = 0; k < perSpan; ++k) {
            const double t = double(k) / perSpan, t2 = t * t, t3 = t2 * t;
            out.push_back(0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                                 (-p0 + 3 * p1 - 3 * p2 + p3) * t3));
        }
    }
    out.push_back(pts.back());
    return out;
}

// Colours and switches that set one bell apart from another. The shape belongs to Bell, and
// lengths such as the lip and stem are derived there from its size.
struct BellLook {
    // Across the body from the left edge (0) to the right edge (1).
    std::vector<std::pair<double, QColor>> body;
    QColor inside, insideLit, lip, lipLit;
    // At least five entries are needed: paintTendrils reads numbers 0, 2, 3 and 4 directly for
    // leaves and stems, and the whole list is the palette for the glitter. Changing the order
    // changes which part gets which colour.
    std::vector<QColor> tendril;
    QColor tendrilShadow;
    QColor streak;
    bool frosted;
    // Base for several random streams: the frost uses it as it is, the leaves take seed + 1, the
    // tendril glitter counts up from seed + 2 and the lip uses seed + 5.
    std::uint32_t seed;
};

// The constructor works out the measurements and the outline once; the paint methods are const and
// read them. Coordinates start at the upper left of the frame, and the mouth touches its lower
// edge.
class Bell {
public:
    // Sizes are in frame units and must match the frame the caller has set. For the gold bell
    // (282, 400, 30) the cap runs from 36 to 58, the body starts at 49, and the mouth is an
    // ellipse centred on y = 375.2 with a half height of 24.8.
    Bell(double width, double height, double starHeight) : w_(width), h_(height), star_(starHeight)
    {
        cx_ = w_ / 2;
        capTop_ = star_ + 6;
        capBottom_ = capTop_ + 0.055 * h_;
        // The body starts 9 units above the lower edge of the cap, so the cap painted over it
        // hides the join.
        top_ = capBottom_ - 9;
        mouthRy_ = 0.062 * h_;
        mouthY_ = h_ - mouthRy_;
        // The curve below is written in fractions of the half width and of the height from crown
        // to mouth, so it keeps its character at other sizes.
        const double hw = w_ / 2, L = mouthY_ - top_;
        // The right half of the profile; the left is its mirror.
        QPainterPath right;
        right.moveTo(cx_, top_);
        right.cubicTo(cx_ + 0.26 * hw, top_, cx_ + 0.41 * hw, top_ + 0.05 * L, cx_ + 0.43 * hw, top_ + 0.17 * L);
        right.cubicTo(cx_ + 0.46 * hw, top_ + 0.32 * L, cx_ + 0.49 * hw, top_ + 0.50 * L, cx_ + 0.57 * hw, top_ + 0.66 * L);
        right.cubicTo(cx_ + 0.66 * hw, top_ + 0.84 * L, cx_ + 0.90 * hw, top_ + 0.90 * L, cx_ + hw, mouthY_);
        for (int i = 0; i <= 600; ++i)
            profile_.push_back(right.pointAtPercent(i / 600.0));
        // halfWidth does a binary search by height, which needs the samples in rising order of y.
        std::sort(profile_.begin(), profile_.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });

        body_.moveTo(cx_, top_);
        body_.connectPath(right);
        // Qt counts angles anticlockwise, so a sweep of -180 from the right end passes under the
        // mouth to the left end. The outline thus takes in the lower half of the mouth ellipse.
        body_.arcTo(QRectF(0, mouthY_ - mouthRy_, w_, 2 * mouthRy_), 0, -180);
        // The mirror maps x to 2 * cx_ - x. Reversing the result makes it climb from the mouth to
        // the crown, so it carries on from where the arc ended.
        QPainterPath left = QTransform(-1, 0, 0, 1, 2 * cx_, 0).map(right).toReversed();
        body_.connectPath(left);
        body_.closeSubpath();
    }

    // Distance from the axis to the outline at a given height, interpolated between the stored
    // samples. Above the crown it is 0; below the mouth it stays at the full half width.
    double halfWidth(double y) const
    {
        if (y <= profile_.front().y())
            return 0.0;
        if (y >= profile_.back().y())
            return profile_.back().x() - cx_;
        // The two early returns guarantee that the search finds a sample with another one before
        // it, so stepping back by one is valid.
        const auto it = std::lower_bound(profile_.begin(), profile_.end(), y,
                                         [](QPointF a, double v) { return a.y() < v; });
        const QPointF b = *it, a = *(it - 1);
        const double t = b.y() > a.y() ? (y - a.y()) / (b.y() - a.y()) : 0.0;
        return a.x() + (b.x() - a.x()) * t - cx_;
    }

    // v runs from the crown (0) to the mouth (1); theta is the angle round the bell.
    OnBall at(double theta, double v) const
    {
        const double y = top_ + v * (mouthY_ - top_);
        // Theta is 0 in front, and the sine pushes points outward as they go round. Points away
        // from the front also sink, by a quarter of mouthRy_ at theta = pi/2 on the mouth, 6.2
        // units for the gold bell. The square of v takes this bend away toward the crown.
        return {QPointF(cx_ + halfWidth(y) * std::sin(theta), y + mouthRy_ * 0.25 * (1 - std::cos(theta)) * v * v),
                std::cos(theta)};
    }

    // The mouth has to come after the tendrils, since it covers the ends that reach down to it.
    // The star is last because its twisted wire ends on top of the cap.
    void paint(QPainter& p, const BellLook& look) const
    {
        paintBody(p, look);
        paintTendrils(p, look);
        paintMouth(p, look);
        paintStreaks(p, look);
        paintCap(p);
        paintStar(p);
    }

private:
    void paintBody(QPainter& p, const BellLook& look) const
    {
        p.save();
        p.setClipPath(body_);
        p.setPen(Qt::NoPen);
        // Slice by slice, so the shading follows the waist and the flare.
        for (double y = top_ - 1; y < h_; y += 1.5) {
            // At the crown the half width is 0, and the gradient needs some span to run across;
            // hence the lower limit of 2.
            const double hw = std::max(halfWidth(y), 2.0);
            QLinearGradient g(cx_ - hw, 0, cx_ + hw, 0);
            for (const auto& [at, c] : look.body)
                g.setColorAt(at, c);
            p.setBrush(g);
            // Slices are 2 high but only 1.5 apart, so they overlap and leave no seams. They also
            // stick out a little at the sides, where the clip trims them.
            p.drawRect(QRectF(cx_ - hw - 1, y, 2 * hw + 2, 2.0));
        }
        // The crown is darker where it turns from the light.
        QLinearGradient crown(0, top_, 0, top_ + 0.22 * (mouthY_ - top_));
        // Uses the second stop of the body colours, so a look needs at least two. The shade fades
        // out over the upper 22 percent of the height.
        crown.setColorAt(0, withAlpha(shade(look.body[1].second, 0.6), 150));
        crown.setColorAt(1, withAlpha(shade(look.body[1].second, 0.6), 0));
        p.setBrush(crown);
        p.drawRect(QRectF(0, top_ - 1, w_, mouthY_ - top_));
        if (look.frosted) {
            // Satin frost: a fine, even grain.
            Rng rng(look.seed);
            // Grains are strewn over the whole box around the body; those that fall outside the
            // outline are lost to the clip, so fewer than 9000 are seen.
            for (int i = 0; i < 9000; ++i) {
                const QPointF pt(rng.uniform(0, w_), rng.uniform(top_, h_));
                const bool light = rng.next() % 2;
                p.setBrush(light ? QColor(255, 255, 255, 110) : QColor(120, 130, 160, 55));
                const double r = rng.uniform(0.5, 1.1);
                p.drawEllipse(pt, r, r);
            }
        }
        p.restore();
    }

    void paintMouth(QPainter& p, const BellLook& look) const
    {
        const QRectF mouth(0, mouthY_ - mouthRy_, w_, 2 * mouthRy_);
        const double lipWidth = 0.028 * w_;
        QPainterPath inner;
        // The lip is 30 percent thinner at top and bottom than at the sides, as the mouth is seen
        // at a slant. The two ellipses leave the ring between them.
        inner.addEllipse(mouth.adjusted(lipWidth, lipWidth * 0.7, -lipWidth, -lipWidth * 0.7));
        p.setPen(Qt::NoPen);
        // The lip ring.
        QLinearGradient lip(0, 0, w_, 0);
        lip.setColorAt(0.0, shade(look.lip, 0.6));
        lip.setColorAt(0.3, look.lipLit);
        lip.setColorAt(0.6, look.lip);
        lip.setColorAt(1.0, shade(look.lip, 0.55));
        p.setBrush(lip);
        p.drawEllipse(mouth);
        // Inside: dark up under the crown, lit by the back wall near the rim.
        QRadialGradient in(QPointF(cx_, mouthY_ - mouthRy_ * 0.6), w_ * 0.5);
        in.setColorAt(0.0, look.inside);
        in.setColorAt(0.55, mix(look.inside, look.insideLit, 0.4));
        in.setColorAt(1.0, look.insideLit);
        p.setBrush(in);
        p.drawPath(inner);
        // The clapper on its wire.
        const QPointF ball(cx_ + 0.04 * w_, mouthY_ + mouthRy_ * 0.15);
        const double r = 0.05 * w_;
        p.setPen(QPen(shade(look.lip, 0.5), 2));
        // The wire starts inside the dark opening: for the gold bell 17.4 above the mouth's
        // centre, where the opening reaches 19.3. Drawn before the ball, its lower end disappears
        // behind it.
        p.drawLine(QPointF(ball.x(), mouthY_ - mouthRy_ * 0.7), ball);
        p.setPen(QPen(shade(look.lip, 0.45), 1));
        QRadialGradient cg(ball - QPointF(r * 0.35, r * 0.4), r * 1.2);
        cg.setColorAt(0, look.lipLit.lighter(115));
        cg.setColorAt(0.5, look.lip);
        cg.setColorAt(1, shade(look.lip, 0.4));
        p.setBrush(cg);
        p.drawEllipse(ball, r, r);
        // Glitter sparkles along the front of the lip.
        Trail rim;
        for (int i = 0; i <= 120; ++i) {
            // The angle runs from 1.03 pi to -0.03 pi, which is the upper arc of the mouth from
            // left to right with a slight overrun at both ends. Both radii are a little smaller
            // than the mouth's, so the glitter stays on the ring.
            const double a = kPi * (1.03 - 1.06 * i / 120.0);
            rim.add(QPointF(cx_ + (w_ / 2 - lipWidth * 0.45) * std::cos(a), mouthY_ - (mouthRy_ - lipWidth * 0.35) * std::sin(a)),
                    lipWidth * 0.9, 0.6 + 0.4 * std::sin(a));
        }
        p.save();
        p.setClipPath(body_);
        glitterTrail(p, rim, look.tendril, 0.011 * w_, 0.5, look.seed + 5);
        p.restore();
    }

    void paintStreaks(QPainter& p, const BellLook& look) const
    {
        p.save();
        p.setClipPath(body_);
        p.setPen(Qt::NoPen);
        // Builds a band between two lines of constant theta taken through at(), so it bends with
        // the waist and the flare. It spreads to full width in the middle and to 30 percent of it
        // at v0 and v1.
        auto streak = [&](double theta, double spread, double v0, double v1, int alpha) {
            QPainterPath path;
            std::vector<QPointF> l, r;
            for (int i = 0; i <= 60; ++i) {
                const double v = v0 + (v1 - v0) * i / 60.0;
                const double fade = std::sin(kPi * i / 60.0);
                l.push_back(at(theta - spread * (0.3 + 0.7 * fade), v).at);
                r.push_back(at(theta + spread * (0.3 + 0.7 * fade), v).at);
            }
            path.moveTo(l.front());
            for (const QPointF& q : l)
                path.lineTo(q);
            // The right edge is walked backwards so that the outline closes round the band instead
            // of crossing through it.
            for (auto it = r.rbegin(); it != r.rend(); ++it)
                path.lineTo(*it);
            path.closeSubpath();
            QLinearGradient g(l.front(), l.back());
            g.setColorAt(0.0, withAlpha(look.streak, 0));
            g.setColorAt(0.15, withAlpha(look.streak, alpha));
            g.setColorAt(0.7, withAlpha(look.streak, alpha * 3 / 4));
            g.setColorAt(1.0, withAlpha(look.streak, 0));
            p.setBrush(g);
            p.drawPath(path);
        };
        streak(-0.62, 0.10, 0.05, 0.86, 235);
        streak(-0.38, 0.03, 0.16, 0.80, 150);
        streak(0.78, 0.05, 0.20, 0.88, 120);
        // Placed on the broad left streak, which is centred on theta = -0.62, so the flash appears
        // to belong to it.
        glint(p, at(-0.6, 0.62).at, 0.07 * w_);
        p.restore();
    }

    void paintTendrils(QPainter& p, const BellLook& look) const
    {
        // Vines given round the bell (theta) and down it (v), each ending in a curl.
        struct Vine {
            std::vector<QPointF> path;
            double width;
            double curl;  // curl radius in pixels of the frame; its sign picks the turn
        };
        // The curls are drawn flat on the page in frame units, so they are scaled with the width
        // of the bell: 1 for the gold one and about 1.02 for the white.
        const double k = w_ / 282.0;
        const std::vector<Vine> vines = {
            {{{-0.02, 0.06}, {-0.28, 0.18}, {-0.62, 0.32}, {-0.78, 0.48}}, 1.0, -15 * k},
            {{{0.04, 0.06}, {0.32, 0.18}, {0.66, 0.34}, {0.80, 0.52}}, 1.0, 15 * k},
            {{{-0.45, 0.26}, {-0.25, 0.42}, {0.05, 0.55}, {0.35, 0.66}, {0.52, 0.80}}, 0.95, 16 * k},
            {{{0.10, 0.56}, {-0.18, 0.68}, {-0.45, 0.80}, {-0.52, 0.90}}, 0.85, -13 * k},
            {{{0.55, 0.30}, {0.30, 0.36}, {0.12, 0.32}}, 0.65, -8 * k},
            {{{-0.85, 0.55}, {-1.10, 0.72}, {-1.15, 0.86}}, 0.8, -10 * k},
            {{{0.82, 0.60}, {1.05, 0.74}, {1.10, 0.88}}, 0.8, 10 * k},
        };
        const double stem = 0.028 * w_;
        const double leaf = 0.095 * w_;
        p.save();
        p.setClipPath(body_);
        // Leaf shapes draw from this generator while the glitter gets seeds of its own, so a
        // change in the number of flakes does not alter the leaves.
        Rng rng(look.seed + 1);
        std::uint32_t seed = look.seed + 2;
        for (const Vine& vine : vines) {
            Trail trail;
            // Smoothing is done in theta and v and the result is then projected, so a vine follows
            // the surface of the bell and not a straight path across the page.
            for (const QPointF& tv : smoothThrough(vine.path, 24)) {
                const OnBall on = at(tv.x(), tv.y());
                const double face = std::max(on.facing, 0.0);
                trail.add(on.at, stem * vine.width * (0.3 + 0.7 * std::sqrt(face)), face);
            }
            // The curl winds on from the vine's last heading, tighter and tighter.
            const std::size_t main = trail.points.size();
            {
                QPointF pos = trail.points.back();
                // The heading is taken over the last two segments rather than one, which steadies
                // it. It needs at least three points; the shortest vine here has 49.
                double heading = std::atan2(trail.points[main - 1].y() - trail.points[main - 3].y(),
                                            trail.points[main - 1].x() - trail.points[main - 3].x());
                const double face = trail.light.back();
                const double r0 = std::abs(vine.curl), turn = vine.curl > 0 ? 1 : -1;
                double turned = 0;
                // A little more than one full turn, during which the radius shrinks from r0 to a
                // fifth of it. A curl of 0 would divide by zero below, so it must have a size.
                while (turned < 2 * kPi * 1.15) {
                    const double radius = r0 * (1.0 - 0.8 * turned / (2 * kPi * 1.15));
                    const double step = 1.2;
                    // Steps have equal length, so the turn per step grows as the radius shrinks:
                    // 0.08 radians at a radius of 15 and 0.4 at a radius of 3. With y pointing
                    // down, a positive curl winds clockwise.
                    heading += turn * step / radius;
                    turned += step / radius;
                    pos += QPointF(std::cos(heading), std::sin(heading)) * step;
                    trail.add(pos, trail.widths.back(), face);
                }
            }
            const std::size_t n = trail.points.size();
            // The taper covers vine and curl together, falling from the full width to about 30
            // percent at the tip. It has to wait until the curl is complete, as that copies the
            // last width.
            for (std::size_t i = 0; i < n; ++i)
                trail.widths[i] *= 1.0 - 0.7 * double(i) / n;
            // Leaves first so the stem runs over their bases; they alternate sides.
            int side = 1;
            // Starts clear of the crown and stops six samples before the end, which also keeps the
            // neighbours i - 1 and i + 1 on the vine.
            for (std::size_t i = 8; i + 6 < main; i += 13) {
                const double face = trail.light[i];
                // The side changes before the test below, so a leaf left out near the edge of the
                // bell does not upset the alternation of the rest.
                side = -side;
                if (face < 0.15)
                    continue;
                const QPointF dir = unit(trail.points[i + 1] - trail.points[i - 1]);
                // Leaves get shorter toward the end of the vine and where the surface turns away,
                // then vary at random by up to a fifth.
                const double len = leaf * vine.width * (1.0 - 0.45 * double(i) / main) * (0.45 + 0.55 * face) *
                                   rng.uniform(0.8, 1.15);
                // Leaves stand off from the stem by 0.55 to 0.9 radians, about 32 to 52 degrees,
                // leaning toward the growing end.
                const double ang = std::atan2(dir.y(), dir.x()) + side * rng.uniform(0.55, 0.9);
                const QPointF a = trail.points[i];
                const QPointF d(std::cos(ang), std::sin(ang));
                const QPointF nrm(-d.y(), d.x());
                const QPointF tip = a + d * len;
                QPainterPath lf;
                lf.moveTo(a);
                // Two curves from base to tip and back. The bulge of 0.34 of the length near the
                // base against 0.22 near the tip makes the leaf broadest in its lower half.
                lf.cubicTo(a + d * len * 0.3 + nrm * len * 0.34, tip - d * len * 0.3 + nrm * len * 0.22, tip);
                lf.cubicTo(tip - d * len * 0.3 - nrm * len * 0.22, a + d * len * 0.3 - nrm * len * 0.34, a);
                p.setPen(Qt::NoPen);
                p.setBrush(withAlpha(look.tendrilShadow, 190));
                p.drawPath(lf.translated(1.2, 1.8));
                p.setBrush(mix(shade(look.tendril[0], 0.7), look.tendril[0], face));
                p.drawPath(lf);
                // The amount passed grows with the square of the length, as the area of a leaf
                // does, so large and small ones look equally dense: a leaf of 20 gets 28 + 4. The
                // seed moves on with each use, so no two leaves repeat a pattern.
                paintGlitter(p, lf, look.tendril[3], int(len * len * 0.07) + 4, 0.9, seed++);
                paintGlitter(p, lf, look.tendril[4], int(len * len * 0.05) + 3, 0.8, seed++);
                p.setPen(QPen(withAlpha(look.tendrilShadow, 150), 1.0));
                p.drawLine(a, lerp(a, tip, 0.8));
            }
            // Shadow first along the full length, then the stem in a pass of its own; otherwise
            // the shadow of later marks would darken stem already drawn, most visibly in the tight
            // curl.
            walk(trail, 1.0, [&](QPointF q, QPointF, double width, double) {
                p.setPen(Qt::NoPen);
                p.setBrush(withAlpha(look.tendrilShadow, 170));
                p.drawEllipse(q + QPointF(1.0, 1.5), width * 0.55, width * 0.55);
            });
            walk(trail, 1.0, [&](QPointF q, QPointF, double width, double lit) {
                p.setBrush(mix(shade(look.tendril[0], 0.7), look.tendril[2], lit));
                p.drawEllipse(q, width * 0.45, width * 0.45);
            });
            glitterTrail(p, trail, look.tendril, 0.8, 1.6, seed++);
        }
        p.restore();
    }

    // Same construction as the bauble's cap, but sized from the bell's width. The lower edge is 5
    // percent wider than the top, hence the factor 2.1 for the seven petals that share it.
    void paintCap(QPainter& p) const
    {
        const double half = 0.085 * w_;
        const double top = capTop_, bottom = capBottom_;
        QPainterPath cap;
        cap.moveTo(cx_ - half, top + 3);
        cap.lineTo(cx_ - half * 1.05, bottom - 5);
        const int petals = 7;
        for (int i = 0; i < petals; ++i) {
            const double x0 = cx_ - half * 1.05 + 2.1 * half * i / petals;
            const double x1 = cx_ - half * 1.05 + 2.1 * half * (i + 1) / petals;
            cap.quadTo((x0 + x1) / 2, bottom + 3, x1, bottom - 5);
        }
        cap.lineTo(cx_ + half, top + 3);
        cap.quadTo(cx_, top - 2, cx_ - half, top + 3);
        QLinearGradient metal(cx_ - half, 0, cx_ + half, 0);
        metal.setColorAt(0.00, QColor(110, 70, 15));
        metal.setColorAt(0.22, QColor(235, 190, 80));
        metal.setColorAt(0.35, QColor(255, 242, 180));
        metal.setColorAt(0.55, QColor(215, 165, 55));
        metal.setColorAt(0.85, QColor(150, 100, 22));
        metal.setColorAt(1.00, QColor(95, 60, 12));
        p.setPen(QPen(QColor(85, 52, 10), 1.2));
        p.setBrush(metal);
        p.drawPath(cap);
        p.save();
        p.setClipPath(cap);
        for (int i = 1; i < 9; ++i) {
            const double x = cx_ - half + 2 * half * i / 9.0;
            p.setPen(QPen(QColor(110, 70, 15, 160), 1.2));
            p.drawLine(QPointF(x, top + 5), QPointF(x, bottom + 4));
        }
        p.restore();
        p.setPen(QPen(QColor(85, 52, 10), 1));
        p.setBrush(QColor(160, 110, 30));
        p.drawEllipse(QPointF(cx_, top + 2), half - 2, 3.2);
    }

    void paintStar(QPainter& p) const
    {
        // A five-pointed star bent from one wire; its ends twist together into the cap loop.
        const double r = star_ * 0.5;
        // The centre lies slightly more than one radius down, so the upper point of the star comes
        // to 0.3 units below the top of the gold bell's frame, before the thickness of the wire.
        const QPointF c(cx_, r * 1.02);
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, beginning straight up; the odd ones are pulled in to
            // 45 percent of the radius and form the notches.
            const double a = -kPi / 2 + kPi * i / 5;
            const QPointF q = polar(c, i % 2 ? r * 0.45 : r, a);
            i == 0 ? star.moveTo(q) : star.lineTo(q);
        }
        star.closeSubpath();
        QPainterPath twist;
        const double y0 = c.y() + r * 0.8, y1 = capTop_ + 2;
        // Starts just above the lowest notch, which lies at 0.45 r, so the twist joins the star.
        // It then zigzags 1.6 units either way down to a point slightly below the top of the cap.
        twist.moveTo(cx_, c.y() + r * 0.36);
        for (int i = 0; i <= 6; ++i)
            twist.lineTo(cx_ + (i % 2 ? 1.6 : -1.6), y0 + (y1 - y0) * i / 6.0);
        const double wire = std::max(2.4, star_ * 0.11);
        p.setBrush(Qt::NoBrush);
        // Both paths get their dark stroke before either gets its gold one. Finishing one path at
        // a time would lay a dark outline across gold where they meet.
        p.setPen(QPen(QColor(80, 50, 10), wire + 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(star);
        p.drawPath(twist);
        p.setPen(QPen(QColor(225, 180, 70), wire, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(star);
        p.drawPath(twist);
        p.setPen(QPen(QColor(255, 245, 190), wire * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(star.translated(-wire * 0.2, -wire * 0.2));
    }

    double w_, h_, star_;
    double cx_ = 0, capTop_ = 0, capBottom_ = 0, top_ = 0, mouthY_ = 0, mouthRy_ = 0;
    // Right edge of the body from crown to mouth in page coordinates, sorted by y; halfWidth
    // depends on that order.
    std::vector<QPointF> profile_;
    // Closed outline including the lower half of the mouth. The body, tendrils, streaks and lip
    // glitter use it as their clip.
    QPainterPath body_;
};

BellLook goldLook()
{
    BellLook look;
    // The stops must rise from 0 to 1 across the body. The brightest one sits at 0.24, left of the
    // middle, and a weaker rise at 0.82 past the darkest part suggests light returned from the
    // right.
    look.body = {{0.00, QColor(70, 40, 5)},    {0.07, QColor(140, 88, 18)}, {0.16, QColor(228, 176, 62)},
                 {0.24, QColor(255, 236, 160)}, {0.33, QColor(236, 186, 70)}, {0.50, QColor(185, 130, 30)},
                 {0.68, QColor(120, 74, 12)},   {0.82, QColor(200, 148, 45)}, {0.93, QColor(150, 98, 22)},
                 {1.00, QColor(80, 48, 8)}};
    look.inside = QColor(45, 25, 4);
    look.insideLit = QColor(160, 108, 30);
    look.lip = QColor(200, 150, 50);
    look.lipLit = QColor(255, 235, 150);
    look.tendril = {QColor(255, 226, 120), QColor(255, 244, 190), QColor(240, 196, 80), QColor(255, 255, 225),
                    QColor(220, 170, 60)};
    look.tendrilShadow = QColor(70, 40, 5);
    look.streak = QColor(255, 250, 225);
    look.frosted = false;
    look.seed = 301;
    return look;
}

BellLook whiteLook()
{
    BellLook look;
    look.body = {{0.00, QColor(150, 158, 182)}, {0.08, QColor(200, 206, 224)}, {0.22, QColor(250, 251, 255)},
                 {0.40, QColor(240, 243, 250)}, {0.65, QColor(222, 227, 240)}, {0.86, QColor(196, 203, 222)},
                 {1.00, QColor(150, 158, 184)}};
    look.inside = QColor(110, 118, 145);
    look.insideLit = QColor(215, 220, 235);
    look.lip = QColor(226, 230, 242);
    look.lipLit = QColor(255, 255, 255);
    // The main tendril greys are well below the near-white of the body, which is what makes the
    // vines stand out; entry 3 is pure white and gives the sparkle on the leaves.
    look.tendril = {QColor(170, 177, 194), QColor(225, 229, 240), QColor(140, 148, 168), QColor(255, 255, 255),
                    QColor(110, 118, 140)};
    look.tendrilShadow = QColor(70, 78, 105);
    look.streak = QColor(255, 255, 255);
    look.frosted = true;
    look.seed = 402;
    return look;
}

// ---------------------------------------------------------------------------------------
// Fir tree

constexpr double kTreeW = 196, kTreeH = 305, kTreeMid = 98;

struct Tier {
    // Top is the apex and bottom the lowest reach of the rim, both as y in the frame; half is half
    // the width. The lowest tier's 98 equals kTreeMid, so it fills the frame from edge to edge.
    double top, bottom, half;
};

// Upper tiers first; each hangs over the one beneath.
const Tier kTiers[] = {
    {22, 86, 38}, {52, 136, 56}, {92, 188, 72}, {138, 240, 86}, {184, 290, 98},
};

// The silhouette of one tier: a cone whose lower rim is a row of drooping branch tips.
QPainterPath tierShape(const Tier& t, std::vector<QPointF>& tips, std::uint32_t seed)
{
    // The silhouette is built again by paintTier, paintTierShadow and drawFirTree, which match up
    // only because the same tier and seed yield the same draws. Adding or reordering a draw here
    // is fine; giving one caller another seed is not.
    Rng rng(seed);
    // Number of gaps between tips, about one per 22 units of rim: the top tier (38) would get 3
    // and is raised to 4, while the lowest (98) gets 8. There is one tip more than gaps.
    const int n = std::max(4, int(t.half / 11));
    QPainterPath path;
    path.moveTo(kTreeMid, t.top);
    const QPointF leftTip(kTreeMid - t.half, t.bottom - 12);
    path.cubicTo(kTreeMid - t.half * 0.3, t.top + (t.bottom - t.top) * 0.35, kTreeMid - t.half * 0.75,
                 t.bottom - 30, leftTip.x(), leftTip.y());
    tips.clear();
    tips.push_back(leftTip);
    for (int i = 1; i <= n; ++i) {
        const double x = kTreeMid - t.half + 2 * t.half * i / n;
        // 0 under the stem and 1 at the sides. Squared, it raises the outer tips by up to 12
        // units, so the rim bows down in the middle like the near edge of a cone.
        const double edge = std::abs(x - kTreeMid) / t.half;
        const double y = t.bottom - 12 * edge * edge + rng.uniform(-2, 2);
        const QPointF prev = tips.back();
        // The last tip is set exactly, without the random shift, to mirror the left one and to
        // meet the curve that climbs back to the apex.
        const QPointF tip(i == n ? kTreeMid + t.half : x, i == n ? t.bottom - 12 : y);
        // Between two tips the rim rises into the shadowed gap.
        const QPointF gap((prev.x() + tip.x()) / 2, std::max(prev.y(), tip.y()) - 9 - rng.uniform(0, 3));
        // The gap lies 9 to 12 units above the lower of the two tips. Control points 3 units below
        // the straight line make both flanks sag, as drooping branches do.
        path.quadTo(lerp(prev, gap, 0.5) + QPointF(0, 3), gap);
        path.quadTo(lerp(gap, tip, 0.5) + QPointF(0, 3), tip);
        tips.push_back(tip);
    }
    path.cubicTo(kTreeMid + t.half * 0.75, t.bottom - 30, kTreeMid + t.half * 0.3,
                 t.top + (t.bottom - t.top) * 0.35, kTreeMid, t.top);
    path.closeSubpath();
    return path;
}

QColor needleColour(double side, double depth, Rng& rng)
{
    // side: -1 left (lit) .. 1 right; depth: 0 at the rim .. 1 deep inside.
    const QColor dark(14, 48, 26), mid(34, 98, 46), lit(78, 150, 70), tip(150, 200, 120);
    // Lightest at the left rim, around 0.9, and darkest deep on the right, where the sum is below
    // zero and the clamp holds it at 0. The random part keeps neighbouring needles apart in tone.
    double light = 0.55 - 0.35 * side - 0.45 * depth + rng.uniform(-0.18, 0.18);
    light = std::clamp(light, 0.0, 1.0);
    // Three blends joined end to end: the tones agree at 0.4 and 0.8, so no step shows. A light of
    // 0.6, for example, is halfway between mid and lit.
    if (light < 0.4)
        return mix(dark, mid, light / 0.4);
    if (light < 0.8)
        return mix(mid, lit, (light - 0.4) / 0.4);
    return mix(lit, tip, (light - 0.8) / 0.2);
}

void paintTier(QPainter& p, const Tier& t, std::uint32_t seed)
{
    std::vector<QPointF> tips;
    // The tips come back along with the outline and serve as the ends of the branches below, so
    // branches always meet the scallops of the rim.
    const QPainterPath shape = tierShape(t, tips, seed);
    p.setPen(Qt::NoPen);
    QLinearGradient base(kTreeMid - t.half, 0, kTreeMid + t.half, 0);
    base.setColorAt(0.0, QColor(30, 86, 40));
    base.setColorAt(0.45, QColor(22, 70, 34));
    base.setColorAt(1.0, QColor(10, 36, 20));
    p.setBrush(base);
    p.drawPath(shape);

    // A separate stream from the one that shaped the tier, so needles can be changed without
    // moving the silhouette.
    Rng rng(seed + 100);
    p.save();
    p.setClipPath(shape);
    // Branches fan from the stem to each tip; needles sprout along them.
    const QPointF root(kTreeMid, t.top + 4);
    for (std::size_t b = 0; b < tips.size(); ++b) {
        const QPointF tip = tips[b] + QPointF(0, 2);
        // Branches begin a quarter of the way down and only 8 percent of the way out toward their
        // tip, which makes them fan from a narrow core.
        const QPointF from(kTreeMid + (tip.x() - kTreeMid) * 0.08, t.top + (t.bottom - t.top) * 0.25);
        const QPointF dir = unit(tip - from);
        const double len = std::hypot(tip.x() - from.x(), tip.y() - from.y());
        const double side = (tip.x() - kTreeMid) / t.half;
        for (double s = 0; s < len; s += 1.3) {
            const QPointF on = from + dir * s;
            const double near = s / len;  // 1 at the tip
            for (int k : {-1, 1}) {
                // Needles grow from about 4 units at the stem to 8.5 at the tip, before the random
                // part.
                const double needle = 4.0 + 4.5 * near + rng.uniform(-1, 1.5);
                const double ang = std::atan2(dir.y(), dir.x()) + k * rng.uniform(0.5, 0.9) + rng.uniform(-0.1, 0.3);
                const QPointF end = on + QPointF(std::cos(ang), std::sin(ang)) * needle;
                // The depth falls from 1 at the stem to 0.1 at the tip, so the inside of the tier
                // stays dark and the ends of the branches catch the light.
                p.setPen(QPen(needleColour(side, 1.0 - near * 0.9, rng), rng.uniform(0.9, 1.4), Qt::SolidLine, Qt::RoundCap));
                p.drawLine(on, end);
            }
        }
    }
    // Loose needles fill what the branches leave bare.
    const QRectF r = shape.boundingRect();
    // The number of tries follows the width: 342 for the top tier and 882 for the lowest. Points
    // outside the shape are dropped and not tried again, so fewer needles are drawn.
    for (int i = 0; i < int(t.half * 9); ++i) {
        const QPointF at(rng.uniform(r.left(), r.right()), rng.uniform(r.top(), r.bottom()));
        if (!shape.contains(at))
            continue;
        const double side = (at.x() - kTreeMid) / t.half;
        const double depth = 1.0 - std::clamp((at.y() - t.top) / (t.bottom - t.top), 0.0, 1.0);
        // Under the stem a needle points straight down; at the right rim it leans outward, about
        // 36 degrees below the horizontal, and at the left rim the same way mirrored.
        const double ang = std::atan2(1.0, side * 1.4) + rng.uniform(-0.6, 0.6);
        const QPointF end = at + QPointF(std::cos(ang), std::sin(ang)) * rng.uniform(4, 7);
        p.setPen(QPen(needleColour(side, depth * 0.8, rng), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, end);
    }
    // The clip ends here on purpose for the strokes that follow, which have to cross the rim.
    p.restore();
    // Tips poke a little past the rim.
    for (const QPointF& tip : tips) {
        for (int k = 0; k < 4; ++k) {
            const double ang = kPi / 2 + (tip.x() - kTreeMid) / t.half * 0.7 + rng.uniform(-0.5, 0.5);
            const QPointF a = tip + QPointF(rng.uniform(-3, 3), -rng.uniform(2, 5));
            const QPointF b = a + QPointF(std::cos(ang), std::sin(ang)) * rng.uniform(4, 6);
            p.setPen(QPen(needleColour((tip.x() - kTreeMid) / t.half, 0.2, rng), 1.1, Qt::SolidLine, Qt::RoundCap));
            // The lowest tier touches both sides of the frame, so x is held half a unit inside it,
            // and y may go no more than 3 units below the tier.
            p.drawLine(a, QPointF(std::clamp(b.x(), 0.5, kTreeW - 0.5), std::min(b.y(), t.bottom + 3)));
        }
    }
}

// The shade a tier throws on the one under it.
void paintTierShadow(QPainter& p, const Tier& over, const Tier& under, std::uint32_t seed)
{
    std::vector<QPointF> tips;
    const QPainterPath below = tierShape(under, tips, seed);
    std::vector<QPointF> tipsOver;
    // Tiers are seeded by consecutive numbers, so the one above has a seed one lower. This must
    // agree with the seeds in drawFirTree, or the shadow would not follow the scallops that cast
    // it.
    const QPainterPath above = tierShape(over, tipsOver, seed - 1);
    p.save();
    // Keeps the shadow on the needles of the lower tier and off the empty background beside it.
    p.setClipPath(below);
    p.setPen(Qt::NoPen);
    // Full strength down to 6 units above the upper rim, gone 22 units below it. The part under
    // the upper tier itself is covered when that tier is painted next.
    QLinearGradient g(0, over.bottom - 6, 0, over.bottom + 22);
    g.setColorAt(0, QColor(0, 18, 6, 230));
    g.setColorAt(1, QColor(0, 18, 6, 0));
    p.setBrush(g);
    p.drawPath(above.translated(2, 14));
    p.restore();
}

void glossBall(QPainter& p, QPointF c, double r, const QColor& body)
{
    p.setPen(QPen(shade(body, 0.35), 0.8));
    p.setBrush(glassBrush(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), body));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawEllipse(c + QPointF(-r * 0.38, -r * 0.4), r * 0.28, r * 0.2);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(c + QPointF(r * 0.35, r * 0.42), r * 0.16, r * 0.1);
    // A gold cap and the hook into the needles.
    p.setBrush(QColor(225, 180, 70));
    p.setPen(QPen(QColor(120, 80, 20), 0.6));
    // The cap spans 1.28 r to 0.94 r above the centre, so it overlaps the top of the ball
    // slightly.
    p.drawRect(QRectF(c.x() - r * 0.3, c.y() - r - r * 0.28, r * 0.6, r * 0.34));
}

void stripedBall(QPainter& p, QPointF c, double r)
{
    const QPainterPath ball = circle(c, r);
    p.setPen(Qt::NoPen);
    p.setBrush(glassBrush(ball.boundingRect(), QColor(245, 245, 250)));
    p.drawPath(ball);
    p.save();
    p.setClipPath(ball);
    p.setPen(QPen(QColor(205, 20, 30), r * 0.42));
    for (int i = -2; i <= 2; ++i) {
        const double off = i * r * 0.9;
        // Parallel diagonals that overrun the ball on both sides, so their ends stay hidden by the
        // clip. They lie about 0.7 r apart, which leaves 0.28 r of white between stripes 0.42 r
        // wide.
        p.drawLine(c + QPointF(-r * 1.5 + off, r * 1.5 + off * 0.1), c + QPointF(r * 1.5 + off, -r * 1.5 + off * 0.1));
    }
    p.restore();
    // The outline follows after the clip is lifted; inside it, the outer half of the stroke would
    // be cut off.
    p.setPen(QPen(QColor(120, 20, 25), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ball);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.4), r * 0.25, r * 0.18);
}

// The foot is the lower end of the centre line. The hook bends over to the side chosen and its
// width comes from the height: a cane of 16 has a hook radius of about 3.5.
void candyCane(QPainter& p, QPointF foot, double height, bool hookLeft)
{
    const double r = height * 0.22;
    const double dir = hookLeft ? -1 : 1;
    QPainterPath cane;
    cane.moveTo(foot);
    cane.lineTo(foot.x(), foot.y() - height + r);
    // The box of the arc is placed so that the arc begins exactly at the top of the shaft: at its
    // right end, sweeping anticlockwise, for a left hook, and at its left end, sweeping clockwise,
    // for a right one.
    cane.arcTo(QRectF(hookLeft ? foot.x() - 2 * r : foot.x(), foot.y() - height, 2 * r, 2 * r), hookLeft ? 0 : 180,
               -dir * 180);
    cane.lineTo(foot.x() + dir * 2 * r, foot.y() - height + r * 1.7);
    const double w = height * 0.2;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 10, 15), w + 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cane);
    p.setPen(QPen(QColor(250, 250, 250), w, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cane);
    // The red stripe wound round it.
    const double len = cane.length();
    p.setPen(QPen(QColor(215, 25, 35), w * 0.8, Qt::SolidLine, Qt::FlatCap));
    // Short straight pieces along the path: for a height of 16 the cane is 3.2 thick, and the
    // stripes are 1.76 long and begin every 4 units. The limit at len keeps the last piece on the
    // path.
    for (double s = w * 0.3; s < len - w * 0.3; s += w * 1.25) {
        const QPointF a = cane.pointAtPercent(cane.percentAtLength(s));
        const QPointF b = cane.pointAtPercent(cane.percentAtLength(std::min(len, s + w * 0.55)));
        p.drawLine(a, b);
    }
}

// A bow of red satin: two loops, a knot, two tails with notched ends.
void redBow(QPainter& p, QPointF knot, double width, double tailLength, double spread = 0.5)
{
    const QColor satin(205, 22, 32), dark(110, 8, 16), lit(255, 110, 110);
    const double lw = width * 0.5;
    // The gradient runs from dark through a bright middle back to dark between the two points
    // given, so they decide in which direction the satin appears to curve.
    auto fillSatin = [&](const QPainterPath& path, QPointF from, QPointF to) {
        QLinearGradient g(from, to);
        g.setColorAt(0.0, dark);
        g.setColorAt(0.35, satin);
        g.setColorAt(0.55, lit);
        g.setColorAt(0.75, satin);
        g.setColorAt(1.0, dark);
        // The lower limit matters for the small bows on the tree, where 2 percent of a width of 20
        // would be a line of 0.4.
        p.setPen(QPen(dark, std::max(0.7, width * 0.02)));
        p.setBrush(g);
        p.drawPath(path);
    };
    // Tails first, then loops, then the knot, so that each layer covers the raw ends of the one
    // before. The two sides use the same code with side as -1 or 1.
    for (int side : {-1, 1}) {
        // Tail.
        const QPointF end = knot + QPointF(side * width * spread, tailLength);
        QPainterPath tail;
        const double tw = width * 0.13;
        tail.moveTo(knot + QPointF(-tw * 0.6, 0));
        tail.cubicTo(knot + QPointF(side * width * 0.05 - tw, tailLength * 0.4), end + QPointF(-side * width * 0.12 - tw, -tailLength * 0.3),
                     end + QPointF(-tw, 0));
        // Stepping back up between the two corners of the end cuts the notch.
        tail.lineTo(end + QPointF(0, -tw * 0.9));
        tail.lineTo(end + QPointF(tw * 1.2, tw * 0.3));
        tail.cubicTo(end + QPointF(-side * width * 0.12 + tw, -tailLength * 0.3), knot + QPointF(side * width * 0.05 + tw, tailLength * 0.4),
                     knot + QPointF(tw * 0.6, 0));
        tail.closeSubpath();
        fillSatin(tail, knot + QPointF(-tw * 2, 0), knot + QPointF(tw * 2, 0));
    }
    for (int side : {-1, 1}) {
        // Loop.
        QPainterPath loop;
        const QPointF out = knot + QPointF(side * lw, -width * 0.12);
        loop.moveTo(knot + QPointF(0, -width * 0.07));
        loop.cubicTo(knot + QPointF(side * lw * 0.45, -width * 0.42), out + QPointF(0, -width * 0.3), out);
        loop.cubicTo(out + QPointF(0, width * 0.2), knot + QPointF(side * lw * 0.45, width * 0.2), knot + QPointF(0, width * 0.07));
        loop.closeSubpath();
        fillSatin(loop, knot + QPointF(0, -width * 0.3), knot + QPointF(0, width * 0.15));
        // The inside of the loop, in shadow.
        QPainterPath hole;
        const QPointF in = knot + QPointF(side * lw * 0.62, -width * 0.1);
        hole.moveTo(knot + QPointF(side * lw * 0.2, -width * 0.06));
        hole.cubicTo(knot + QPointF(side * lw * 0.4, -width * 0.2), in + QPointF(0, -width * 0.12), in);
        hole.cubicTo(in + QPointF(0, width * 0.07), knot + QPointF(side * lw * 0.4, width * 0.05), knot + QPointF(side * lw * 0.2, -width * 0.02));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 5, 12));
        p.drawPath(hole);
    }
    QPainterPath k;
    k.addRoundedRect(QRectF(knot.x() - width * 0.1, knot.y() - width * 0.1, width * 0.2, width * 0.19), width * 0.05, width * 0.05);
    fillSatin(k, knot + QPointF(-width * 0.1, 0), knot + QPointF(width * 0.1, 0));
}

// ---------------------------------------------------------------------------------------
// Fir spray

constexpr double kSprayW = 792, kSprayH = 508;

void paintNeedle(QPainter& p, QPointF root, QPointF tip, double width, const QColor& colour)
{
    // The dark stroke is 1.1 wider, which leaves an edge of about half a unit that separates
    // crowded needles.
    p.setPen(QPen(QColor(8, 30, 16), width + 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(root, tip);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(root, tip);
    // The groove down the top of the needle catches a line of light.
    p.setPen(QPen(withAlpha(colour.lighter(145), 200), width * 0.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(lerp(root, tip, 0.2), lerp(root, tip, 0.85));
}

// One fir twig: a bending stem with two flat rows of needles and side shoots of its own.
void paintTwig(QPainter& p, QPointF from, double heading, double length, double bend, int depth, double light,
               Rng& rng)
{
    // Positions and headings are filled in step, one pair every 2 units; shoots and needles read
    // both with one index. For a length of zero or more there is at least one entry, which the bud
    // at the end relies on.
    std::vector<QPointF> spine;
    std::vector<double> headings;
    QPointF at = from;
    double h = heading;
    const double step = 2.0;
    for (double s = 0; s <= length; s += step) {
        spine.push_back(at);
        headings.push_back(h);
        at += QPointF(std::cos(h), std::sin(h)) * step;
        // Bend is the total turn in radians over the length, spread evenly over the steps.
        // Positive values turn clockwise on the page.
        h += bend * step / length;
    }
    // Side shoots first, so this twig lies over them.
    if (depth > 0) {
        int side = rng.next() % 2 ? 1 : -1;
        // The first shoot leaves 18 to 26 percent of the way along, further ones 16 to 22 percent
        // apart, and none from 72 percent on, which keeps the tip clear.
        for (double f = 0.18 + rng.uniform(0, 0.08); f < 0.72; f += 0.16 + rng.uniform(0, 0.06)) {
            const std::size_t i = std::min(spine.size() - 1, std::size_t(f * spine.size()));
            // Shoots shorten toward the tip: about 53 percent of the parent's length at f = 0.2
            // and 30 percent at f = 0.7, before the random factor. The generator is shared by
            // reference, so sibling shoots come out different, and the light drops by 8 percent
            // per level.
            paintTwig(p, spine[i], headings[i] + side * rng.uniform(0.55, 0.85), length * (0.62 - 0.45 * f) * rng.uniform(0.85, 1.1),
                      bend * 0.6 + side * rng.uniform(0.0, 0.3), depth - 1, light * 0.92, rng);
            side = -side;
        }
    }
    // The bare stem, brown going green toward the growing tip.
    for (std::size_t i = 1; i < spine.size(); ++i) {
        const double t = double(i) / spine.size();
        p.setPen(QPen(shade(mix(QColor(110, 80, 45), QColor(90, 120, 50), t), light), 3.4 - 1.8 * t, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(spine[i - 1], spine[i]);
    }
    const double needle = 14 + 4 * depth;
    // Every second point of the spine, so a pair of needles every 4 units.
    for (std::size_t i = 0; i < spine.size(); i += 2) {
        const double t = double(i) / spine.size();
        // Needles are longest a quarter of the way along, shrink to 55 percent by three quarters,
        // and are cut by another quarter in the last tenth, which gives the twig its tapered
        // outline.
        const double len = needle * (0.55 + 0.45 * std::sin(kPi * std::min(1.0, 0.25 + t))) * (t > 0.9 ? 0.75 : 1.0);
        for (int side : {-1, 1}) {
            // Needles stand about 60 degrees off the stem at the base and 40 degrees at the tip,
            // so they lean forward more and more.
            const double a = headings[i] + side * (1.05 - 0.35 * t + rng.uniform(-0.12, 0.12));
            const QPointF tip = spine[i] + QPointF(std::cos(a), std::sin(a)) * len * rng.uniform(0.85, 1.1);
            // The young tips are a fresher green than the old wood.
            const QColor base = mix(QColor(26, 84, 44), QColor(70, 138, 62), t * 0.8 + rng.uniform(-0.15, 0.15));
            paintNeedle(p, spine[i], tip, 2.6, shade(base, light * rng.uniform(0.85, 1.1)));
        }
    }
    // The bud at the very tip.
    const QPointF tip = spine.back();
    p.setPen(QPen(QColor(8, 30, 16), 1.0));
    p.setBrush(shade(QColor(120, 90, 50), light));
    p.drawEllipse(tip, 3.0, 3.0);
}

// Outline of a leaf from base to tip and back. The angle is in radians, the length is along it,
// and the tip overshoots the length by 5 percent.
QPainterPath hollyLeaf(QPointF base, double angle, double length, double width)
{
    const QPointF d(std::cos(angle), std::sin(angle));
    const QPointF n(-d.y(), d.x());
    auto pt = [&](double along, double across) { return base + d * (along * length) + n * (across * width); };
    // Half the leaf's breadth at a position s between 0 and 1. The power shifts the widest point,
    // where the value is 0.5, to about s = 0.42, nearer the base.
    auto profile = [](double s) { return std::sin(kPi * std::pow(s, 0.8)) * 0.5; };
    QPainterPath leaf;
    leaf.moveTo(pt(0, 0));
    const int spikes = 4;
    for (int side : {1, -1}) {
        std::vector<double> at;
        for (int i = 0; i <= spikes; ++i)
            at.push_back(0.12 + 0.76 * i / spikes);
        // The second side is drawn from the tip back to the base, so the five spike positions,
        // 0.12 to 0.88, are taken in reverse.
        if (side < 0)
            std::reverse(at.begin(), at.end());
        if (side > 0) {
            leaf.lineTo(pt(at.front(), side * profile(at.front()) * 1.1));
            for (std::size_t i = 1; i < at.size(); ++i) {
                const double mid = (at[i - 1] + at[i]) / 2;
                // Spikes reach 25 percent beyond the smooth outline while the control points
                // between them lie at 55 percent of it, which scoops out the edge.
                leaf.quadTo(pt(mid, side * profile(mid) * 0.55), pt(at[i], side * profile(at[i]) * 1.25));
            }
            leaf.quadTo(pt(0.95, side * 0.05), pt(1.05, 0));
        } else {
            leaf.quadTo(pt(0.95, side * 0.05), pt(at.front(), side * profile(at.front()) * 1.25));
            for (std::size_t i = 1; i < at.size(); ++i) {
                const double mid = (at[i - 1] + at[i]) / 2;
                // The spike nearest the base gets 1.1 instead of 1.25, to match the one the first
                // side began with.
                leaf.quadTo(pt(mid, side * profile(mid) * 0.55), pt(at[i], side * profile(at[i]) * (i + 1 == at.size() ? 1.1 : 1.25)));
            }
            leaf.lineTo(pt(0, 0));
        }
    }
    leaf.closeSubpath();
    return leaf;
}

void paintHollyLeaf(QPainter& p, QPointF base, double angle, double length, double width)
{
    const QPainterPath leaf = hollyLeaf(base, angle, length, width);
    // The same two directions that hollyLeaf works with, so the shine and the rib fall into place
    // on the outline.
    const QPointF d(std::cos(angle), std::sin(angle));
    const QPointF n(-d.y(), d.x());
    // Runs across the leaf. The quick change between 0.45 and 0.55 looks like a fold along the
    // rib, with the lighter half on the side where the shine goes.
    QLinearGradient g(base + n * width * 0.5, base - n * width * 0.5);
    g.setColorAt(0.0, QColor(40, 110, 45));
    g.setColorAt(0.45, QColor(18, 70, 30));
    g.setColorAt(0.55, QColor(12, 52, 24));
    g.setColorAt(1.0, QColor(8, 36, 18));
    p.setPen(QPen(QColor(5, 26, 12), 1.4));
    p.setBrush(g);
    p.drawPath(leaf);
    p.save();
    p.setClipPath(leaf);
    // Waxy leaves throw back a long streak of light on one half.
    QPainterPath shine;
    shine.moveTo(base + d * length * 0.15 + n * width * 0.08);
    shine.quadTo(base + d * length * 0.5 + n * width * 0.42, base + d * length * 0.9 + n * width * 0.05);
    shine.quadTo(base + d * length * 0.5 + n * width * 0.18, base + d * length * 0.15 + n * width * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 240, 190, 120));
    p.drawPath(shine);
    p.restore();
    p.setPen(QPen(QColor(120, 170, 90), 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath rib;
    rib.moveTo(base);
    rib.quadTo(base + d * length * 0.5 + n * width * 0.04, base + d * length * 0.97);
    p.setBrush(Qt::NoBrush);
    p.drawPath(rib);
}

void paintBerry(QPainter& p, QPointF c, double r)
{
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.3);
    g.setColorAt(0.0, QColor(255, 120, 110));
    g.setColorAt(0.35, QColor(215, 25, 30));
    g.setColorAt(1.0, QColor(100, 5, 10));
    p.setPen(QPen(QColor(70, 5, 8), 1));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.38), r * 0.26, r * 0.2);
    p.setBrush(QColor(40, 10, 5));
    p.drawEllipse(c + QPointF(r * 0.25, r * 0.5), r * 0.14, r * 0.12);
}

// The middle leaf is painted over the two side ones, and the berries come last to hide the point
// where the three bases meet. The angle is in radians, and size is roughly the length of a leaf.
void paintHolly(QPainter& p, QPointF at, double angle, double size)
{
    paintHollyLeaf(p, at, angle - 0.9, size, size * 0.5);
    paintHollyLeaf(p, at, angle + 0.85, size * 0.95, size * 0.48);
    paintHollyLeaf(p, at, angle, size * 1.05, size * 0.5);
    const double r = size * 0.13;
    paintBerry(p, at + QPointF(-r * 0.9, -r * 0.3), r);
    paintBerry(p, at + QPointF(r * 0.95, -r * 0.5), r);
    paintBerry(p, at + QPointF(0.1 * r, r * 0.8), r);
}

// A glass bauble with gold thread wound round it many times.
void threadedBauble(QPainter& p, QPointF c, double r, const QColor& body, std::uint32_t seed)
{
    const QPainterPath ball = circle(c, r);
    // Pale glass gets milder shading, as strong darkening would turn it grey. The near-white
    // bauble has a lightness of about 0.97 and qualifies; the yellow one, at 0.56, does not.
    const bool pale = body.lightnessF() > 0.7;
    QRadialGradient g(c + QPointF(-r * 0.25, -r * 0.3), r * 1.25, c + QPointF(-r * 0.4, -r * 0.45));
    g.setColorAt(0.0, pale ? QColor(255, 255, 255) : body.lighter(175));
    g.setColorAt(0.3, body);
    g.setColorAt(0.8, shade(body, pale ? 0.75 : 0.5));
    g.setColorAt(1.0, shade(body, pale ? 0.6 : 0.3));
    p.setPen(QPen(shade(body, pale ? 0.5 : 0.25), 1.2));
    p.setBrush(g);
    p.drawPath(ball);

    // The thread: great circles at random tilts, only their near halves in sight.
    Rng rng(seed);
    p.save();
    p.setClipPath(ball);
    for (int k = 0; k < 9; ++k) {
        const double a = rng.uniform(0, kPi), b = rng.uniform(-1.2, 1.2);
        // Two unit vectors spanning the plane of the loop.
        const double ux = std::cos(a), uy = std::sin(a), uz = 0;
        // Perpendicular to u and also of length 1, so cos(t) * u + sin(t) * v stays on the unit
        // sphere for any t. The angle a turns the loop on the page and b tips it toward or away
        // from the eye.
        const double vx = -std::sin(a) * std::sin(b), vy = std::cos(a) * std::sin(b), vz = std::cos(b);
        QPointF last;
        bool drawing = false;
        for (int i = 0; i <= 120; ++i) {
            const double t = 2 * kPi * i / 120.0;
            const double x = std::cos(t) * ux + std::sin(t) * vx;
            const double y = std::cos(t) * uy + std::sin(t) * vy;
            const double z = std::cos(t) * uz + std::sin(t) * vz;
            // Depth is dropped for the projection, and the radius is slightly reduced to keep the
            // thread within the edge.
            const QPointF q = c + QPointF(x, y) * (r - 0.6);
            // A piece is drawn only if both its ends are in sight; drawing still holds the state
            // of the previous point. This also skips the first round, when last has no value yet.
            // The limit of -0.05 lets the thread run just past the edge instead of stopping short
            // of it.
            if (z > -0.05 && drawing) {
                // The direction of the light is up, left and toward the eye, in keeping with the
                // highlight on the glass.
                const double lit = std::clamp(0.5 + 0.5 * (-x * 0.5 - y * 0.6 + z * 0.6), 0.0, 1.0);
                p.setPen(QPen(QColor(90, 60, 10, 200), 2.6, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(last, q);
                p.setPen(QPen(mix(QColor(190, 135, 35), QColor(255, 235, 150), lit), 1.5, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(last, q);
            }
            drawing = z > -0.05;
            last = q;
        }
    }
    // Window light on the glass, over the thread.
    paintHighlight(p, QRectF(c + QPointF(-r * 0.72, -r * 0.75), QSizeF(r * 0.7, r * 0.55)), 0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawEllipse(c + QPointF(-r * 0.4, -r * 0.44), r * 0.16, r * 0.11);
    // The circle taken away is a little smaller and moved by 0.1 r, so a crescent 0.15 r wide is
    // left at the lower right and nothing at the upper left.
    QPainterPath rim = ball.subtracted(circle(c + QPointF(-r * 0.06, -r * 0.08), r * 0.95));
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawPath(rim);
    // The cap and ring stand above the ball, so the clip has to go before they are drawn.
    p.restore();
    glint(p, c + QPointF(r * 0.35, r * 0.1), r * 0.22, QColor(255, 245, 200));

    // The cap, turned toward the stem.
    const double cw = r * 0.34;
    QLinearGradient metal(c.x() - cw, 0, c.x() + cw, 0);
    metal.setColorAt(0.0, QColor(120, 80, 20));
    metal.setColorAt(0.35, QColor(255, 235, 150));
    metal.setColorAt(1.0, QColor(130, 85, 20));
    p.setPen(QPen(QColor(90, 55, 10), 1));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(c.x() - cw, c.y() - r - r * 0.12, 2 * cw, r * 0.26), 2, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 160, 60), 2));
    // Qt measures arc angles here in sixteenths of a degree, so this is the upper half of the
    // ring.
    p.drawArc(QRectF(c.x() - cw * 0.4, c.y() - r - r * 0.32, cw * 0.8, r * 0.4), 0, 180 * 16);
}

// Felt: a fine nap of lighter and darker fibres over the cloth.
void feltNap(QPainter& p, const QPainterPath& area, const QColor& cloth, int count, std::uint32_t seed)
{
    // Fibres are strewn over the bounding box and clipped to the cloth, so count covers the box
    // and a slim shape shows fewer than asked for.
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
    // A flat coat in the dim colour fills the area first, so no cloth shows between tufts.
    p.drawPath(area);
    Rng rng(seed);
    // The count follows the box's area in tufts, three to each: a brim of 56 by 14 with tufts of
    // 3.5 gives 192 tries. Halving the tuft size means four times the work. An area of no width or
    // height gives none, so the divisions below are not reached.
    for (int i = 0; i < int(r.width() * r.height() / (tuft * tuft) * 3.0); ++i) {
        const QPointF a(rng.uniform(r.left(), r.right()), rng.uniform(r.top(), r.bottom()));
        // Just the centre of a tuft has to lie inside. There is no clip, so tufts swell over the
        // border and give it a woolly edge.
        if (!area.contains(a))
            continue;
        // 0 at the upper left and 1 at the lower right, with height counting more than width;
        // tufts grow dimmer with it.
        const double t = ((a.x() - r.left()) / r.width() * 0.4 + (a.y() - r.top()) / r.height() * 0.6);
        const double rad = tuft * rng.uniform(0.6, 1.1);
        QRadialGradient g(a - QPointF(rad * 0.3, rad * 0.35), rad * 1.2);
        g.setColorAt(0.0, lit);
        g.setColorAt(0.6, mix(lit, dim, 0.2 + 0.4 * t));
        g.setColorAt(1.0, withAlpha(mix(lit, dim, 0.5 + 0.5 * t), 0));
        p.setBrush(g);
        p.drawEllipse(a, rad, rad);
    }
}

// The soft toy: felt robe and hat, a fur-trimmed hem, a big woolly beard.
void paintSoftToy(QPainter& p, QPointF foot, double height)
{
    p.save();
    p.translate(foot);
    // The figure is drawn 200 units tall and scaled, line widths included. At the height of 246
    // used for the spray, the factor is 1.23.
    const double k = height / 200.0;
    p.scale(k, k);
    // Frame: feet at (0, 0), top of the hat at (0, -200).
    const QColor red(196, 26, 30), redDark(120, 12, 18);
    // Dark at both ends and brightest at 0.3, so a part looks rounded between the two x values
    // given.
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
    // Joined into one shape, because overlapping outlines would otherwise cancel under the default
    // fill rule, and so that the tufts run across without a seam.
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
        // Each sleeve gets a gradient over its own span instead of the robe's, so it reads as a
        // separate rounded shape in front of the body.
        p.setBrush(robeBrush(side < 0 ? -60 : 20, side < 0 ? -20 : 60));
        p.drawPath(sleeve);
        // The side is -1 or 1, so the seeds are 39 and 41 here and 49 and 51 for the cuffs; the
        // two arms do not mirror each other fibre by fibre.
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
    // The beard is laid over the lower face, the chest and the fur front, so it comes after them
    // and before the moustache and nose.
    paintFluff(p, beard, 4.5, 61);
    // Moustache.
    QPainterPath moustache;
    moustache.addEllipse(QPointF(-8, -127), 10, 5.5);
    moustache.addEllipse(QPointF(8, -127), 10, 5.5);
    // The two ellipses overlap between x = -2 and 2. Merging them matters, as the default fill
    // rule would leave that overlap as a hole.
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
    // Both glints are shifted 0.8 to the left of their eye, so the eyes appear lit from one side.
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
    brim.addRoundedRect(QRectF(-28, -158, 56, 14), 7, 7);
    // The brim hides the open lower edge of the hat and the top of the face, so it must follow
    // both.
    paintFluff(p, brim, 3.5, 91, true);
    QPainterPath pompom;
    pompom.addEllipse(QPointF(50, -164), 9, 9);
    paintFluff(p, pompom, 3.0, 101, true);
    p.restore();
}

struct TwigPlan {
    // Angle is in degrees, for easier placing by hand, while bend stays in radians as paintTwig
    // takes it. An angle of 0 points right and 90 points down.
    double x, y, angle, length, bend;
};

void paintTwigs(QPainter& p, const std::vector<TwigPlan>& plan, double light, std::uint32_t seed)
{
    // One generator serves the whole plan, so adding, removing or moving an entry in the list
    // changes the look of the twigs after it. Later twigs lie over earlier ones.
    Rng rng(seed);
    for (const TwigPlan& t : plan)
        paintTwig(p, {t.x, t.y}, t.angle * kPi / 180.0, t.length, t.bend, 2, light, rng);
}

}  // namespace

// ---------------------------------------------------------------------------------------

void drawFirTree(QPainter& p, QSizeF size)
{
    frame(p, size, kTreeW, kTreeH);
    // The trunk stub, barked.
    QLinearGradient bark(kTreeMid - 12, 0, kTreeMid + 12, 0);
    bark.setColorAt(0.0, QColor(60, 34, 18));
    bark.setColorAt(0.35, QColor(125, 80, 45));
    bark.setColorAt(1.0, QColor(45, 25, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(bark);
    // The trunk starts at 270, above the 290 where the lowest tier ends, so the needles hide its
    // upper edge.
    p.drawRect(QRectF(kTreeMid - 12, 270, 24, kTreeH - 270));
    Rng grain(5);
    for (int i = 0; i < 10; ++i) {
        const double x = kTreeMid - 10 + i * 2.2;
        p.setPen(QPen(QColor(40, 22, 10, 160), 0.8));
        p.drawLine(QPointF(x + grain.uniform(-0.5, 0.5), 284), QPointF(x + grain.uniform(-0.8, 0.8), kTreeH));
    }

    const int tiers = int(std::size(kTiers));
    // From the bottom up, so that upper tiers hang over lower ones. The shadow of tier i - 1 is
    // laid on tier i before tier i - 1 is painted, and the top tier has nothing above it to cast
    // one.
    for (int i = tiers - 1; i >= 0; --i) {
        paintTier(p, kTiers[i], 40u + i);
        if (i > 0)
            paintTierShadow(p, kTiers[i - 1], kTiers[i], 40u + i);
    }

    // Trimmings, placed by hand to sit on the branch tips.
    const QColor red(200, 18, 28);
    glossBall(p, {70, 124}, 7.5, red);
    glossBall(p, {128, 176}, 8, red);
    glossBall(p, {52, 226}, 8.5, red);
    glossBall(p, {142, 276}, 8.5, red);
    glossBall(p, {100, 74}, 6.5, red);
    glossBall(p, {26, 276}, 7.5, red);
    glossBall(p, {110, 232}, 7, red);
    stripedBall(p, {122, 118}, 6);
    stripedBall(p, {80, 178}, 6.5);
    stripedBall(p, {170, 232}, 6.5);
    stripedBall(p, {84, 276}, 6.5);
    candyCane(p, {46, 180}, 16, true);
    candyCane(p, {138, 126}, 15, false);
    candyCane(p, {126, 282}, 16, false);
    redBow(p, {90, 128}, 20, 9);
    redBow(p, {150, 212}, 20, 9);
    redBow(p, {66, 262}, 21, 10);
    redBow(p, {36, 232}, 17, 8);
    redBow(p, {178, 280}, 18, 8);
    redBow(p, {112, 166}, 16, 7);

    // Sparkles on the needles, never in the air beside them.
    QPainterPath needles;
    for (int i = 0; i < tiers; ++i) {
        std::vector<QPointF> tips;
        // The same seeds as in the painting loop, so this outline matches the tiers on the page.
        needles = needles.united(tierShape(kTiers[i], tips, 40u + i));
    }
    p.save();
    p.setClipPath(needles);
    Rng rng(9);
    for (int i = 0; i < 40; ++i) {
        const double y = rng.uniform(40, 285);
        // Half the width of a plain cone at this height, 7 units at y = 40 and 98 at y = 290. It
        // is a rough guess at the tree's shape; the clip removes what falls between the tiers.
        const double half = 98 * (y - 20) / 270;
        const QPointF at(kTreeMid + rng.uniform(-half * 0.85, half * 0.85), y);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawEllipse(at, 1.1, 1.1);
    }
    const QPointF glints[] = {{60, 96}, {136, 150}, {40, 200}, {100, 206}, {160, 252}, {56, 290}, {116, 100}, {88, 252}};
    for (const QPointF& g : glints)
        glint(p, g, 5.5);
    // Lifts the clip to the needles, which would cut off the loops of the bow at the top.
    p.restore();

    // The big bow crowning the top.
    redBow(p, {kTreeMid, 22}, 74, 44, 0.36);
}

void drawFirSpray(QPainter& p, QSizeF size)
{
    frame(p, size, kSprayW, kSprayH);
    // Twigs behind the stem, in its shade: x, y, heading in degrees, length, bend.
    paintTwigs(p, {{330, 300, 200, 320, -0.3}, {360, 290, 235, 250, -0.2}, {430, 290, 300, 240, 0.3},
                   {460, 290, -20, 330, 0.2}, {300, 320, 150, 240, 0.3}, {500, 310, 40, 240, -0.3},
                   {390, 300, 265, 230, 0.15}, {420, 320, 95, 180, -0.1}, {345, 300, 242, 270, -0.25},
                   {455, 300, 298, 270, 0.25}},
               0.72, 7);
    // The stem the spray is bound on.
    QPainterPath stem;
    stem.moveTo(40, 350);
    stem.cubicTo(250, 300, 520, 300, 730, 258);
    p.setPen(QPen(QColor(60, 38, 20), 9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(QPen(QColor(120, 82, 48), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stem.translated(-1, -2));
    // Twigs leaving the stem outward, each way.
    paintTwigs(p, {{122, 335, 185, 112, -0.4}, {200, 318, 160, 190, 0.3}, {250, 312, 210, 200, -0.4},
                   {160, 328, 140, 170, 0.2}, {620, 285, 10, 158, -0.3}, {560, 295, -30, 200, 0.3},
                   {676, 268, 40, 112, -0.3}, {590, 292, 60, 170, -0.2}, {260, 315, 120, 200, -0.2},
                   {520, 300, 120, 190, 0.2}},
               0.9, 17);
    // Feet at y = 252 and a height of 246 put the top of the hat about 6 units below the frame's
    // upper edge. It goes between the second and third group of twigs, so it sits in the spray and
    // not on it.
    paintSoftToy(p, {398, 252}, 246);
    paintHolly(p, {300, 318}, 2.9, 78);
    paintHolly(p, {490, 305}, 0.1, 80);
    paintHolly(p, {170, 325}, 2.2, 62);
    paintHolly(p, {640, 280}, -0.8, 64);
    // A few sprigs in front, across the toy's robe.
    paintTwigs(p, {{350, 320, 120, 110, 0.3}, {440, 318, 60, 110, -0.3}, {372, 312, 228, 105, -0.3},
                   {426, 310, 312, 100, 0.3}, {700, 262, 20, 70, -0.2}},
               1.0, 27);
    // The baubles hang in front of everything else. Their seeds differ so that the threads are
    // wound differently on each.
    threadedBauble(p, {105, 400}, 52, QColor(30, 150, 60), 1);
    threadedBauble(p, {245, 378}, 50, QColor(245, 205, 40), 2);
    threadedBauble(p, {395, 400}, 54, QColor(245, 246, 250), 3);
    threadedBauble(p, {548, 368}, 50, QColor(30, 80, 200), 4);
    threadedBauble(p, {690, 330}, 52, QColor(210, 25, 30), 5);
}

void drawBlueBauble(QPainter& p, QSizeF size)
{
    frame(p, size, kBaubleW, kBaubleH);
    const QPainterPath ball = circle(kBallCentre, kBallRadius);
    // The hanging loop goes behind the ball, then glass, scrolls and reflections build up the
    // surface, and the cap and front ribbon close over the top. The same ball outline is passed to
    // the three surface layers, so their edges agree.
    paintBallRibbon(p, false);
    paintBallGlass(p, ball);
    paintBallSpirals(p, ball);
    paintBallHighlights(p, ball);
    paintBallCap(p);
    paintBallRibbon(p, true);
}

void drawGoldBell(QPainter& p, QSizeF size)
{
    // The same two numbers set the frame and the bell, which must agree because Bell lays itself
    // out to fill that width and height.
    constexpr double w = 282, h = 400;
    frame(p, size, w, h);
    Bell(w, h, 30).paint(p, goldLook());
}

void drawWhiteBell(QPainter& p, QSizeF size)
{
    constexpr double w = 288, h = 376;
    frame(p, size, w, h);
    // The bell is a temporary that lives for this one call; the white one is slightly wider,
    // shorter, and has a smaller star than the gold.
    Bell(w, h, 24).paint(p, whiteLook());
}

}  // namespace assets::art
