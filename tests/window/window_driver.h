/*
 * Opens a real window for a test and translates layout names into clicks and readings. A name is
 * searched in the layout table, its rectangle in twips gives the point to click, and the same
 * table position indexes the adapter's captions and visibility. Shown owns the window, so it
 * closes with the test's scope.
 */
#pragma once
// Drives a shown window the way a user does, through the toolkit's own mouse and key
// events, and reads back what it shows.

#include "form_window.h"
#include "geometry.h"
#include "layout.h"
#include "pay_button.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace window::testing {

// The default index of -1 finds controls outside any array; array members need their own index. An
// unknown name records a failure but returns 0, so the test carries on with the first control.
inline std::size_t indexOf(std::string_view name, int arrayIndex = -1)
{
    for (std::size_t i = 0; i < kLayout.size(); ++i)
        if (kLayout[i].name == name && kLayout[i].index == arrayIndex)
            return i;
    ADD_FAILURE() << "no control " << name;
    return 0;
}

inline QRect rectOf(std::string_view name, int arrayIndex = -1)
{
    return pixelRect(kLayout[indexOf(name, arrayIndex)].rect);
}

// Integer division drops the remainder: 1000 twips becomes pixel 66.
inline QPoint pixelAt(int twipX, int twipY)
{
    return {twipX / kTwipsPerPixel, twipY / kTwipsPerPixel};
}

struct Shown {
    // By default any reported run-time error fails the test; tests that expect one pass their own
    // reporter.
    explicit Shown(ErrorReporter reporter = [](const RunTimeError& e) { ADD_FAILURE() << e.what(); },
                   const ServicesFilter& filter = {})
        : form(std::make_unique<FormWindow>(std::move(reporter), filter))
    {
        form->show();
        form->activateWindow();
        // Waits until the window is on screen, so that clicks and grabs do not run ahead of it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void clickTwips(int x, int y) { QTest::mouseClick(form.get(), Qt::LeftButton, {}, pixelAt(x, y)); }
    // A click on the button goes to the button's own window, as on screen.
    void clickPay() { QTest::mouseClick(form->payButton(), Qt::LeftButton); }
    // Clicks the middle of the control's rectangle, worked out in twips and converted to pixels
    // only at the end.
    void clickHotSpot(std::string_view name)
    {
        const TwipRect r = kLayout[indexOf(name)].rect;
        clickTwips(r.left + r.width / 2, r.top + r.height / 2);
    }
    void clickNewPurchase() { clickHotSpot("Label22"); }

    QString caption(std::string_view name) const { return form->form().caption(indexOf(name)); }
    bool visible(std::string_view name) const { return form->form().shown()[indexOf(name)]; }
    std::set<std::string> shownThumbnails() const
    {
        std::set<std::string> shown;
        for (const sales::ProductRow& row : sales::kProducts)
            if (visible(row.thumbnail))
                shown.insert(std::string(row.thumbnail));
        return shown;
    }
    QImage grab() const
    {
        // Lets pending events run first, so the picture includes the effects of earlier clicks.
        // RGB32 gives each pixel full alpha, which lets tests compare it directly with
        // QColor::rgb().
        QCoreApplication::processEvents();
        return form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<FormWindow> form;
};

}  // namespace window::testing
