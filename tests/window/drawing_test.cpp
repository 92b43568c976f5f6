// Pixel checks on a grab of the real window, and the repaint that follows an operation.

#include "colours.h"
#include "window_driver.h"

#include <QApplication>
#include <QPaintEvent>

namespace {

using namespace window;
using namespace window::testing;

template <typename Test>
int countPixels(const QImage& image, const QRect& area, Test test)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y));
    return n;
}

// White text on the wallet, smoothed at its edges.
bool nearlyWhite(QRgb c)
{
    return qRed(c) >= 200 && qGreen(c) >= 200 && qBlue(c) >= 200;
}

TEST(Drawing, GroundButtonAndPriceCaptions)
{
    Shown w;
    const QImage shot = w.grab();
    EXPECT_EQ(shot.pixel(706, 593), kWindowBackColour.rgb());

    // The button's face is flat grey away from its borders, focus frame and caption.
    const QRect face = rectOf("Command1").adjusted(6, 6, -6, -6);
    for (QPoint p : {face.topLeft(), face.topRight(), face.bottomLeft(), face.bottomRight(),
                     QPoint(face.left() + 10, face.center().y())})
        EXPECT_EQ(shot.pixel(p), kButtonFace.rgb()) << p.x() << "," << p.y();

    const QRgb labelBack = QApplication::palette("QLabel").color(QPalette::Window).rgb();
    for (int index = 0; index <= 10; ++index) {
        const QRect caption = rectOf("Label1", index);
        EXPECT_EQ(shot.pixel(caption.topLeft()), labelBack) << index;
        EXPECT_EQ(shot.pixel(caption.bottomRight()), labelBack) << index;
    }
}

TEST(Drawing, AmountTextsStayInsideTheirLines)
{
    Shown w;
    for (int paid = 0; paid < 2; ++paid) {
        const QImage shot = w.grab();
        const QRect line = rectOf(paid ? "Label21" : "Label2");
        EXPECT_GT(countPixels(shot, line, nearlyWhite), 15) << paid;
        // Bare ground right of both amount lines, left of the button's column.
        const QRect ground(228, 488, 34, 73);
        const auto isGround = [](QRgb c) { return c == kWindowBackColour.rgb(); };
        EXPECT_EQ(countPixels(shot, ground, isGround), ground.width() * ground.height()) << paid;
        w.clickHotSpot("Label3");
        w.clickPay();
    }
}

// Remembers what the window was asked to paint.
class PaintRecorder : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST(Drawing, AnOperationRepaintsWhatItChanged)
{
    Shown w;
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    w.form->installEventFilter(&recorder);
    w.clickHotSpot("Label11");
    QTRY_VERIFY(recorder.painted.contains(rectOf("Image25")));
    EXPECT_TRUE(recorder.painted.contains(rectOf("Label2")));
    EXPECT_FALSE(recorder.painted.contains(rectOf("Image4")));
    w.form->removeEventFilter(&recorder);
}

}  // namespace
