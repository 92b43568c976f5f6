// Saves pictures of the real window for people to look at: the start, a basket with
// several goods, the paid state and a full basket. They go into the build folder, or
// where TARVELIN_SCREENSHOT_DIR says (scripts/screenshots uses it for the README).

#include "window_driver.h"

#include <QDir>

namespace {

using namespace window::testing;

void save(const Shown& window, const char* name)
{
    const QString dir = qEnvironmentVariable("TARVELIN_SCREENSHOT_DIR", QStringLiteral(TARVELIN_SCREENSHOT_DIR));
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/%1.png").arg(QLatin1String(name));
    EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
}

TEST(Screenshots, StartSeveralGoodsAndPaid)
{
    Shown window;
    save(window, "start");
    for (const char* hotSpot : {"Label3", "Label5", "Label9", "Label11", "Label14", "Label19"})
        window.clickHotSpot(hotSpot);
    save(window, "several-goods");
    window.clickPay();
    save(window, "paid");
}

TEST(Screenshots, FullBasket)
{
    Shown window;
    for (const sales::ProductRow& row : sales::kProducts)
        window.clickHotSpot(row.hotSpot);
    save(window, "full-basket");
}

}  // namespace
