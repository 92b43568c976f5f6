/*
 * Compares a freshly opened window with the stored layout, before any click. One test spells out
 * the expected values for the frame, the amount lines and the button; another walks the whole
 * layout table against the adapter's state. The last asks which font faces the system really
 * supplies.
 */
#include "fonts.h"
#include "window_driver.h"

#include <QApplication>
#include <QFontInfo>

namespace {

using namespace window;
using namespace window::testing;

TEST(StartState, OpensAsTheLayoutGivesIt)
{
    Shown w;
    EXPECT_EQ(w.form->windowTitle(), QStringLiteral("Тарвелин"));
    EXPECT_EQ(w.form->size(), QSize(713, 598));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(w.form->minimumSize(), w.form->maximumSize());
    const Qt::WindowFlags flags = w.form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    EXPECT_EQ(w.form->basketTotal(), 0.0);
    EXPECT_TRUE(w.visible("Label2"));
    EXPECT_EQ(w.caption("Label2"), QStringLiteral("Дължите : 0,00лв."));
    // Label21 starts shown but empty, so its visibility alone does not tell that a payment was
    // made; its caption does.
    EXPECT_TRUE(w.visible("Label21"));
    EXPECT_EQ(w.caption("Label21"), QString());
    EXPECT_TRUE(w.visible("Label22"));
    EXPECT_EQ(w.caption("Label22"), QStringLiteral("Плащането е извършено ! Натиснете за нови покупки ."));
    EXPECT_TRUE(w.shownThumbnails().empty());
    EXPECT_EQ(w.form->payButton()->text(), QStringLiteral("Плати"));
    EXPECT_EQ(w.form->payButton()->geometry(), QRect(264, 456, 153, 49));
    EXPECT_TRUE(w.form->payButton()->hasFocus());
}

TEST(StartState, EveryOtherControlIsShownWithItsStoredCaption)
{
    Shown w;
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
        // Members of a control array share a name, so the trace adds the index to tell them apart.
        SCOPED_TRACE(std::string(kLayout[i].name) + " " + std::to_string(kLayout[i].index));
        EXPECT_EQ(w.form->form().shown()[i], kLayout[i].visibleAtStart);
        EXPECT_EQ(w.form->form().caption(i).toStdString(), std::string(kLayout[i].caption));
    }
}

TEST(Fonts, AmountDueLineHasItsOwnItalicFaceWithCyrillic)
{
    // QFontInfo describes the font actually matched, not the one requested, so a missing
    // substitute shows up here.
    const QFontInfo amountDue(amountDueFont());
    EXPECT_TRUE(amountDue.italic());
    EXPECT_EQ(amountDue.weight(), QFont::Normal);
    EXPECT_TRUE(amountDue.family() == QStringLiteral("Liberation Sans") ||
                amountDue.family() == QStringLiteral("DejaVu Sans"))
        << amountDue.family().toStdString();
    EXPECT_FALSE(QFontInfo(windowDefaultFont()).italic());
}

}  // namespace
