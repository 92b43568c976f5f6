// Every embedded picture against what it must be: the GIF format as written, the canvas,
// where its opaque pixels lie, the pictures two controls share, and the cut-out
// thumbnails as the very pixels of their group picture's item.

#include "gif_file.h"
#include "layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace {

using namespace assets;
using namespace assets::testing;
using enum PictureId;

// Edges as fractions of the canvas from its top left corner: 0.10 to 0.90 across 1280 pixels means
// 128 to 1152.
struct Box {
    double left, top, right, bottom;
};
constexpr Box kWhole{0.00, 0.00, 1.00, 1.00};

// The item is an index into the group's list of boxes, so reordering those boxes means changing
// this too.
struct CutOutOf {
    PictureId group;
    int item;
};

// The listed size fixes the proportions and is an upper limit; the embedded picture may be
// smaller.
struct Expected {
    PictureId id;
    int listedWidth;
    int listedHeight;
    std::vector<Box> items;  // each item's opaque box, to the nearest hundredth
    std::optional<CutOutOf> cutOut = {};
};

// GoogleTest finds this by its name and uses it to print the parameter, so a failing case shows
// its file.
void PrintTo(const Expected& e, std::ostream* os)
{
    *os << pictureFile(e.id);
}

// A cut-out has one box, which need not match its box in the group, because the item may sit
// elsewhere on the canvas: the second of the Bells spans 0.52 to 1.00, but WhiteBell spans 0.26 to
// 0.74.
const std::vector<Expected> kPictures = {
    {Shelves, 1280, 1024, {{0.10, 0.23, 0.90, 0.27}, {0.10, 0.48, 0.90, 0.52}, {0.11, 0.72, 0.89, 0.78}}},
    {Basket, 1200, 1200, {{0.01, 0.07, 0.97, 0.93}}},
    {Wallet, 1200, 800, {{0.19, 0.12, 0.80, 0.88}}},
    {FirTree, 196, 305, {kWhole}},
    {FirSpray, 8858, 5614, {{0.02, 0.06, 0.90, 0.95}}},
    {GiftBringers, 3417, 2514, {{0.00, 0.01, 0.28, 1.00}, {0.32, 0.00, 0.64, 1.00}, {0.68, 0.05, 1.00, 1.00}}},
    {GiftBringerRedHood, 3417, 2514, {{0.36, 0.00, 0.64, 1.00}}, CutOutOf{GiftBringers, 0}},
    {GiftBringerWithFir, 3417, 2514, {{0.32, 0.00, 0.64, 1.00}}, CutOutOf{GiftBringers, 1}},
    {GiftBringerWithSack, 3417, 2514, {{0.34, 0.02, 0.66, 0.98}}, CutOutOf{GiftBringers, 2}},
    {Bells, 3399, 2266, {{0.00, 0.00, 0.47, 1.00}, {0.52, 0.03, 1.00, 0.97}}},
    {GoldBell, 3399, 2266, {{0.00, 0.00, 0.47, 1.00}}, CutOutOf{Bells, 0}},
    {WhiteBell, 3399, 2266, {{0.26, 0.03, 0.74, 0.97}}, CutOutOf{Bells, 1}},
    {ToySoldier, 1497, 3387, {kWhole}},
    {BlueBauble, 1243, 1345, {kWhole}},
    {BrideAndGroom, 1731, 2008, {{0.00, 0.03, 0.50, 1.00}, {0.60, 0.00, 1.00, 1.00}}},
    {Bride, 1731, 2008, {{0.00, 0.03, 0.50, 1.00}}, CutOutOf{BrideAndGroom, 0}},
    {Groom, 1731, 2008, {{0.30, 0.00, 0.70, 1.00}}, CutOutOf{BrideAndGroom, 1}},
    {Chapel, 1752, 2825, {kWhole}},
    {Church, 1788, 3660, {kWhole}},
    {House, 1974, 3172, {kWhole}},
    {SilverAndBlueCottages, 2864, 3823, {{0.02, 0.50, 0.47, 0.98}, {0.53, 0.50, 0.98, 0.98}}},
    {SilverCottage, 2864, 3823, {{0.28, 0.26, 0.72, 0.74}}, CutOutOf{SilverAndBlueCottages, 0}},
    {BlueCottage, 2864, 3823, {{0.53, 0.26, 0.98, 0.74}}, CutOutOf{SilverAndBlueCottages, 1}},
    {YellowAndRedCottages, 2864, 3823, {{0.04, 0.50, 0.47, 0.97}, {0.52, 0.50, 0.97, 0.97}}},
    {YellowCottage, 2864, 3823, {{0.02, 0.01, 0.45, 0.48}}, CutOutOf{YellowAndRedCottages, 0}},
    {RedCottage, 2864, 3823, {{0.28, 0.27, 0.72, 0.73}}, CutOutOf{YellowAndRedCottages, 1}},
};

const Expected& expectedFor(PictureId id)
{
    for (const Expected& e : kPictures)
        if (e.id == id)
            return e;
    throw std::logic_error("unlisted picture");
}

// Both edges count, so 3 to 5 is three pixels wide. The default values make an empty box.
struct PixelBox {
    int left = 0, top = 0, right = -1, bottom = -1;  // right and bottom inside
    bool empty() const { return right < left; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// The opaque pixels of one item: those within its listed box widened by a hundredth,
// which stays clear of its neighbours.
PixelBox opaqueBoxNear(const GifFile& gif, const Box& box)
{
    // The near edge rounds down and the far edge rounds up, both held within the canvas. For 0.10
    // to 0.90 on 250 pixels the bounds are 22 and 228, and the scan stops before 228.
    const auto from = [](double f, int n) { return std::clamp(static_cast<int>(std::floor((f - 0.01) * n)), 0, n); };
    const auto to = [](double f, int n) { return std::clamp(static_cast<int>(std::ceil((f + 0.01) * n)), 0, n); };
    // Starts inside out, so the first opaque pixel sets all four edges, and a scan that finds none
    // leaves the box empty.
    PixelBox found{gif.width, gif.height, -1, -1};
    for (int y = from(box.top, gif.height); y < to(box.bottom, gif.height); ++y)
        for (int x = from(box.left, gif.width); x < to(box.right, gif.width); ++x)
            if (gif.opaque(x, y)) {
                found.left = std::min(found.left, x);
                found.right = std::max(found.right, x);
                found.top = std::min(found.top, y);
                found.bottom = std::max(found.bottom, y);
            }
    return found;
}

// Rounds to the precision of the table. 0.2349 becomes 23 / 100, the same double as the literal
// 0.23, which is why the tests can compare for exact equality.
double hundredths(double fraction)
{
    return std::round(fraction * 100) / 100;
}

// The largest rectangle, in pixels, of any control showing the picture.
std::pair<int, int> largestRectangle(PictureId id)
{
    // The two maxima are taken separately and may come from different controls. A picture that no
    // control shows gives 0 by 0.
    int width = 0, height = 0;
    for (const window::ControlSpec& c : window::kLayout)
        if (c.picture == id) {
            width = std::max(width, c.rect.width / window::kTwipsPerPixel);
            height = std::max(height, c.rect.height / window::kTwipsPerPixel);
        }
    return {width, height};
}

class Picture : public ::testing::TestWithParam<Expected> {};

TEST_P(Picture, IsAOneFrameGif89aWithTheSharedPaletteRules)
{
    const GifFile gif = readGif(embeddedBytes(GetParam().id));
    EXPECT_EQ(gif.signature, "GIF89a");
    EXPECT_EQ(gif.frames, 1);
    EXPECT_EQ(gif.colourCount, 256);
    EXPECT_EQ(gif.frameLeft, 0);
    EXPECT_EQ(gif.frameTop, 0);
    // The frame has to fill the canvas, since GifFile::at() steps through the pixels by canvas
    // width.
    EXPECT_EQ(gif.frameWidth, gif.width);
    EXPECT_EQ(gif.frameHeight, gif.height);
    EXPECT_FALSE(gif.interlaced);
    EXPECT_FALSE(gif.localColourTable);
    // Compares the whole list, so a comment or looping extension anywhere in the file fails as
    // well.
    EXPECT_EQ(gif.extensionCodes, std::vector<int>{GRAPHICS_EXT_FUNC_CODE});
    EXPECT_EQ(gif.control.TransparentColor, 255);
    EXPECT_EQ(gif.control.DisposalMode, DISPOSAL_UNSPECIFIED);
    EXPECT_EQ(gif.control.DelayTime, 0);
    const auto is = [](const GifColorType& c, int r, int g, int b) { return c.Red == r && c.Green == g && c.Blue == b; };
    EXPECT_TRUE(is(gif.colours[0], 0, 0, 0));
    EXPECT_TRUE(is(gif.colours[1], 255, 255, 255));
    EXPECT_TRUE(is(gif.colours[255], 255, 255, 255));
}

TEST_P(Picture, HasTheListedProportionsAndEnoughPixelsForADoubleDensityScreen)
{
    const Expected& e = GetParam();
    const GifFile gif = readGif(embeddedBytes(e.id));
    const double listed = double(e.listedWidth) / e.listedHeight;
    // One per cent either way: 1280 by 1024 is 1.25, so 1.2375 to 1.2625 passes.
    EXPECT_NEAR(double(gif.width) / gif.height, listed, listed * 0.01);
    EXPECT_LE(gif.width, e.listedWidth);
    EXPECT_LE(gif.height, e.listedHeight);
    // Twice the largest rectangle, or as near as the listed size allows.
    const auto [width, height] = largestRectangle(e.id);
    // A control 150 pixels wide asks for 300, but a picture listed at 196 wide only has to reach
    // 196.
    EXPECT_GE(gif.width, std::min(2 * width, e.listedWidth));
    EXPECT_GE(gif.height, std::min(2 * height, e.listedHeight));
}

TEST_P(Picture, HasItsOpaquePixelsInItsItemsBoxesOnly)
{
    const Expected& e = GetParam();
    const GifFile gif = readGif(embeddedBytes(e.id));
    // A picture that could not be read has width 0; stopping here keeps the divisions below from
    // dividing by zero.
    ASSERT_GT(gif.width, 0);
    int inItems = 0;
    for (const Box& box : e.items) {
        const PixelBox found = opaqueBoxNear(gif, box);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(hundredths(double(found.left) / gif.width), box.left);
        // The found edge is the last opaque pixel itself, so one is added to reach its far side:
        // column 49 of 50 gives 1.00, not 0.98.
        EXPECT_EQ(hundredths(double(found.right + 1) / gif.width), box.right);
        EXPECT_EQ(hundredths(double(found.top) / gif.height), box.top);
        EXPECT_EQ(hundredths(double(found.bottom + 1) / gif.height), box.bottom);
        // Sums the opaque pixels over the items' boxes. The total matches the whole picture's
        // count only if no pixel lies outside them and no opaque pixel falls in two boxes.
        for (int y = found.top; y <= found.bottom; ++y)
            for (int x = found.left; x <= found.right; ++x)
                inItems += gif.opaque(x, y);
    }
    int opaque = 0;
    for (int y = 0; y < gif.height; ++y)
        for (int x = 0; x < gif.width; ++x)
            opaque += gif.opaque(x, y);
    EXPECT_EQ(opaque, inItems) << "opaque pixels outside the items' boxes";
    // Holds for the pictures boxed as kWhole too: their opaque pixels reach all four edges, yet at
    // least one pixel must be transparent.
    EXPECT_LT(opaque, gif.width * gif.height) << "no transparent ground at all";
}

class CutOut : public ::testing::TestWithParam<Expected> {};

// The canvas sizes must agree, but the item's position may not, so each opaque box is found first
// and pixels are compared by their offset from its corner.
TEST_P(CutOut, IsItsGroupItemPixelForPixel)
{
    const Expected& e = GetParam();
    const Expected& group = expectedFor(e.cutOut->group);
    const GifFile cut = readGif(embeddedBytes(e.id));
    const GifFile whole = readGif(embeddedBytes(group.id));
    ASSERT_EQ(cut.width, whole.width);
    ASSERT_EQ(cut.height, whole.height);
    const PixelBox from = opaqueBoxNear(whole, group.items.at(static_cast<std::size_t>(e.cutOut->item)));
    const PixelBox to = opaqueBoxNear(cut, e.items[0]);
    ASSERT_EQ(from.width(), to.width());
    ASSERT_EQ(from.height(), to.height());
    int different = 0;
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x) {
            const int a = whole.at(from.left + x, from.top + y);
            const int b = cut.at(to.left + x, to.top + y);
            // 255 is the transparent index that the format test demands of each picture.
            const bool aOpaque = a != 255, bOpaque = b != 255;
            const GifColorType& ca = whole.colours[static_cast<std::size_t>(a)];
            const GifColorType& cb = cut.colours[static_cast<std::size_t>(b)];
            // Compares colours, not indexes, because each file has its own palette and may number
            // the same colour differently. Two transparent pixels match whatever colour their
            // entries hold.
            different += aOpaque != bOpaque ||
                         (aOpaque && (ca.Red != cb.Red || ca.Green != cb.Green || ca.Blue != cb.Blue));
        }
    EXPECT_EQ(different, 0);
}

// GoogleTest allows no dot in a test name, so the file name is cut before its first one.
std::string stemOf(const ::testing::TestParamInfo<Expected>& info)
{
    std::string name(pictureFile(info.param.id));
    return name.substr(0, name.find('.'));
}

// The CutOut test dereferences cutOut without checking it, so entries lacking one must stay out of
// its parameters.
std::vector<Expected> cutOuts()
{
    std::vector<Expected> found;
    for (const Expected& e : kPictures)
        if (e.cutOut)
            found.push_back(e);
    return found;
}

INSTANTIATE_TEST_SUITE_P(Embedded, Picture, ::testing::ValuesIn(kPictures), stemOf);
INSTANTIATE_TEST_SUITE_P(Embedded, CutOut, ::testing::ValuesIn(cutOuts()), stemOf);

TEST(Pictures, PairsOfControlsShowOneFile)
{
    const std::set<std::pair<std::string_view, std::string_view>> pairs = {
        {"Image4", "Image16"}, {"Image5", "Image18"}, {"Image6", "Image24"}, {"Image7", "Image25"},
        {"Image10", "Image28"}, {"Image11", "Image29"}, {"Image12", "Image30"}};
    // Names are gathered in layout order, which decides their places in the pairs below.
    std::map<PictureId, std::vector<std::string_view>> shownBy;
    for (const window::ControlSpec& c : window::kLayout)
        if (c.kind == window::Kind::Picture) {
            ASSERT_TRUE(c.picture.has_value()) << c.name;
            shownBy[*c.picture].push_back(c.name);
        }
    // One key for each picture means that no embedded picture goes unshown.
    EXPECT_EQ(shownBy.size(), kPictureCount);
    std::set<std::pair<std::string_view, std::string_view>> shared;
    for (const auto& [id, controls] : shownBy) {
        ASSERT_LE(controls.size(), 2u);
        // The later control in the layout goes first in the pair: Image16 has to precede Image4
        // there to give the expected Image4, Image16. Swapping them in the layout would fail this
        // test.
        if (controls.size() == 2)
            shared.insert({controls[1], controls[0]});
    }
    EXPECT_EQ(shared, pairs);
    // A set drops repeats, so two ids naming the same file would leave it short of the picture
    // count.
    std::set<std::string_view> files;
    for (std::size_t i = 0; i < kPictureCount; ++i)
        files.insert(pictureFile(static_cast<PictureId>(i)));
    EXPECT_EQ(files.size(), kPictureCount);
}

}  // namespace
