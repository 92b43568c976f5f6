/*
 * Plays purchases written as words through a SalesCounter on a FakeForm and checks what they leave
 * behind. The first half is a table of scenarios, each run on a fresh form and compared by total,
 * amount lines and shown thumbnails. The second half makes an operation fail at each of its
 * changes in turn. It builds the expected window from a complete run of the same operation, so its
 * lists must give the changes in the order in which the counter makes them.
 */
#include "fake_form.h"
#include "script.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace sales;
using namespace sales::testing;

// Has a space before the colon and two decimals, unlike the texts written later, so a scenario can
// tell an untouched line from one rewritten with zero.
constexpr const char* kStartCaption = "Дължите : 0,00лв.";

// The caption is compared even when the line is hidden, because operations also write to hidden
// lines.
struct Line {
    bool visible;
    std::string caption;
};

// `due` is checked against Label2 and `paid` against Label21. The separator comes last with a
// default, so a scenario names it only when it departs from the comma.
struct Scenario {
    const char* name;
    std::vector<std::string_view> actions;
    double total;
    Line due;
    Line paid;
    std::set<std::string> thumbnails;
    const char* separator = ",";
};

// GoogleTest finds this by argument type and prints the scenario's name in place of its raw bytes.
void PrintTo(const Scenario& s, std::ostream* os)
{
    *os << s.name;
}

// Goes through the product table, so the amount labels never enter the set.
std::set<std::string> shownThumbnails(const FakeForm& form)
{
    std::set<std::string> shown;
    for (const ProductRow& row : kProducts)
        if (form.control(std::string(row.thumbnail)).visible)
            shown.insert(std::string(row.thumbnail));
    return shown;
}

class Purchase : public ::testing::TestWithParam<Scenario> {};

TEST_P(Purchase, LeavesTheAmountLinesAndTheBasketAsExpected)
{
    const Scenario& s = GetParam();
    FakeForm form(s.separator);
    SalesCounter counter(form);
    run(counter, s.actions);

    // Compared exactly: the expected totals are whole multiples of 0.5, which a double holds
    // without rounding.
    EXPECT_EQ(counter.basketTotal(), s.total);
    EXPECT_EQ(form.control("Label2").visible, s.due.visible);
    EXPECT_EQ(form.control("Label2").caption, s.due.caption);
    EXPECT_EQ(form.control("Label21").visible, s.paid.visible);
    EXPECT_EQ(form.control("Label21").caption, s.paid.caption);
    EXPECT_EQ(shownThumbnails(form), s.thumbnails);
}

const std::vector<std::string_view> kAllProducts = [] {
    std::vector<std::string_view> all;
    for (const ProductRow& row : kProducts)
        all.push_back(row.hotSpot);
    return all;
}();

const std::set<std::string> kAllThumbnails = [] {
    std::set<std::string> all;
    for (const ProductRow& row : kProducts)
        all.insert(std::string(row.thumbnail));
    return all;
}();

// Repeats one word: times(10, "Label11") makes ten clicks at 0.5 each, for a total of 5.
std::vector<std::string_view> times(int n, std::string_view action)
{
    return std::vector<std::string_view>(static_cast<std::size_t>(n), action);
}

// Takes `a` by value and extends that copy, so kAllProducts stays as it is for the scenario that
// uses it alone.
std::vector<std::string_view> concat(std::vector<std::string_view> a, const std::vector<std::string_view>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In click_after_pay_rewrites_the_hidden_line, Label4 costs 1.5 and Pay writes that to the paid
// line. Label3 then adds 15, so the total and the hidden due line go to 16.5 while the paid line
// still says 1,5. Paying at the start writes "0лв." to the paid line and hides the due line
// without touching its stored text.
INSTANTIATE_TEST_SUITE_P(Operations, Purchase, ::testing::Values(
    Scenario{"start", {}, 0.0, {true, kStartCaption}, {true, ""}, {}},
    Scenario{"first_click_replaces_the_stored_text", {"Label11"}, 0.5,
             {true, "Дължите: 0,5лв."}, {true, ""}, {"Image25"}},
    Scenario{"same_product_twice_one_thumbnail", {"Label3", "Label3"}, 30.0,
             {true, "Дължите: 30лв."}, {true, ""}, {"Image16"}},
    Scenario{"one_picture_two_products_two_thumbnails", {"Label12", "Label13"}, 4.0,
             {true, "Дължите: 4лв."}, {true, ""}, {"Image26", "Image27"}},
    Scenario{"exact_sum_of_quarters", {"Label14", "Label15"}, 7.0,
             {true, "Дължите: 7лв."}, {true, ""}, {"Image28", "Image29"}},
    Scenario{"ten_halves", times(10, "Label11"), 5.0, {true, "Дължите: 5лв."}, {true, ""}, {"Image25"}},
    Scenario{"pay_with_nothing_bought", {"Pay"}, 0.0, {false, kStartCaption}, {true, "Платихте: 0лв."}, {}},
    Scenario{"pay_twice", {"Pay", "Pay"}, 0.0, {false, kStartCaption}, {true, "Платихте: 0лв."}, {}},
    Scenario{"click_after_pay_rewrites_the_hidden_line", {"Label4", "Pay", "Label3"}, 16.5,
             {false, "Дължите: 16,5лв."}, {true, "Платихте: 1,5лв."}, {"Image16", "Image18"}},
    Scenario{"second_pay_shows_the_raised_amount", {"Label4", "Pay", "Label3", "Pay"}, 16.5,
             {false, "Дължите: 16,5лв."}, {true, "Платихте: 16,5лв."}, {"Image16", "Image18"}},
    Scenario{"new_purchase_then_pay", {"New", "Label5", "Pay"}, 2.5,
             {false, "Дължите: 2,5лв."}, {true, "Платихте: 2,5лв."}, {"Image19"}},
    Scenario{"new_purchase_then_pay_us_settings", {"New", "Label5", "Pay"}, 2.5,
             {false, "Дължите: 2.5лв."}, {true, "Платихте: 2.5лв."}, {"Image19"}, "."},
    Scenario{"new_purchase_then_pay_nothing", {"New", "Pay"}, 0.0,
             {false, "Дължите: 0лв."}, {true, "Платихте: 0лв."}, {}},
    Scenario{"new_purchase_at_start", {"New"}, 0.0, {true, "Дължите: 0лв."}, {false, ""}, {}},
    Scenario{"new_purchase_twice", {"New", "New"}, 0.0, {true, "Дължите: 0лв."}, {false, ""}, {}},
    Scenario{"new_purchase_after_pay_keeps_the_paid_text_hidden", {"Label3", "Pay", "New"}, 0.0,
             {true, "Дължите: 0лв."}, {false, "Платихте: 15лв."}, {}},
    Scenario{"new_purchase_after_pay_and_more_clicks", {"Label3", "Pay", "Label16", "Label16", "New"}, 0.0,
             {true, "Дължите: 0лв."}, {false, "Платихте: 15лв."}, {}},
    Scenario{"new_purchase_mid_purchase", {"Label3", "Label9", "New"}, 0.0,
             {true, "Дължите: 0лв."}, {false, ""}, {}},
    Scenario{"next_click_starts_from_zero", {"Label3", "Pay", "New", "Label11"}, 0.5,
             {true, "Дължите: 0,5лв."}, {false, "Платихте: 15лв."}, {"Image25"}},
    Scenario{"every_product_fills_the_basket", kAllProducts, 51.5,
             {true, "Дължите: 51,5лв."}, {true, ""}, kAllThumbnails},
    Scenario{"new_purchase_empties_a_full_basket", concat(kAllProducts, {"Label3", "New"}), 0.0,
             {true, "Дължите: 0лв."}, {false, ""}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A change that fails stops its operation at once: the changes before it stand and
// none after it is made.
struct Change {
    // These three are also what the RunTimeError must name when this change is the one that fails.
    std::string control;
    Property property;
    ControlKind kind;
};

struct FailingOperation {
    const char* name;
    std::string_view action;
    std::vector<Change> changes;  // in the order the operation makes them
    // Holds whichever change fails, so the total must be settled before the first control is
    // touched. The goods in kBefore come to 18.5, and the product click adds 15 to make 33.5 even
    // if its first change fails.
    double totalAfter;
};

// Two visibility changes come first, then one for each product row, and the due caption last. A
// thumbnail that is already hidden is still set, so the list does not depend on what was bought.
std::vector<Change> newPurchaseChanges()
{
    std::vector<Change> changes{{"Label21", Property::Visible, ControlKind::Label},
                                {"Label2", Property::Visible, ControlKind::Label}};
    for (const ProductRow& row : kProducts)
        changes.push_back({std::string(row.thumbnail), Property::Visible, ControlKind::Picture});
    changes.push_back({"Label2", Property::Caption, ControlKind::Label});
    return changes;
}

const std::vector<FailingOperation> kFailingOperations{
    {"product_click", "Label3",
     {{"Label2", Property::Caption, ControlKind::Label}, {"Image16", Property::Visible, ControlKind::Picture}}, 33.5},
    {"pay", "Pay",
     {{"Label2", Property::Visible, ControlKind::Label},
      {"Label21", Property::Caption, ControlKind::Label},
      {"Label21", Property::Visible, ControlKind::Label}}, 18.5},
    {"new_purchase", "New", newPurchaseChanges(), 0.0},
};

// Before the failing operation: some goods bought and paid for, then one more, so that
// each change of each operation would be seen.
const std::vector<std::string_view> kBefore{"Label3", "Label20", "Pay", "Label4"};

// For an operation with k changes this makes k runs, each on a new form brought to the same
// starting point, and lets change n fail in run n.
TEST(FailedChange, StopsTheOperationWithWhatWasDoneBeforeIt)
{
    for (const FailingOperation& op : kFailingOperations) {
        // The complete run tells what each change does.
        FakeForm whole;
        // Nothing fails in this run; its snapshots before and after the action supply the values
        // used below.
        SalesCounter reference(whole);
        run(reference, kBefore);
        const auto before = whole.snapshot();
        run(reference, op.action);
        const auto after = whole.snapshot();

        for (std::size_t n = 1; n <= op.changes.size(); ++n) {
            SCOPED_TRACE(std::string(op.name) + ", failing change " + std::to_string(n));
            FakeForm form;
            SalesCounter counter(form);
            run(counter, kBefore);
            // Has to follow the run of kBefore: failChange counts from the changes made so far,
            // and set earlier it would hit one of the preparing operations.
            form.failChange(static_cast<int>(n));
            try {
                run(counter, op.action);
                // Reports without throwing, so the comparisons below still run and show what state
                // the operation reached.
                ADD_FAILURE() << "the operation went on after a failed change";
            } catch (const RunTimeError& error) {
                // n counts from 1 as in failChange, the vector from 0.
                const Change& failed = op.changes[n - 1];
                EXPECT_EQ(error.status, kFailure);
                EXPECT_EQ(error.control, failed.control);
                EXPECT_EQ(error.property, failed.property);
                EXPECT_EQ(error.kind, failed.kind);
            }
            auto expected = before;
            // Applies the n - 1 changes that came before the failure. For the third change of
            // "pay", the due line's visibility and the paid line's caption are taken over, while
            // the paid line's visibility stays as before.
            for (std::size_t done = 0; done + 1 < n; ++done) {
                const Change& change = op.changes[done];
                auto& state = expected.at(change.control);
                // Just the changed property is copied, as the other may belong to a later change.
                // Taking it from the final state works because no operation here sets the same
                // property of a control twice.
                if (change.property == Property::Caption)
                    state.caption = after.at(change.control).caption;
                else
                    state.visible = after.at(change.control).visible;
            }
            // Compares every control on the form, so a change made after the failure, or to a
            // control outside the list, shows up as well.
            EXPECT_EQ(form.snapshot(), expected);
            EXPECT_EQ(counter.basketTotal(), op.totalAfter);
        }
    }
}

}  // namespace
