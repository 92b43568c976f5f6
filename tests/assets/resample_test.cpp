// Resizing a picture from its palette indexes: exact where the answer is plain, and within
// a few levels of the toolkit's own smooth scaling for every picture the window shows.

#include "geometry.h"
#include "layout.h"
#include "picture_store.h"
#include "resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using assets::resampled;

// One row of indexes over a palette of transparent, opaque red and opaque blue.
QImage row(std::initializer_list<uchar> indexes)
{
    QImage image(static_cast<int>(indexes.size()), 1, QImage::Format_Indexed8);
    image.setColorTable({qRgba(0, 0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)});
    int x = 0;
    for (uchar i : indexes)
        image.scanLine(0)[x++] = i;
    return image;
}

// One case. Only row 0 of the result is compared, and expected is indexed without a bounds check,
// so it needs one entry for each column of size.
struct Plain {
    const char* name;
    QImage source;
    QSize size;
    std::vector<QRgb> expected;  // premultiplied, left to right
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the bytes
// of the struct.
void PrintTo(const Plain& p, std::ostream* os)
{
    *os << p.name;
}

class PlainResize : public ::testing::TestWithParam<Plain> {};

TEST_P(PlainResize, GivesTheAverageOfTheCoveredArea)
{
    const Plain& p = GetParam();
    const QImage out = resampled(p.source, p.size);
    ASSERT_EQ(out.size(), p.size);
    // For this format pixel() hands back the stored premultiplied value, which is what expected
    // holds; another format would make the comparison below meaningless.
    ASSERT_EQ(out.format(), QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < p.size.width(); ++x)
        EXPECT_EQ(out.pixel(x, 0), p.expected[static_cast<std::size_t>(x)]) << "x " << x;
}

// In the split case each output covers 1.5 source pixels, one coloured and half a transparent one,
// so colour and alpha are both 255 / 1.5 = 170. In the growing case the second output's centre
// lies at 0.75 source pixels, a quarter of the way from the red centre at 0.5 to the blue one at
// 1.5: 255 * 3/4 gives 191 red and 255 / 4 gives 64 blue.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlainResize,
    ::testing::Values(
        Plain{"uniform_red_stays_red_and_opaque", row({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), {3, 1},
              {qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0)}},
        Plain{"ground_stays_fully_transparent", row({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), {5, 1}, {0, 0, 0, 0, 0}},
        Plain{"halves_keep_their_colours", row({1, 1, 2, 2}), {2, 1}, {qRgb(255, 0, 0), qRgb(0, 0, 255)}},
        Plain{"an_edge_over_ground_is_half_covered_not_darkened", row({0, 1}), {1, 1}, {qRgba(128, 0, 0, 128)}},
        Plain{"a_pixel_split_between_two_outputs", row({1, 0, 2}), {2, 1}, {qRgba(170, 0, 0, 170), qRgba(0, 0, 170, 170)}},
        Plain{"growing_keeps_the_ends_and_blends_between", row({1, 2}), {4, 1},
              {qRgb(255, 0, 0), qRgb(191, 0, 64), qRgb(64, 0, 191), qRgb(0, 0, 255)}}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest difference of any channel between two premultiplied images of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    // Both images are read over the bounds of a, so the caller has to make sure first that b has
    // the same size.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

TEST(WindowPictures, ResizeAsTheToolkitsSmoothScalingDoesAtOneAndTwoDevicePixelsAPixel)
{
    for (const window::ControlSpec& spec : window::kLayout) {
        if (!spec.picture)
            continue;
        const QImage& source = assets::picture(*spec.picture);
        ASSERT_FALSE(source.isNull()) << spec.name;
        // Premultiplied before scaling, so transparent pixels add no colour to the averages and
        // the channels compare directly with those of resampled().
        const QImage reference = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int ratio : {1, 2}) {
            const QSize size = window::pixelRect(spec.rect).size() * ratio;
            const QImage ours = resampled(source, size);
            ASSERT_EQ(ours.size(), size) << spec.name;
            // The tolerance is 4 of 255 levels for the worst single channel, not an average over
            // the picture.
            EXPECT_LE(largestDifference(ours, reference.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
                      4)
                << spec.name << " at " << ratio << " device pixels a pixel";
        }
    }
}

}  // namespace
