// Which control takes a click at each point, and what runs: first as the pure hit test
// over every state of the window, then through real mouse events on the shown window.

#include "click_wiring.h"
#include "form_adapter.h"
#include "hit_test.h"
#include "window_driver.h"

#include <QPushButton>
#include <QSignalSpy>

namespace {

using namespace window;
using namespace window::testing;

// `takes` names the hot spot whose product is bought, "Pay", "New", or "" for nothing.
struct Target {
    const char* name;
    // Coordinates are in twips. Neighbouring points in the table lie 15 apart, which is one pixel
    // at 96 dots per inch.
    int x;
    int y;
    std::string_view takes;
};

// The pairs pin down which control wins where two overlap. At y 1000, x 7920 still belongs to
// Label5 and x 7935 already to Label6. A row that takes "" may lie on a control that runs nothing
// or on the bare window; the expected effect is the same.
const Target kTargets[] = {
    // Where two hot spots or a hot spot and a price caption meet, and the pixel beside.
    {"label5_over_label6", 7920, 1000, "Label5"},
    {"label6_right_of_label5", 7935, 1000, "Label6"},
    {"label7_over_label6", 9120, 1000, "Label7"},
    {"label6_left_of_label7", 9105, 1000, "Label6"},
    {"caption2_over_label6", 8500, 1920, ""},
    {"label6_above_caption2", 8500, 1905, "Label6"},
    {"caption1_over_label4", 4900, 1920, ""},
    {"label4_above_caption1", 4900, 1905, "Label4"},
    {"label13_over_label12", 9000, 3000, "Label13"},
    {"label12_left_of_label13", 8985, 3000, "Label12"},
    {"label18_over_label17", 7080, 5000, "Label18"},
    {"label17_left_of_label18", 7065, 5000, "Label17"},
    {"label19_over_label18", 8280, 5000, "Label19"},
    {"label18_left_of_label19", 8265, 5000, "Label18"},
    {"label20_over_label19", 9360, 5000, "Label20"},
    {"label19_left_of_label20", 9345, 5000, "Label19"},
    // The edges of goods and pictures.
    {"gap_between_the_bells", 1600, 3000, ""},
    {"gold_bell_right_edge", 1560, 3000, "Label8"},
    {"white_bell_left_edge", 1680, 3000, "Label9"},
    {"bell_hangers_band", 1000, 2300, ""},
    {"below_the_hangers", 1000, 2400, "Label8"},
    {"empty_upper_cottages", 6000, 4000, ""},
    {"empty_upper_cottages_right", 8200, 4000, ""},
    {"label12_reaching_down", 7950, 3700, "Label12"},
    {"label11_reaching_down", 6000, 3700, "Label11"},
    {"label11_over_caption5", 6000, 3850, "Label11"},
    {"caption5_below_label11", 6000, 3870, ""},
    {"label18_inside_image14", 8200, 5000, "Label18"},
    {"ground_left_of_image5", 3150, 1000, "Label4"},
    // The other bound controls.
    {"pay_button", 5000, 7000, "Pay"},
    {"pay_button_corner", 3960, 6840, "Pay"},
    {"new_purchase_text", 5000, 8000, "New"},
    {"new_purchase_without_text", 3975, 8400, "New"},
    // Controls that take clicks and run nothing.
    {"price_caption", 1500, 2000, ""},
    {"amount_due_line", 900, 7400, ""},
    {"paid_amount_line", 3000, 8300, ""},
    {"wallet", 300, 7000, ""},
    {"basket", 10000, 8800, ""},
    {"basket_thumbnail_place", 8600, 7000, ""},
    {"shelves", 6000, 2200, ""},
    {"bare_window_corner", 10600, 8900, ""},
    {"bare_window_top_left", 15, 15, ""},
};

// Turns the word from the table into the binding the window should have. The row is a pointer into
// kProducts, so two bindings for the same product can be compared by address.
Binding expectedBinding(std::string_view takes)
{
    if (takes.empty())
        return {};
    if (takes == "Pay")
        return {Binding::Operation::Pay};
    if (takes == "New")
        return {Binding::Operation::NewPurchase};
    for (const sales::ProductRow& row : sales::kProducts)
        if (row.hotSpot == takes)
            return {Binding::Operation::Product, &row};
    // A misspelt name in the table fails here, instead of passing as a point where nothing runs.
    ADD_FAILURE() << "no hot spot " << takes;
    return {};
}

// A point with no control and a control with no operation both give an empty binding, so callers
// need not tell them apart.
Binding bindingAt(const Target& t, const Visibility& shown)
{
    const auto control = controlAt({t.x, t.y}, shown);
    return control ? bindingOf(*control) : Binding{};
}

Visibility startVisibility()
{
    // Returned by value, because the adapter is a temporary that is gone when the function
    // returns.
    return FormAdapter().shown();
}

// Thumbnails and amount lines come and go, but which operation a point runs must not depend on
// them. The hit test works on plain visibility sets, so the states are made by setting bits,
// without a window or any clicks.
TEST(HitTest, RunsTheSameOperationAtEachPointInEveryState)
{
    const Visibility start = startVisibility();
    Visibility fullBasket = start;
    for (const sales::ProductRow& row : sales::kProducts)
        fullBasket[indexOf(row.thumbnail)] = true;
    // Starts from the full basket, so this state has all thumbnails shown and the due line hidden
    // together.
    Visibility paid = fullBasket;
    paid[indexOf("Label2")] = false;
    Visibility afterNewPurchase = start;
    afterNewPurchase[indexOf("Label21")] = false;

    for (const Target& t : kTargets) {
        SCOPED_TRACE(t.name);
        const Binding expected = expectedBinding(t.takes);
        for (const Visibility& state : {start, fullBasket, paid, afterNewPurchase}) {
            const Binding actual = bindingAt(t, state);
            EXPECT_EQ(actual.operation, expected.operation);
            // The operation is the same for all products; the row tells which one would be bought.
            EXPECT_EQ(actual.row, expected.row);
        }
    }
}

TEST(HitTest, HiddenControlsTakeNoClick)
{
    Visibility shown = startVisibility();
    const std::size_t thumbnail = indexOf("Image16");
    const TwipPoint inside{8600, 7000};
    // With the thumbnail hidden, the point falls through to the picture beneath it. Once shown,
    // the thumbnail takes the same point itself.
    EXPECT_EQ(controlAt(inside, shown), indexOf("Image2"));
    shown[thumbnail] = true;
    EXPECT_EQ(controlAt(inside, shown), thumbnail);
    // Far outside the layout there is no control at all, which is a different answer from a
    // control that runs nothing.
    EXPECT_EQ(controlAt({20000, 20000}, shown), std::nullopt);
}

// Holds copies, so the state from before a click is still there to compare after it.
struct Observed {
    double total;
    std::vector<QString> captions;
    Visibility shown;
};

Observed observe(const Shown& w)
{
    Observed o{w.form->basketTotal(), {}, w.form->form().shown()};
    // Captions are gathered in layout order, so indexOf finds a control's place in this vector as
    // it does in the visibility set.
    for (std::size_t i = 0; i < kLayout.size(); ++i)
        o.captions.push_back(w.form->form().caption(i));
    return o;
}

// Tells from what changed which operation a click ran.
void expectRan(std::string_view takes, const Observed& before, const Observed& after, int pays)
{
    const Binding expected = expectedBinding(takes);
    // The click count is checked for every target, so a press of the pay button is noticed even
    // where another operation was expected.
    EXPECT_EQ(pays, expected.operation == Binding::Operation::Pay ? 1 : 0);
    switch (expected.operation) {
    case Binding::Operation::None:
        // Nothing may differ, including captions of hidden controls.
        EXPECT_EQ(after.total, before.total);
        EXPECT_EQ(after.captions, before.captions);
        EXPECT_EQ(after.shown, before.shown);
        break;
    case Binding::Operation::Pay:
        EXPECT_FALSE(after.shown[indexOf("Label2")]);
        EXPECT_TRUE(after.shown[indexOf("Label21")]);
        EXPECT_TRUE(after.captions[indexOf("Label21")].startsWith(QStringLiteral("Платихте: ")));
        // Paying shows the amount but does not empty the basket; only a new purchase resets the
        // total.
        EXPECT_EQ(after.total, before.total);
        break;
    case Binding::Operation::NewPurchase:
        EXPECT_EQ(after.total, 0.0);
        EXPECT_FALSE(after.shown[indexOf("Label21")]);
        EXPECT_EQ(after.captions[indexOf("Label2")], QStringLiteral("Дължите: 0лв."));
        break;
    case Binding::Operation::Product: {
        EXPECT_EQ(after.total, before.total + expected.row->price);
        // The XOR leaves a bit for each control whose visibility changed. The bought product's own
        // bit is cleared, and no other may remain. If its thumbnail was already shown, the bit is
        // 0 from the start and clearing it does no harm.
        Visibility changed = after.shown ^ before.shown;
        EXPECT_TRUE(after.shown[indexOf(expected.row->thumbnail)]);
        changed[indexOf(expected.row->thumbnail)] = false;
        EXPECT_TRUE(changed.none());
        break;
    }
    }
}

// The parameter says whether a payment is made before the click under test.
class MouseClick : public ::testing::TestWithParam<bool> {};

TEST_P(MouseClick, RunsTheOperationOfTheControlUnderThePointer)
{
    const bool afterPay = GetParam();
    for (const Target& t : kTargets) {
        SCOPED_TRACE(t.name);
        // A new window for each target keeps one click's purchase out of the next one's totals.
        Shown w;
        if (afterPay)
            w.clickPay();
        // Set up after the preparing payment, so that click is not counted as one of the target's.
        QSignalSpy pays(w.form->payButton(), &QPushButton::clicked);
        const Observed before = observe(w);
        // A click on the button's rectangle reaches the button's own window.
        if (t.takes == "Pay")
            QTest::mouseClick(w.form->payButton(), Qt::LeftButton, {},
                              pixelAt(t.x, t.y) - w.form->payButton()->pos());
        else
            w.clickTwips(t.x, t.y);
        // The second observation and the count are both taken after the click, as Qt Test delivers
        // the mouse events before the call returns.
        expectRan(t.takes, before, observe(w), static_cast<int>(pays.count()));
    }
}

// The names replace the default numbering of the two cases in test reports.
INSTANTIATE_TEST_SUITE_P(States, MouseClick, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "after_pay" : "at_start"; });

TEST(MouseClick, PressAndReleaseOnDifferentControlsIsNoClick)
{
    Shown w;
    // The left button goes down at one point and up at another, so the two halves belong to
    // different controls. The right button then makes a complete click in one place, which must
    // not buy anything either.
    QTest::mousePress(w.form.get(), Qt::LeftButton, {}, pixelAt(1000, 1000));
    QTest::mouseRelease(w.form.get(), Qt::LeftButton, {}, pixelAt(4000, 1000));
    QTest::mousePress(w.form.get(), Qt::RightButton, {}, pixelAt(1000, 1000));
    QTest::mouseRelease(w.form.get(), Qt::RightButton, {}, pixelAt(1000, 1000));
    EXPECT_EQ(w.form->basketTotal(), 0.0);
    // Checked beside the total, so a thumbnail shown without a sale would also be caught.
    EXPECT_TRUE(w.shownThumbnails().empty());
}

TEST(MouseClick, TwoClicksBuyTwoPieces)
{
    Shown w;
    w.clickHotSpot("Label3");
    w.clickHotSpot("Label3");
    // Two pieces at 15 make 30, while the basket shows one thumbnail per product, however many
    // were bought.
    EXPECT_EQ(w.form->basketTotal(), 30.0);
    EXPECT_EQ(w.shownThumbnails(), std::set<std::string>{"Image16"});
}

}  // namespace
