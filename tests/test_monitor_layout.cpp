// The windows on a desktop whose primary monitor is not at its top-left
// corner: a laptop with a projector left of it and above it, and a scaled
// monitor right of it (primary_elsewhere_screens.json). Every position counts
// from the primary monitor's corner, and the slide stops at the edges of the
// monitor the window is on.
#include "shell/form.h"
#include "shell/topmost.h"
#include "shell/twips.h"
#include "shell/window_lifetime.h"
#include "tests/main_window_fixture.h"
#include "windows/main/slide_window.h"
#include "windows/window_set.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

using namespace qelvaran;
using namespace qelvaran::testing;

namespace {

QString Laptop()
{
    return QStringLiteral("a laptop, the primary");
}

QString Projector()
{
    return QStringLiteral("b projector left of and above it");
}

QString RightMonitor()
{
    return QStringLiteral("c monitor at 125 % right of it");
}

// The primary monitor's corner on the toolkit's desktop.
constexpr QPoint Corner{1920, 1080};

// Records every position the window takes.
class MoveRecorder : public QObject {
public:
    explicit MoveRecorder(QWidget* window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            frames.append(static_cast<QWidget*>(watched)->frameGeometry());
        return false;
    }
    QList<QRect> frames;
};

} // namespace

class TestMonitorLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowsOpenOnThePrimaryMonitor_data();
    void windowsOpenOnThePrimaryMonitor();
    void leftAndTopCountFromThePrimaryCorner();
    void slideStopsAtTheEdgesOfItsMonitor_data();
    void slideStopsAtTheEdgesOfItsMonitor();
};

void TestMonitorLayout::initTestCase()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    QVERIFY2(QGuiApplication::screens().size() == 3 && primary->name() == Laptop(),
             "the screens of primary_elsewhere_screens.json are not there "
             "(QT_QPA_PLATFORM=offscreen:configfile=...)");
    QCOMPARE(primary->geometry().topLeft(), Corner);
    RegisterWindows();
    InstallEndRule([] {});
}

void TestMonitorLayout::cleanup()
{
    UnloadAllWindows();
}

void TestMonitorLayout::windowsOpenOnThePrimaryMonitor_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRect>("clientArea"); // designed, in pixels from the primary's corner

    QTest::newRow("start") << int(WindowKind::Start) << QRect(314, 224, 157, 88);
    QTest::newRow("introduction") << int(WindowKind::Introduction) << QRect(124, 11, 545, 530);
    QTest::newRow("main") << int(WindowKind::Main) << QRect(20, 40, 753, 530);
    QTest::newRow("information") << int(WindowKind::Information) << QRect(219, 264, 379, 156);
}

void TestMonitorLayout::windowsOpenOnThePrimaryMonitor()
{
    QFETCH(int, kind);
    QFETCH(QRect, clientArea);

    Show(WindowKind(kind));
    Form* window = LoadedWindow(WindowKind(kind));
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->geometry(), clientArea.translated(Corner));
    QCOMPARE(window->screen()->name(), Laptop());
    QVERIFY(window->screen()->geometry().contains(window->frameGeometry()));

    // Left and Top read from the primary's corner, and the window manager
    // is told where the frame stands on the desktop.
    const QRect frame = window->frameGeometry();
    QCOMPARE(window->leftTwips(), float(frame.x() - Corner.x()) * 15);
    QCOMPARE(window->topTwips(), float(frame.y() - Corner.y()) * 15);
    const PixelPlacement placement = TopmostPlacement(*window);
    QCOMPARE(QRect(placement.x, placement.y, placement.cx, placement.cy), frame);
}

void TestMonitorLayout::leftAndTopCountFromThePrimaryCorner()
{
    Show(WindowKind::Main);
    Form& window = *MainWindow();
    window.setLeftTwips(0);
    window.setTopTwips(0);
    QCOMPARE(window.frameGeometry().topLeft(), Corner);
    QCOMPARE(window.leftTwips(), 0.0f);
    QCOMPARE(window.topTwips(), 0.0f);

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt 6.8's offscreen platform leaves a window where it is when it is moved onto "
          "another of its screens; the rest is checked with Qt 6.4");
#endif
    // The projector lies at negative positions. The window goes there in one
    // move, as a drag takes it: Left and Top alone would take it through the
    // empty corner beside the two monitors, where the toolkit may keep it.
    window.move(0, 0);
    QCOMPARE(window.leftTwips(), -28800.0f);
    QCOMPARE(window.topTwips(), -16200.0f);
    window.setLeftTwips(-1910 * 15);
    window.setTopTwips(-1070 * 15);
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(10, 10));
}

void TestMonitorLayout::slideStopsAtTheEdgesOfItsMonitor_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QPoint>("start");  // the frame's corner, from the primary's corner
    QTest::addColumn<int>("rightEdge"); // the monitor's, in pixels from the primary's corner
    QTest::addColumn<int>("bottomEdge");
    QTest::addColumn<bool>("nothingBelow"); // no monitor the window could slide onto

    // The primary itself lies right of and below the projector.
    QTest::newRow("primary, right of and below another")
        << Laptop() << QPoint(18, 38) << 1280 << 1024 << true;
    // From 3200, 1080, 1600 x 900 of the toolkit's pixels (drawn at 125 %).
    QTest::newRow("monitor right of the primary")
        << RightMonitor() << QPoint(1300, 20) << 2880 << 900 << true;
    // The window's right edge stops at the projector's, not past the
    // primary's; moving down past the projector's foot, its last sliver may
    // overlap the primary and count as on it.
    QTest::newRow("monitor left of and above the primary")
        << Projector() << QPoint(-1800, -1000) << 0 << 0 << false;
}

void TestMonitorLayout::slideStopsAtTheEdgesOfItsMonitor()
{
    QFETCH(QString, screen);
    QFETCH(QPoint, start);
    QFETCH(int, rightEdge);
    QFETCH(int, bottomEdge);
    QFETCH(bool, nothingBelow);

    Show(WindowKind::Main);
    QPointer<Form> window = MainWindow();
    window->setLeftTwips(float(start.x() * 15));
    window->setTopTwips(float(start.y() * 15));
    QCoreApplication::processEvents();
    QCOMPARE(window->screen()->name(), screen);

    MoveRecorder recorder(window);
    SlideWindow(*window, ExitSlideStep);
    QVERIFY(!IsLoaded(*window));
    QVERIFY(recorder.frames.size() > 2);

    // The right edge where the slide turned down: within one step past the
    // monitor's right edge.
    const int startY = start.y() + Corner.y();
    QRect turn;
    for (const QRect& frame : std::as_const(recorder.frames)) {
        if (frame.y() != startY)
            break;
        turn = frame;
    }
    QVERIFY(!turn.isNull());
    const float right = float(turn.x() + turn.width() - Corner.x()) * 15;
    const float step = ExitSlideStep.twips;
    QVERIFY2(right >= float(rightEdge * 15) && right < float(rightEdge * 15) + step,
             qPrintable(QStringLiteral("turned with its right edge at %1 twips").arg(right)));

    // One window height below the monitor's foot.
    const float below = window->topTwips() - window->heightTwips();
    QVERIFY2(below >= float(bottomEdge * 15),
             qPrintable(QStringLiteral("unloaded %1 twips below").arg(below)));
    if (nothingBelow)
        QVERIFY(below < float(bottomEdge * 15) + step);
}

QTEST_MAIN(TestMonitorLayout)
#include "test_monitor_layout.moc"
