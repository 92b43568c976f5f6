// A long random purchase, checked after every step against a model of the three states
// of the amount lines that counts in quarters of a lev, apart from the double arithmetic
// and the number formatting under test.

#include "fake_form.h"
#include "sales_counter.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <random>

namespace {

using namespace sales;
using namespace sales::testing;

enum class LineState { Start, Due, Paid };

// Text is built on request from the counts, except for the paid caption, which is stored because
// it must keep the amount of the last payment while the total moves on.
struct Model {
    LineState state = LineState::Start;
    std::int64_t quarters = 0;
    // One bit per product, by its row in kProducts.
    std::bitset<18> shown;
    bool dueWritten = false;
    bool paidOrNew = false;
    std::int64_t dueQuarters = 0;
    std::string paidCaption;

    // For 66 quarters, 66 / 4 is 16 and 66 % 4 is 2, which gives "16,5лв."; a remainder of 0 adds
    // no separator. Needs q to be zero or more, since a negative remainder would index before the
    // array.
    static std::string text(std::int64_t q)
    {
        static const char* const kFractions[] = {"", ",25", ",5", ",75"};
        return std::to_string(q / 4) + kFractions[q % 4] + "лв.";
    }
    void product(std::size_t row)
    {
        // The cast drops any fraction, so prices must be whole quarters: 2.5 becomes 10.
        quarters += static_cast<std::int64_t>(kProducts[row].price * 4);
        shown.set(row);
        dueWritten = true;
        dueQuarters = quarters;
        // A click after payment leaves the state at Paid, so the due line is rewritten but stays
        // hidden.
        if (state == LineState::Start)
            state = LineState::Due;
    }
    void pay()
    {
        state = LineState::Paid;
        paidOrNew = true;
        paidCaption = "Платихте: " + text(quarters);
    }
    // Leaves paidCaption alone: the paid line is hidden with its old text still in it.
    void newPurchase()
    {
        state = LineState::Due;
        paidOrNew = true;
        quarters = 0;
        shown.reset();
        dueWritten = true;
        dueQuarters = 0;
    }

    bool dueVisible() const { return state != LineState::Paid; }
    std::string dueCaption() const { return dueWritten ? "Дължите: " + text(dueQuarters) : "Дължите : 0,00лв."; }
    // The paid line is visible from the start and stays so through product clicks; from the first
    // payment or new purchase on it follows the state.
    bool paidVisible() const { return state == LineState::Paid || !paidOrNew; }
};

unsigned seed()
{
    const char* given = std::getenv("TARVELIN_WALK_SEED");
    // A fixed default makes ordinary runs repeat the same walk. Text that is not a number gives
    // seed 0.
    return given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 20261221u;
}

TEST(RandomPurchase, MatchesTheModelOfTheAmountLinesAfterEveryStep)
{
    const unsigned s = seed();
    SCOPED_TRACE("seed " + std::to_string(s) + " (set TARVELIN_WALK_SEED to repeat)");
    std::mt19937 random(s);
    // Of the 40 values, 0 to 35 choose a product, two for each of 18 rows, 36 to 38 pay and 39
    // starts a new purchase. Baskets thus grow for about 40 steps on average before they are
    // emptied.
    std::uniform_int_distribution<int> pick(0, 39);

    FakeForm form;
    SalesCounter counter(form);
    Model model;
    for (int step = 0; step < 20000; ++step) {
        const int choice = pick(random);
        if (choice < 36) {
            const auto row = static_cast<std::size_t>(choice / 2);
            counter.OnProductClick(kProducts[row]);
            model.product(row);
        } else if (choice < 39) {
            counter.OnPayClick();
            model.pay();
        } else {
            counter.OnNewPurchaseClick();
            model.newPurchase();
        }

        // Dividing by 4 is exact in a double, so no tolerance is needed. The assertions end the
        // walk at the first mismatch, whose step is the one worth knowing.
        ASSERT_EQ(counter.basketTotal(), static_cast<double>(model.quarters) / 4) << "step " << step;
        ASSERT_EQ(form.control("Label2").visible, model.dueVisible()) << "step " << step;
        ASSERT_EQ(form.control("Label2").caption, model.dueCaption()) << "step " << step;
        ASSERT_EQ(form.control("Label21").visible, model.paidVisible()) << "step " << step;
        ASSERT_EQ(form.control("Label21").caption, model.paidCaption) << "step " << step;
        for (std::size_t row = 0; row < kProducts.size(); ++row)
            ASSERT_EQ(form.control(std::string(kProducts[row].thumbnail)).visible, model.shown[row])
                << "step " << step << ", " << kProducts[row].thumbnail;
    }
}

}  // namespace
