// The click of the picture controls, the same rule for the image control and
// the picture box: a left-button press and its release over the control, the
// border included. Nothing else is a click.
#include "shell/controls/image_control.h"
#include "shell/controls/picture_box.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace qelvaran;

namespace {

enum class Gesture {
    LeftClick,
    LeftClickOnCorner,
    RightClick,
    MiddleClick,
    ReleasedOutside,
    ReleasedWithoutPress
};

} // namespace

Q_DECLARE_METATYPE(Gesture)

class TestPictureControl : public QObject {
    Q_OBJECT

private slots:
    void clickIsALeftPressAndReleaseOver_data();
    void clickIsALeftPressAndReleaseOver();
};

void TestPictureControl::clickIsALeftPressAndReleaseOver_data()
{
    QTest::addColumn<bool>("box");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("clicks");

    const struct {
        const char* name;
        Gesture gesture;
        int clicks;
    } gestures[] = {
        {"left click", Gesture::LeftClick, 1},
        {"left click on the top-left corner", Gesture::LeftClickOnCorner, 1},
        {"right click", Gesture::RightClick, 0},
        {"middle click", Gesture::MiddleClick, 0},
        {"left press, released outside", Gesture::ReleasedOutside, 0},
        {"left release without a press", Gesture::ReleasedWithoutPress, 0},
    };
    for (const bool box : {false, true}) {
        for (const auto& row : gestures) {
            QTest::addRow("%s: %s", box ? "picture box" : "image control", row.name)
                << box << row.gesture << row.clicks;
        }
    }
}

void TestPictureControl::clickIsALeftPressAndReleaseOver()
{
    QFETCH(bool, box);
    QFETCH(Gesture, gesture);
    QFETCH(int, clicks);

    QWidget window;
    window.resize(200, 200);
    PictureControl* control = box ? static_cast<PictureControl*>(new PictureBox(&window, "Box"))
                                  : new ImageControl(&window, "Image");
    control->setGeometry(40, 40, 94, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(control, &PictureControl::clicked);

    const QPoint inside(47, 30);
    switch (gesture) {
    case Gesture::LeftClick:
        QTest::mouseClick(control, Qt::LeftButton, {}, inside);
        break;
    case Gesture::LeftClickOnCorner:
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(0, 0));
        break;
    case Gesture::RightClick:
        QTest::mouseClick(control, Qt::RightButton, {}, inside);
        break;
    case Gesture::MiddleClick:
        QTest::mouseClick(control, Qt::MiddleButton, {}, inside);
        break;
    case Gesture::ReleasedOutside:
        // The control keeps the mouse while the button is down, and hears of
        // the release beyond its right edge.
        QTest::mousePress(control, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(120, 30));
        break;
    case Gesture::ReleasedWithoutPress:
        QTest::mouseRelease(control, Qt::LeftButton, {}, inside);
        break;
    }
    QCOMPARE(clicked.count(), clicks);
}

QTEST_MAIN(TestPictureControl)
#include "test_picture_control.moc"
