// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The click of the picture controls, the same rule for the image control and
// the picture box: a left-button press and its release over the control, the
// border included. Nothing else is a click. A picture made a button takes the
// focus by Tab, is pressed by its keys, and shows a focus ring only to a user
// of the keyboard.
#include "shell/controls/image_control.h"
#include "shell/controls/keyboard_use.h"
#include "shell/controls/picture_box.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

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
    void initTestCase();
    void clickIsALeftPressAndReleaseOver_data();
    void clickIsALeftPressAndReleaseOver();
    void keysPressAButton_data();
    void keysPressAButton();
    void buttonTakesTheFocusByTabOnly();
    void focusRingOnlyForTheKeyboard_data();
    void focusRingOnlyForTheKeyboard();
};

void TestPictureControl::initTestCase()
{
    WatchKeyboardUse();
}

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

void TestPictureControl::keysPressAButton_data()
{
    QTest::addColumn<bool>("box");
    QTest::addColumn<bool>("clickable");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("repeat"); // a held key's repeat
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("taken"); // else it goes on to the window

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    QTest::newRow("Return") << false << true << int(Qt::Key_Return) << none << false << 1 << true;
    QTest::newRow("Enter on the keypad")
        << false << true << int(Qt::Key_Enter) << keypad << false << 1 << true;
    QTest::newRow("Space") << false << true << int(Qt::Key_Space) << none << false << 1 << true;
    QTest::newRow("picture box, Return")
        << true << true << int(Qt::Key_Return) << none << false << 1 << true;
    QTest::newRow("picture box, Space")
        << true << true << int(Qt::Key_Space) << none << false << 1 << true;
    QTest::newRow("Return held: its repeat")
        << false << true << int(Qt::Key_Return) << none << true << 0 << true;
    QTest::newRow("Space held: its repeat")
        << false << true << int(Qt::Key_Space) << none << true << 0 << true;
    QTest::newRow("Ctrl+Return") << false << true << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << false << 0
                                 << false;
    QTest::newRow("Shift+Space") << false << true << int(Qt::Key_Space)
                                 << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << 0 << false;
    QTest::newRow("Escape") << false << true << int(Qt::Key_Escape) << none << false << 0 << false;
    QTest::newRow("letter") << false << true << int(Qt::Key_A) << none << false << 0 << false;
    QTest::newRow("not a button, Return")
        << false << false << int(Qt::Key_Return) << none << false << 0 << false;
}

void TestPictureControl::keysPressAButton()
{
    QFETCH(bool, box);
    QFETCH(bool, clickable);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, repeat);
    QFETCH(int, clicks);
    QFETCH(bool, taken);

    QWidget window;
    PictureControl* control = box ? static_cast<PictureControl*>(new PictureBox(&window, "Box"))
                                  : new ImageControl(&window, "Image");
    control->setClickable(clickable);
    control->setGeometry(40, 40, 94, 60);
    QSignalSpy clicked(control, &PictureControl::clicked);

    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), repeat);
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), repeat);
    QApplication::sendEvent(control, &release);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(press.isAccepted(), taken);
}

// Tab reaches a button, a click does not move the focus to it, and a picture
// that is no button never holds the focus.
void TestPictureControl::buttonTakesTheFocusByTabOnly()
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    field->setGeometry(0, 0, 100, 20);
    auto* picture = new ImageControl(&window, "Image");
    picture->setGeometry(40, 40, 94, 60);
    auto* shown = new ImageControl(&window, "Shown");
    shown->setGeometry(140, 40, 94, 60);
    picture->setClickable(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(picture->focusPolicy(), Qt::TabFocus);
    QCOMPARE(shown->focusPolicy(), Qt::NoFocus);

    field->setFocus();
    QSignalSpy clicked(picture, &PictureControl::clicked);
    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));

    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(picture));
    QTest::keyClick(picture, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));

    picture->setFocus();
    picture->setClickable(false);
    QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
    QVERIFY(!picture->hasFocus());
}

void TestPictureControl::focusRingOnlyForTheKeyboard_data()
{
    QTest::addColumn<bool>("box");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QRect>("place"); // in a window of 200 by 200
    QTest::addColumn<QRect>("ring");  // in the control: 2 pixels around the drawn pixels

    // The enlarge picture's drawn pixels are 79 by 47 from 25, 17 of its
    // 116 by 80 (its file, measured).
    QTest::newRow("enlarge picture") << false << QStringLiteral("Form1_Image3.gif")
                                     << QRect(40, 40, 116, 80) << QRect(23, 15, 83, 51);
    // The exit picture's, 55 by 142 from 0, 12 of 68 by 166; placed with its
    // last 3 columns past the window's right edge, as in the main window, the
    // ring stays 2 pixels inside what shows.
    QTest::newRow("exit picture past the window's edge")
        << false << QStringLiteral("Form1_Image6.gif") << QRect(135, 20, 68, 166)
        << QRect(2, 10, 55, 146);
    // The Enter picture fills its box inside the border: the ring lies on it,
    // 2 pixels in from the box's edges.
    QTest::newRow("Enter picture in its box") << true << QStringLiteral("Form2_Picture1.gif")
                                              << QRect(40, 40, 94, 60) << QRect(2, 2, 90, 56);
}

// The ring shows while the picture has the focus and the keyboard is in use,
// from a key press until the next mouse button press; a mouse user never sees
// one, not even when a window gives a picture the focus.
void TestPictureControl::focusRingOnlyForTheKeyboard()
{
    QFETCH(bool, box);
    QFETCH(QString, file);
    QFETCH(QRect, place);
    QFETCH(QRect, ring);

    QWidget window;
    window.resize(200, 200);
    auto* field = new QLineEdit(&window);
    field->setGeometry(0, 0, 30, 20);
    PictureControl* picture = box ? static_cast<PictureControl*>(new PictureBox(&window, "Box"))
                                  : new ImageControl(&window, "Image");
    picture->setGeometry(place);
    picture->setPicture(LoadPicture(file, 1.0));
    picture->setClickable(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto shown = [&] { return window.grab(picture->geometry()).toImage(); };

    // A mouse user: the focus on the picture shows nothing.
    QTest::mouseClick(field, Qt::LeftButton);
    const QImage plain = shown();
    picture->setFocus();
    QCOMPARE(shown(), plain);

    // From the keyboard: the ring, and only the ring, around the drawing.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(picture->hasFocus());
    const QImage ringed = shown();
    QRect changed;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (ringed.pixel(x, y) != plain.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    QCOMPARE(changed, ring);

    // A mouse button pressed anywhere puts the ring away; a key brings it back.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10, 190));
    QVERIFY(picture->hasFocus());
    QCOMPARE(shown(), plain);
    QTest::keyClick(picture, Qt::Key_Shift);
    QCOMPARE(shown(), ringed);
}

QTEST_MAIN(TestPictureControl)
#include "test_picture_control.moc"
