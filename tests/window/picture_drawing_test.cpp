// Pixel checks of the pictures on a grab of the window: stacking between the shelves and
// the goods, thumbnails that cover only part of their rectangle or overlap, the empty
// basket, and pictures cut at the client area's edges.

#include "colours.h"
#include "picture_cache.h"
#include "window_driver.h"

namespace {

using namespace window;
using namespace window::testing;

// A control's picture as the window shows it, from a cache of the window's kind.
const QImage& pictureOf(std::string_view name)
{
    static PictureCache pictures;
    return pictures.scaled(indexOf(name), 1.0);
}

bool opaqueAt(const QImage& picture, const QRect& rect, QPoint window)
{
    const QPoint p = window - rect.topLeft();
    return picture.rect().contains(p) && qAlpha(picture.pixel(p)) == 255;
}

// Shrinking leaves partly covered pixels along an item's edge.
bool drawsAt(const QImage& picture, const QRect& rect, QPoint window)
{
    const QPoint p = window - rect.topLeft();
    return picture.rect().contains(p) && qAlpha(picture.pixel(p)) != 0;
}

QRgb colourAt(const QImage& picture, const QRect& rect, QPoint window)
{
    return picture.pixel(window - rect.topLeft()) | 0xff000000u;
}

// Whether a control shown above `name` may draw at the point: an opaque label, a label
// with a caption, or a picture not transparent there.
bool coveredAbove(const Shown& w, std::string_view name, QPoint p)
{
    for (std::size_t i = 0; kLayout[i].name != name; ++i) {
        const ControlSpec& spec = kLayout[i];
        const QRect r = pixelRect(spec.rect);
        if (!w.form->form().shown()[i] || !r.contains(p))
            continue;
        if (spec.kind == Kind::Picture ? drawsAt(pictureOf(spec.name), r, p)
                                       : spec.backStyle == BackStyle::Opaque || !w.form->form().caption(i).isEmpty())
            return true;
    }
    return false;
}

// Where both pictures are opaque and nothing above covers them, the grab shows the upper.
void expectDrawnOver(const Shown& w, const QImage& shot, std::string_view upper, std::string_view lower, int atLeast)
{
    const QImage& up = pictureOf(upper);
    const QImage& low = pictureOf(lower);
    const QRect upRect = rectOf(upper), lowRect = rectOf(lower);
    const QRect both = upRect.intersected(lowRect).intersected(shot.rect());
    int overlapping = 0, wrong = 0;
    for (int y = both.top(); y <= both.bottom(); ++y)
        for (int x = both.left(); x <= both.right(); ++x) {
            const QPoint p(x, y);
            if (!opaqueAt(up, upRect, p) || !opaqueAt(low, lowRect, p) || coveredAbove(w, upper, p))
                continue;
            ++overlapping;
            wrong += shot.pixel(p) != colourAt(up, upRect, p);
        }
    EXPECT_GE(overlapping, atLeast) << upper << " over " << lower;
    EXPECT_EQ(wrong, 0) << upper << " over " << lower;
}

TEST(PictureDrawing, TopPlankCrossesTheTopRowAndTheLowerGoodsStandInFront)
{
    Shown w;
    const QImage shot = w.grab();
    for (const char* top : {"Image4", "Image5", "Image9"}) {
        expectDrawnOver(w, shot, "Image1", top, 50);
        // Only the lower part of a top-row picture lies under the plank.
        const QImage& shelves = pictureOf("Image1");
        const QRect picture = rectOf(top);
        for (int y = picture.top(); y < picture.center().y(); ++y)
            EXPECT_FALSE(opaqueAt(shelves, rectOf("Image1"), {picture.center().x(), y})) << top << " y " << y;
    }
    for (const char* lower : {"Image3", "Image6", "Image7", "Image8", "Image10", "Image11", "Image12", "Image13", "Image14"})
        expectDrawnOver(w, shot, lower, "Image1", 20);
}

TEST(PictureDrawing, CutOutThumbnailChangesOnlyWhereItsItemLies)
{
    Shown w;
    const QImage before = w.grab();
    w.clickHotSpot("Label19");
    ASSERT_TRUE(w.visible("Image33"));
    const QImage after = w.grab();
    const QRect r = rectOf("Image33");
    const QRect item(QPoint(r.left() + int(0.02 * r.width()) - 1, r.top() + int(0.01 * r.height()) - 1),
                     QPoint(r.left() + int(0.45 * r.width()) + 1, r.top() + int(0.48 * r.height()) + 1));
    int changedInItem = 0, changedElsewhere = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            (item.contains(x, y) ? changedInItem : changedElsewhere)++;
        }
    EXPECT_GT(changedInItem, 50);
    EXPECT_EQ(changedElsewhere, 0);
}

TEST(PictureDrawing, OverlappingThumbnailsShowTheEarlierOnTopAndNeverHideAnItemWithGround)
{
    Shown w;
    for (const char* hotSpot : {"Label3", "Label4", "Label12", "Label9", "Label5"})
        w.clickHotSpot(hotSpot);
    const QImage shot = w.grab();
    expectDrawnOver(w, shot, "Image16", "Image18", 50);
    expectDrawnOver(w, shot, "Image26", "Image16", 50);

    // Image23 and Image19 share their top left corner; Image23 lies above.
    const QImage& upper = pictureOf("Image23");
    const QImage& lower = pictureOf("Image19");
    const QRect upRect = rectOf("Image23"), lowRect = rectOf("Image19");
    int throughGround = 0, wrong = 0;
    for (int y = upRect.top(); y <= upRect.bottom(); ++y)
        for (int x = upRect.left(); x <= upRect.right(); ++x) {
            const QPoint p(x, y);
            if (qAlpha(upper.pixel(p - upRect.topLeft())) != 0 || !opaqueAt(lower, lowRect, p) ||
                coveredAbove(w, "Image19", p))
                continue;
            ++throughGround;
            wrong += shot.pixel(p) != colourAt(lower, lowRect, p);
        }
    EXPECT_GT(throughGround, 10);
    EXPECT_EQ(wrong, 0);
}

TEST(PictureDrawing, BasketShowsEmptyAtStartAndAfterANewPurchase)
{
    Shown w;
    const QRect basket = rectOf("Image2").intersected(QRect(0, 0, 713, 598));
    const QImage empty = w.grab().copy(basket);
    for (const sales::ProductRow& row : sales::kProducts)
        w.clickHotSpot(row.hotSpot);
    EXPECT_NE(w.grab().copy(basket), empty);
    w.clickNewPurchase();
    EXPECT_EQ(w.grab().copy(basket), empty);
}

TEST(PictureDrawing, PicturesReachingPastTheClientAreaAreCutAtItsEdges)
{
    Shown w;
    const QImage shot = w.grab();
    const QImage& shelves = pictureOf("Image1");
    const QRect shelvesRect = rectOf("Image1");
    // The planks run across the whole width: both edge columns show plank wood.
    for (int x : {0, 712}) {
        int plank = 0, wrong = 0;
        for (int y = 0; y < 598; ++y) {
            const QPoint p(x, y);
            if (!opaqueAt(shelves, shelvesRect, p) || y < 130)
                continue;
            ++plank;
            wrong += shot.pixel(p) != colourAt(shelves, shelvesRect, p);
        }
        EXPECT_GT(plank, 10) << x;
        EXPECT_EQ(wrong, 0) << x;
    }
    // Past the edges the basket and the wallet hold only ground, so they show whole.
    for (const char* name : {"Image2", "Image15"}) {
        const QRect r = rectOf(name);
        for (int x = std::max(0, r.left()); x <= r.right(); ++x)
            EXPECT_EQ(shot.pixel(x, 597), kWindowBackColour.rgb()) << name << " x " << x;
    }
    for (int y = rectOf("Image15").top(); y < 598; ++y)
        EXPECT_EQ(shot.pixel(0, y), kWindowBackColour.rgb()) << "wallet y " << y;
}

}  // namespace
