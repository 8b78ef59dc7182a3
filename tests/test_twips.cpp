#include "shell/form.h"
#include "shell/topmost.h"
#include "shell/twips.h"

#include <QtTest>

using namespace qelvaran;

class TestTwips : public QObject {
    Q_OBJECT

private slots:
    void roundHalfToEven_data();
    void roundHalfToEven();
    void designDensityIsFifteenTwipsPerPixel();
    void placementPixels();
};

void TestTwips::roundHalfToEven_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("rounded");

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

void TestTwips::designDensityIsFifteenTwipsPerPixel()
{
    QWidget widget;
    QCOMPARE(TwipsPerPixelX(widget), 15.0f);
    QCOMPARE(TwipsPerPixelY(widget), 15.0f);
    QCOMPARE(TwipsToPixels(widget, 4680, 6960, 975, 915), QRect(312, 464, 65, 61));
    // 650 twips is 43 and a third pixels.
    QCOMPARE(TwipsToPixels(widget, 650, 7.5f, 22.5f, 0), QRect(43, 0, 2, 0));
    // The offscreen platform's screen, 800 by 800 logical pixels whatever
    // font density it is given.
    QCOMPARE(ScreenWidthTwips(widget), 12000.0f);
    QCOMPARE(ScreenHeightTwips(widget), 12000.0f);
}

namespace {

class PlainForm : public Form {
public:
    PlainForm()
        : Form(WindowKind::Start, Frame::None, {4710, 3360, 2355, 1320})
    {}
    void formLoad() override {}
};

} // namespace

void TestTwips::placementPixels()
{
    PlainForm form;
    QCOMPARE(form.geometry(), QRect(314, 224, 157, 88));
    QCOMPARE(form.leftTwips(), 4710.0f);
    QCOMPARE(form.widthTwips(), 2355.0f);
    const PixelPlacement placement = TopmostPlacement(form);
    QCOMPARE(placement.x, 314);
    QCOMPARE(placement.y, 224);
    QCOMPARE(placement.cx, 157);
    QCOMPARE(placement.cy, 88);
}

QTEST_MAIN(TestTwips)
#include "test_twips.moc"
