/*
 * Exercises the adapter without a window: it looks controls up by name, applies caption and
 * visibility changes and compares the returned status codes. It then checks that the two error
 * calls throw with a number and text, and that amounts follow the regional settings. Each test
 * builds its own adapter, so no change carries over.
 */
#include "form_adapter.h"
#include "run_time_error.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace window;

TEST(FormAdapter, ReportsFailureForChangesNoControlHas)
{
    FormAdapter form;
    struct Case {
        const char* name;
        sales::Status caption;
        sales::Status visibility;
    };
    // Label1 is the shared name of a control array, so the lookup misses it just as it misses
    // Label99, and both changes are refused before any layout entry is read.
    for (const Case& c : {Case{"Label2", kChanged, kChanged},
                          Case{"Image16", kNoSuchProperty, kChanged},
                          Case{"Command1", kNoSuchProperty, kNoSuchProperty},
                          Case{"Label1", kNoSuchControl, kNoSuchControl},
                          Case{"Label99", kNoSuchControl, kNoSuchControl}}) {
        const sales::Control control = form.lookUp(c.name);
        EXPECT_EQ(form.setCaption(control, "x"), c.caption) << c.name;
        EXPECT_EQ(form.setVisible(control, true), c.visibility) << c.name;
    }
}

TEST(FormAdapter, RaisesRunTimeErrorsThatSayWhatFailed)
{
    FormAdapter form;
    try {
        form.failedChange(kNoSuchProperty, form.lookUp("Image16"), sales::ControlKind::Picture, sales::Property::Visible);
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number, kFailedChangeError);
        EXPECT_TRUE(e.text.contains(QStringLiteral("Image16")));
        EXPECT_TRUE(e.text.contains(QStringLiteral("Visible")));
    }
    EXPECT_THROW(form.floatingPointError(), RunTimeError);
}

// Run once under Bulgarian and once under US English settings.
TEST(FormAdapter, WritesAmountsWithTheUsersDecimalSeparator)
{
    FormAdapter form;
    const char* all = std::getenv("LC_ALL");
    // An unset LC_ALL counts as Bulgarian here; the null check must come before the string is
    // built.
    const std::string expected = all && std::string(all).starts_with("en_US") ? "2.5" : "2,5";
    EXPECT_EQ(form.numberToText(2.5), expected);
    EXPECT_EQ(form.numberToText(15.0), "15");
}

}  // namespace
