// The keyboard reaches only the Pay button, which keeps the focus whatever is clicked.

#include "window_driver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>

namespace {

using namespace window::testing;

// One key stroke and its expected effect: pays is how many times the button's clicked signal must
// fire, 1 for a key that presses it and 0 otherwise.
struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int pays;
};

// Found by the test framework through argument lookup, so a failing case prints its name instead
// of raw bytes.
void PrintTo(const Key& k, std::ostream* os)
{
    *os << k.name;
}

// The names become test name suffixes, so they must be unique and hold only letters, digits and
// underscores.
const Key kKeys[] = {
    {"space", Qt::Key_Space, Qt::NoModifier, " ", 1},
    {"return", Qt::Key_Return, Qt::NoModifier, "\r", 1},
    {"keypad_enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 1},
    {"tab", Qt::Key_Tab, Qt::NoModifier, "\t", 0},
    {"shift_tab", Qt::Key_Backtab, Qt::ShiftModifier, "", 0},
    {"escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", 0},
    {"letter", Qt::Key_P, Qt::NoModifier, "p", 0},
    {"alt_letter", Qt::Key_P, Qt::AltModifier, "p", 0},
    {"alt_cyrillic_letter", static_cast<Qt::Key>(0x041F), Qt::AltModifier, "п", 0},
    {"arrow", Qt::Key_Down, Qt::NoModifier, "", 0},
    {"function_key", Qt::Key_F1, Qt::NoModifier, "", 0},
};

class KeyPress : public ::testing::TestWithParam<Key> {};

// Buys one product first so that paying has a visible effect: Label2 is hidden after a payment and
// stays shown otherwise. The total must be 15.0 in both cases, since paying does not clear it.
TEST_P(KeyPress, PaysOnlyForTheButtonsOwnKeys)
{
    const Key& k = GetParam();
    Shown w;
    w.clickHotSpot("Label3");
    QSignalSpy pays(w.form->payButton(), &QPushButton::clicked);
    // Sent to the top-level window rather than to the button, so the toolkit's own focus handling
    // decides who receives the key.
    QTest::sendKeyEvent(QTest::Click, w.form->windowHandle(), k.key, QString::fromUtf8(k.text), k.modifiers);
    QCoreApplication::processEvents();
    EXPECT_EQ(pays.count(), k.pays);
    EXPECT_EQ(w.visible("Label2"), k.pays == 0);
    EXPECT_EQ(w.form->basketTotal(), 15.0);
    EXPECT_EQ(QApplication::focusWidget(), w.form->payButton());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyPress, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// Space and Return may act at different moments, one on release and the other on press, so the
// clicks are counted only after the whole sequence.
TEST(KeyPress, AHeldKeyPaysOnce)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        Shown w;
        QSignalSpy pays(w.form->payButton(), &QPushButton::clicked);
        QWidget* target = w.form->payButton();
        // The first press is a real one; the three after it are flagged as auto-repeat, as a held
        // key sends them.
        for (bool repeat : {false, true, true, true}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
            QApplication::sendEvent(target, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        EXPECT_EQ(pays.count(), 1) << key;
    }
}

TEST(Focus, StaysOnTheButtonWhereverTheUserClicks)
{
    Shown w;
    // All five points miss the button. For example, 5000,8000 twips is pixel 333,533, below the
    // button's last row at 504.
    for (auto [x, y] : {std::pair{1000, 1000}, {5000, 8000}, {900, 7400}, {10600, 8900}, {1500, 2000}}) {
        w.clickTwips(x, y);
        EXPECT_EQ(QApplication::focusWidget(), w.form->payButton()) << x << "," << y;
    }
}

}  // namespace
