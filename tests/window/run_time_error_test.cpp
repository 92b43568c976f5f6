// A change that fails raises a run-time error: the window hands it to its reporter and
// takes no more input. The reporter the program uses shows it in a box and ends the loop.

#include "form_adapter.h"
#include "window_driver.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

namespace {

using namespace window;
using namespace window::testing;

// Passes everything through to the window's services but fails one change.
class FailingServices final : public sales::FormServices {
public:
    // Keeps a reference to the adapter, which must outlive the calls made through this object.
    // Changes are numbered from 1.
    FailingServices(FormAdapter& form, int failingChange) : form_(form), failAt_(failingChange) {}
    sales::Control lookUp(std::string_view name) override { return form_.lookUp(name); }
    sales::Status setCaption(sales::Control c, std::string_view text) override
    {
        // Captions and visibility share one counter, so failAt_ names a position in the whole
        // sequence of changes. The failing call never reaches the adapter, and since the counter
        // only grows, just one change fails.
        return ++changes_ == failAt_ ? -5 : form_.setCaption(c, text);
    }
    sales::Status setVisible(sales::Control c, bool visible) override
    {
        return ++changes_ == failAt_ ? -5 : form_.setVisible(c, visible);
    }
    [[noreturn]] void failedChange(sales::Status s, sales::Control c, sales::ControlKind k, sales::Property p) override
    {
        form_.failedChange(s, c, k, p);
    }
    std::string numberToText(double value) override { return form_.numberToText(value); }
    [[noreturn]] void floatingPointError() override { form_.floatingPointError(); }

private:
    FormAdapter& form_;
    int failAt_;
    int changes_ = 0;
};

// One operation and the position of the change that fails in it. The control is the one that
// change touches, and its name must turn up in the error text.
struct Failure {
    const char* name;
    std::string_view click;  // a hot spot, or "Pay"
    int failingChange;
    const char* control;
};

void PrintTo(const Failure& f, std::ostream* os)
{
    *os << f.name;
}

class FailedChange : public ::testing::TestWithParam<Failure> {};

// Checks two things: the failure reaches the reporter once with its number, control and status,
// and later clicks neither change the total nor raise a second report.
TEST_P(FailedChange, IsReportedOnceAndStopsTheWindow)
{
    const Failure& f = GetParam();
    // Declared before the window so that it is destroyed after it, because the filter hands the
    // window a reference to this object.
    std::unique_ptr<FailingServices> services;
    std::vector<RunTimeError> reported;
    Shown w([&](const RunTimeError& e) { reported.push_back(e); },
            [&](FormAdapter& form) -> sales::FormServices& {
                services = std::make_unique<FailingServices>(form, f.failingChange);
                return *services;
            });
    // Pay is a marker and not a control name, so it must not reach the layout search in
    // clickHotSpot.
    if (f.click == "Pay")
        w.clickPay();
    else
        w.clickHotSpot(f.click);
    // Must stop the test on a mismatch, since the lines below read the first element.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].number, kFailedChangeError);
    EXPECT_TRUE(reported[0].text.contains(QLatin1String(f.control))) << reported[0].what();
    EXPECT_TRUE(reported[0].text.contains(QStringLiteral("-5"))) << reported[0].what();

    // The total is read after the failure, because the operation may already have altered it; only
    // the three further clicks must leave it alone.
    const double total = w.form->basketTotal();
    w.clickHotSpot("Label4");
    w.clickPay();
    w.clickNewPurchase();
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(w.form->basketTotal(), total);
}

// The positions pin the order of changes within an operation. Buying through Label3 sets the
// caption of Label2 as change 1 and shows Image16 as change 2, so failing change 2 must name
// Image16. Reordering an operation's steps means updating these numbers.
INSTANTIATE_TEST_SUITE_P(Operations, FailedChange, ::testing::Values(
    Failure{"product_caption", "Label3", 1, "Label2"},
    Failure{"product_thumbnail", "Label3", 2, "Image16"},
    Failure{"pay_hide", "Pay", 1, "Label2"},
    Failure{"pay_show", "Pay", 3, "Label21"},
    Failure{"new_purchase_thumbnail", "Label22", 10, "Image24"},
    Failure{"new_purchase_caption", "Label22", 21, "Label2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportAndQuit, ShowsTheErrorInABoxThenEndsTheLoopWithAFailureStatus)
{
    QString title;
    QString text;
    // Fires once the loop below is running, so the call has a loop to end.
    QTimer::singleShot(0, [] {
        reportAndQuit(RunTimeError(kFloatingPointError, QStringLiteral("препълване")));
    });
    // The box is modal: look at it from inside its own loop, then close it.
    QTimer closer;
    // Runs every 10 milliseconds, also inside the box's nested loop. Until the box is open there
    // is no active modal widget, the cast gives null and the tick does nothing.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    closer.start(10);
    QEventLoop loop;
    EXPECT_EQ(loop.exec(), kRunTimeErrorExitStatus);
    EXPECT_EQ(title, QStringLiteral("Тарвелин"));
    EXPECT_TRUE(text.contains(QStringLiteral("препълване"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::number(kFloatingPointError))) << text.toStdString();
}

}  // namespace
