// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/form.h"
#include "shell/topmost.h"
#include "shell/twips.h"
#include "support/plain_form.h"

#include <QTest>

using namespace qelvaran;

// Checks the rounding and the twips-to-pixels conversion the shell uses, and that a form's topmost
// placement reports the pixels its twips give.
class TestTwips : public QObject {
    Q_OBJECT

private slots:
    void roundHalfToEven_data();
    void roundHalfToEven();
    void twipsToPixels_data();
    void twipsToPixels();
    void placementPixels();
};

void TestTwips::roundHalfToEven_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("rounded");

    // Exact halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2, and negatives mirror
    // them: -2.5 gives -2, not the -3 that rounding away from zero would give.
    QTest::newRow("half to even below") << 0.5f << 0;
    QTest::newRow("half to even above") << 1.5f << 2;
    QTest::newRow("two and a half") << 2.5f << 2;
    QTest::newRow("negative half") << -0.5f << 0;
    QTest::newRow("negative one and a half") << -1.5f << -2;
    QTest::newRow("negative two and a half") << -2.5f << -2;
    QTest::newRow("below half") << 43.33f << 43;
    QTest::newRow("above half") << 43.67f << 44;
    QTest::newRow("whole") << 753.0f << 753;
    QTest::newRow("large half") << 8388607.5f << 8388608; // largest float with a half
}

void TestTwips::roundHalfToEven()
{
    QFETCH(float, value);
    QFETCH(int, rounded);
    QCOMPARE(RoundHalfToEven(value), rounded);
}

void TestTwips::twipsToPixels_data()
{
    QTest::addColumn<QRectF>("twips"); // left, top, width, height
    QTest::addColumn<QRect>("pixels");

    // At 15 twips a pixel: 4680 / 15 = 312, 6960 / 15 = 464, 975 / 15 = 65, 915 / 15 = 61.
    QTest::newRow("Adam's marker") << QRectF(4680, 6960, 975, 915) << QRect(312, 464, 65, 61);
    QTest::newRow("the unseen banner, above its window")
        << QRectF(840, -3720, 5700, 2340) << QRect(56, -248, 380, 156);
    // 650 / 15 = 43.33 rounds down to 43, and 655 / 15 = 43.67 rounds up to 44.
    QTest::newRow("a third of a pixel down") << QRectF(650, 0, 0, 0) << QRect(43, 0, 0, 0);
    QTest::newRow("two thirds of a pixel up") << QRectF(655, 0, 0, 0) << QRect(44, 0, 0, 0);
    // 7.5, 22.5, 37.5 and 52.5 twips are 0.5, 1.5, 2.5 and 3.5 pixels, which go to the even 0, 2,
    // 2 and 4.
    QTest::newRow("halves to even") << QRectF(7.5, 22.5, 37.5, 52.5) << QRect(0, 2, 2, 4);
    QTest::newRow("negative halves to even") << QRectF(-7.5, -22.5, 0, 0) << QRect(0, -2, 0, 0);
}

// The design's 15 twips a pixel on the screen, whatever font density the
// run is given (the test runs again under QT_FONT_DPI).
void TestTwips::twipsToPixels()
{
    QFETCH(QRectF, twips);
    QFETCH(QRect, pixels);
    QWidget widget;
    QCOMPARE(TwipsToPixels(widget, float(twips.x()), float(twips.y()), float(twips.width()),
                           float(twips.height())),
             pixels);
}

void TestTwips::placementPixels()
{
    // 4710, 3360, 2355 and 1320 twips divide by 15 to 314, 224, 157 and 88 pixels.
    support::PlainForm form(WindowKind::Start, Form::Frame::None, {4710, 3360, 2355, 1320});
    QCOMPARE(form.geometry(), QRect(314, 224, 157, 88));
    QCOMPARE(form.leftTwips(), 4710.0f);
    QCOMPARE(form.widthTwips(), 2355.0f);
    // With no frame the placement asked of the window manager is the client area itself, so the
    // same four numbers come back.
    const PixelPlacement placement = TopmostPlacement(form);
    QCOMPARE(placement.x, 314);
    QCOMPARE(placement.y, 224);
    QCOMPARE(placement.cx, 157);
    QCOMPARE(placement.cy, 88);
}

QTEST_MAIN(TestTwips)
#include "test_twips.moc"
