// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The placement as every platform runs it, with the window manager's own call
// (SetWindowPos on Windows) replaced by a recorder: what that call is given,
// and that Qt counts the window as shown on top when it is made.
//
// The test runs on the offscreen platform with the screens of
// mixed_scale_screens.json, laid out as Windows lays out monitors of
// different scales in the toolkit's pixels: each screen's top-left corner
// where it is in the device's pixels, its size divided by its ratio. The
// window manager's call must get the device's pixels on every one of them.
#include "shell/form.h"
#include "shell/topmost.h"
#include "support/plain_form.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <vector>

using namespace qelvaran;

namespace {

struct PlacementCall {
    void* handle;
    int x, y, cx, cy;
    bool visibleToQt;
    bool staysOnTop;
    bool showsWithoutActivating;
    void* handleAtCall;
};

std::vector<PlacementCall>& Calls()
{
    static std::vector<PlacementCall> calls;
    return calls;
}
QWidget* g_window = nullptr;

} // namespace

unsigned long RecordPlacement(void* windowHandle, int x, int y, int cx, int cy)
{
    Calls().push_back({windowHandle, x, y, cx, cy, g_window->isVisible(),
                       g_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                       g_window->testAttribute(Qt::WA_ShowWithoutActivating),
                       reinterpret_cast<void*>(g_window->winId())});
    return 0;
}

class TestTopmostPlacement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void showTopmost_data();
    void showTopmost();
};

void TestTopmostPlacement::initTestCase()
{
    // Without the screens every row but the first two would stand on the
    // primary screen and fail there; say why at once.
    QStringList screens;
    const QList<QScreen*> shown = QGuiApplication::screens();
    for (const QScreen* screen : shown)
        screens.append(
            QStringLiteral("%1 (%2)").arg(screen->name()).arg(screen->devicePixelRatio()));
    QVERIFY2(shown.size() == 5,
             qPrintable(QStringLiteral("the five screens of mixed_scale_screens.json are not "
                                       "there (QT_QPA_PLATFORM=offscreen:configfile=...); "
                                       "screens: ") +
                        screens.join(QStringLiteral(", "))));
}

void TestTopmostPlacement::init()
{
    Calls().clear();
}

void TestTopmostPlacement::showTopmost_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<QRect>("clientTwips");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QRect>("clientPixels"); // the toolkit's, before and after the placement
    QTest::addColumn<QRect>("devicePixels"); // x, y, cx, cy given to the window manager

    const QString at100 = QStringLiteral("at 100 %");
    const QString at125 = QStringLiteral("at 125 % to the right");
    const QString at150 = QStringLiteral("at 150 % further right and lower");
    const QString at200 = QStringLiteral("at 200 % furthest right");
    const QString left200 = QStringLiteral("at 200 % to the left");
    const auto fixed = int(Form::Frame::Fixed);
    const auto none = int(Form::Frame::None);

    // The offscreen platform's frame is 2 pixels on every side: a framed
    // window's outer frame starts 2 pixels up and left of its client area.
    QTest::newRow("fixed frame, 100 %") << fixed << QRect(1500, 1200, 6000, 4500) << at100
                                        << QRect(100, 80, 400, 300) << QRect(98, 78, 404, 304);
    QTest::newRow("start window, no frame, 100 %")
        << none << QRect(4710, 3360, 2355, 1320) << at100 << QRect(314, 224, 157, 88)
        << QRect(314, 224, 157, 88);
    // The main window where it is designed, client area 20, 40, 753 x 530.
    QTest::newRow("main window, fixed frame, 100 %")
        << fixed << QRect(300, 600, 11295, 7950) << at100 << QRect(20, 40, 753, 530)
        << QRect(18, 38, 757, 534);

    // The introduction window (client area 124, 11, 545 x 530 pixels) placed
    // the same way from the corner of each scaled screen. On the screen at
    // 125 % (corner 1280, 0): 1280 + 124 x 1.25, 11 x 1.25 = 13.75,
    // 545 x 1.25 = 681.25, 530 x 1.25 = 662.5, a half going to the even 662.
    QTest::newRow("introduction window, 125 %")
        << none << QRect(21060, 165, 8175, 7950) << at125 << QRect(1404, 11, 545, 530)
        << QRect(1435, 14, 681, 662);
    // Corner 2816, 180: 2816 + 186, 180 + 16.5 (to the even 196), 817.5 (818), 795.
    QTest::newRow("introduction window, 150 %")
        << none << QRect(44100, 2865, 8175, 7950) << at150 << QRect(2940, 191, 545, 530)
        << QRect(3002, 196, 818, 795);
    // Corner 4736, 0: 4736 + 248, 22, 1090, 1060.
    QTest::newRow("introduction window, 200 %")
        << none << QRect(72900, 165, 8175, 7950) << at200 << QRect(4860, 11, 545, 530)
        << QRect(4984, 22, 1090, 1060);
    // A monitor left of the primary one, corner -3840, 0: -3840 + 248.
    QTest::newRow("introduction window, 200 %, left of the primary screen")
        << none << QRect(-55740, 165, 8175, 7950) << left200 << QRect(-3716, 11, 545, 530)
        << QRect(-3592, 22, 1090, 1060);

    // The start window at 125 %: 1280 + 392.5 (to the even 392), 280, 196.25, 110.
    QTest::newRow("start window, 125 %") << none << QRect(23910, 3360, 2355, 1320) << at125
                                         << QRect(1594, 224, 157, 88) << QRect(1672, 280, 196, 110);
    // The information window (219, 264, 379 x 156) at 150 %: 2816 + 328.5
    // (to the even 328), 180 + 396, 568.5 (568), 234.
    QTest::newRow("information window, 150 %")
        << none << QRect(45525, 6660, 5685, 2340) << at150 << QRect(3035, 444, 379, 156)
        << QRect(3144, 576, 568, 234);

    // The main window with its frame on each scaled screen. At 125 %, client
    // area 20, 20 from the corner 1280, 0, frame from 18, 18, 757 x 534:
    // 1280 + 22.5 (to the even 1302), 22.5 (22), 946.25 (946), 667.5 (668).
    QTest::newRow("main window, fixed frame, 125 %")
        << fixed << QRect(19500, 300, 11295, 7950) << at125 << QRect(1300, 20, 753, 530)
        << QRect(1302, 22, 946, 668);
    // At 150 %, client area 20, 40 from the corner 2816, 180, frame from 18,
    // 38: 2816 + 27, 180 + 57, 1135.5 (to the even 1136), 801.
    QTest::newRow("main window, fixed frame, 150 %")
        << fixed << QRect(42540, 3300, 11295, 7950) << at150 << QRect(2836, 220, 753, 530)
        << QRect(2843, 237, 1136, 801);
    // At 200 % left of the primary screen, client area 40, 100 from the
    // corner -3840, 0, frame from 38, 98: -3840 + 76, 196, 1514, 1068.
    QTest::newRow("main window, fixed frame, 200 %, left of the primary screen")
        << fixed << QRect(-57000, 1500, 11295, 7950) << left200 << QRect(-3800, 100, 753, 530)
        << QRect(-3764, 196, 1514, 1068);
}

void TestTopmostPlacement::showTopmost()
{
    QFETCH(int, frame);
    QFETCH(QRect, clientTwips);
    QFETCH(QString, screen);
    QFETCH(QRect, clientPixels);
    QFETCH(QRect, devicePixels);

    support::PlainForm window(
        WindowKind::Main, Form::Frame(frame),
        {clientTwips.x(), clientTwips.y(), clientTwips.width(), clientTwips.height()});
    QVERIFY(window.screen());
    QCOMPARE(window.screen()->name(), screen);
    QCOMPARE(window.geometry(), clientPixels);
    g_window = &window;

    ShowTopmost(window, RecordPlacement);

    QCOMPARE(Calls().size(), std::size_t(1));
    const PlacementCall& call = Calls().front();
    QCOMPARE(call.handle, call.handleAtCall);
    QCOMPARE(call.handle, reinterpret_cast<void*>(window.winId()));
    QCOMPARE(QRect(call.x, call.y, call.cx, call.cy), devicePixels);
    // Qt is in step with what the window manager is told.
    QVERIFY(call.visibleToQt);
    QVERIFY(call.staysOnTop);
    QVERIFY(call.showsWithoutActivating);

    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), clientPixels);
    QCOMPARE(window.screen()->name(), screen);
    QVERIFY(QApplication::activeWindow() != &window);
    g_window = nullptr;
}

QTEST_MAIN(TestTopmostPlacement)
#include "test_topmost_placement.moc"
