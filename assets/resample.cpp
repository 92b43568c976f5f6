#include "resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace assets {

namespace {

// Weights are eight-bit fixed point and sum to exactly kOne for every output pixel, so a
// uniform area keeps its colour and an opaque one stays fully opaque.
constexpr int kShift = 8;
constexpr std::uint32_t kOne = 1u << kShift;

// A premultiplied colour spread over four 16-bit lanes (blue, red, green, alpha from the
// low end), so that one multiplication weighs all four channels. A sum of weights up to
// kOne times a channel up to 255 stays within a lane.
using Lanes = std::uint64_t;

Lanes lanesOf(QRgb c)
{
    return Lanes(c & 0x00ff00ffu) | (Lanes(c & 0xff00ff00u) << 24);
}

// Which source pixels make each output pixel along one axis, and how much each counts.
class Taps {
public:
    Taps(int from, int to)
    {
        const double step = double(from) / to;
        std::vector<double> weights;
        for (int i = 0; i < to; ++i) {
            weights.clear();
            int first = 0;
            if (to <= from) {
                // Shrinking: the source area the output pixel covers.
                const double begin = i * step, end = (i + 1) * step;
                first = static_cast<int>(begin);
                const int last = std::min(from, static_cast<int>(std::ceil(end))) - 1;
                for (int j = first; j <= last; ++j)
                    weights.push_back((std::min(end, j + 1.0) - std::max(begin, double(j))) / step);
            } else if (from == 1) {
                weights.push_back(1.0);
            } else {
                // Growing: the two source pixels whose centres lie nearest.
                const double centre = std::clamp((i + 0.5) * step - 0.5, 0.0, from - 1.0);
                first = std::min(static_cast<int>(centre), from - 2);
                weights.assign({1.0 - (centre - first), centre - first});
            }
            add(first, weights);
        }
    }

    int first(int i) const { return spans_[static_cast<std::size_t>(i)].first; }
    // The first output pixel whose taps reach source pixel `j` or beyond.
    int firstReaching(int j) const
    {
        const auto at = std::partition_point(spans_.begin(), spans_.end(),
                                             [j](const Span& s) { return s.first + s.count <= j; });
        return static_cast<int>(at - spans_.begin());
    }
    int count(int i) const { return spans_[static_cast<std::size_t>(i)].count; }
    std::uint32_t weight(int i, int k) const
    {
        return weights_[spans_[static_cast<std::size_t>(i)].offset + static_cast<std::size_t>(k)];
    }

private:
    struct Span {
        int first;
        int count;
        std::size_t offset;
    };

    void add(int first, const std::vector<double>& weights)
    {
        // The rounding remainder goes to the heaviest tap, so that the weights sum to kOne.
        const std::size_t offset = weights_.size();
        std::uint32_t sum = 0;
        std::size_t heaviest = 0;
        for (std::size_t k = 0; k < weights.size(); ++k) {
            weights_.push_back(static_cast<std::uint32_t>(std::lround(weights[k] * kOne)));
            sum += weights_.back();
            if (weights[k] > weights[heaviest])
                heaviest = k;
        }
        weights_[offset + heaviest] += kOne - sum;
        spans_.push_back({first, static_cast<int>(weights.size()), offset});
    }

    std::vector<Span> spans_;
    std::vector<std::uint32_t> weights_;
};

// The source columns a row of sums holds anything in, last one included; empty when
// `last` is below `first`.
struct Touched {
    int first = std::numeric_limits<int>::max();
    int last = -1;
    bool empty() const { return last < first; }
};

// Adds one weighted source row to the running sums; runs of the transparent index, which
// add nothing, are passed over eight at a time.
void addRow(std::vector<Lanes>& sums, Touched& touched, const uchar* line, std::uint32_t weight,
            const std::array<Lanes, 256>& lanes, int transparent)
{
    const int width = static_cast<int>(sums.size());
    const std::uint64_t clear = 0x0101010101010101ull * static_cast<std::uint64_t>(transparent < 0 ? 0 : transparent);
    int x = 0;
    while (x < width) {
        if (transparent >= 0 && x + 8 <= width) {
            std::uint64_t eight;
            std::memcpy(&eight, line + x, sizeof eight);
            if (eight == clear) {
                x += 8;
                continue;
            }
        }
        if (const Lanes c = lanes[line[x]]) {
            sums[static_cast<std::size_t>(x)] += weight * c;
            touched.first = std::min(touched.first, x);
            touched.last = std::max(touched.last, x);
        }
        ++x;
    }
}

}  // namespace

QImage resampled(const QImage& indexed, QSize size)
{
    if (indexed.format() != QImage::Format_Indexed8 || indexed.isNull() || size.isEmpty())
        return {};
    std::array<Lanes, 256> lanes{};
    int transparent = -1;
    const QList<QRgb> colours = indexed.colorTable();
    for (qsizetype i = 0; i < std::min<qsizetype>(colours.size(), 256); ++i) {
        lanes[static_cast<std::size_t>(i)] = lanesOf(qPremultiply(colours[i]));
        if (transparent < 0 && qAlpha(colours[i]) == 0)
            transparent = static_cast<int>(i);
    }

    const Taps across(indexed.width(), size.width());
    const Taps down(indexed.height(), size.height());
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    std::vector<Lanes> sums(static_cast<std::size_t>(indexed.width()));
    for (int y = 0; y < size.height(); ++y) {
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        std::memset(to, 0, static_cast<std::size_t>(size.width()) * sizeof(QRgb));
        // Down first, into one row of sums as wide as the source; then across.
        Touched touched;
        for (int k = 0; k < down.count(y); ++k)
            addRow(sums, touched, indexed.constScanLine(down.first(y) + k), down.weight(y, k), lanes, transparent);
        if (touched.empty())
            continue;
        const int left = across.firstReaching(touched.first);
        for (int x = left; x < size.width() && across.first(x) <= touched.last; ++x) {
            // Two channels a word, with room for the second weighing.
            std::uint64_t blueGreen = 0, redAlpha = 0;
            for (int k = 0; k < across.count(x); ++k) {
                const Lanes s = sums[static_cast<std::size_t>(across.first(x) + k)];
                const std::uint64_t w = across.weight(x, k);
                blueGreen += w * (s & 0x0000ffff0000ffffull);
                redAlpha += w * ((s >> 16) & 0x0000ffff0000ffffull);
            }
            constexpr std::uint64_t half = 1ull << (2 * kShift - 1);
            const auto channel = [](std::uint64_t word, int at) {
                return static_cast<int>((((word >> at) & 0xffffffffull) + half) >> (2 * kShift));
            };
            to[x] = qRgba(channel(redAlpha, 0), channel(blueGreen, 32), channel(blueGreen, 0), channel(redAlpha, 32));
        }
        std::fill(sums.begin() + touched.first, sums.begin() + touched.last + 1, Lanes{});
    }
    return out;
}

}  // namespace assets
