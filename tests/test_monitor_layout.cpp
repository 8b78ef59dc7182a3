// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The windows on a desktop whose primary monitor is not at its top-left
// corner: a laptop with a projector left of it and above it, a scaled
// monitor right of it and another monitor below it
// (primary_elsewhere_screens.json). Every position counts from the primary
// monitor's corner, and the slide stops at the edges of the monitor the
// window stood on when it began, whatever adjoins that monitor and whichever
// monitor is primary meanwhile.
#include "shell/form.h"
#include "shell/monitors.h"
#include "shell/topmost.h"
#include "shell/window_lifetime.h"
#include "tests/main_window_fixture.h"
#include "windows/main/slide_window.h"
#include "windows/window_set.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <optional>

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

QString LowerMonitor()
{
    return QStringLiteral("d monitor below it");
}

const QScreen* ScreenNamed(const QString& name)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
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

// Makes another monitor the primary one at the window's third move in the
// given direction, as when the user names another primary monitor in the
// desktop's settings while the window slides.
class PrimaryChange : public QObject {
public:
    PrimaryChange(QWidget* window, Qt::Orientation direction, const QScreen* newPrimary)
        : m_direction(direction)
        , m_newPrimary(newPrimary)
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Move || !m_newPrimary)
            return false;
        const auto* move = static_cast<QMoveEvent*>(event);
        const QPoint along = move->pos() - move->oldPos();
        const int distance = m_direction == Qt::Horizontal ? along.x() : along.y();
        if (distance > 0 && ++m_moves == 3) {
            StandInPrimaryScreen(m_newPrimary);
            changed = true;
        }
        return false;
    }
    bool changed = false;

private:
    Qt::Orientation m_direction;
    const QScreen* m_newPrimary;
    int m_moves = 0;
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
    QVERIFY2(QGuiApplication::screens().size() == 4 && primary->name() == Laptop(),
             "the screens of primary_elsewhere_screens.json are not there "
             "(QT_QPA_PLATFORM=offscreen:configfile=...)");
    QCOMPARE(primary->geometry().topLeft(), Corner);
    RegisterWindows();
    InstallEndRule([] {});
}

void TestMonitorLayout::cleanup()
{
    UnloadAllWindows();
    StandInPrimaryScreen(nullptr);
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
    QTest::addColumn<QPoint>("start"); // the frame's corner, from the primary's corner
    // The monitor's right and bottom edges on the toolkit's desktop, which
    // do not move when another monitor becomes primary.
    QTest::addColumn<int>("rightEdge");
    QTest::addColumn<int>("bottomEdge");
    QTest::addColumn<QString>("newPrimary"); // made primary during the slide; none if empty
    QTest::addColumn<Qt::Orientation>("changedWhileMoving");

    // The primary lies right of and below the projector; the scaled monitor
    // adjoins it on the right and the other one below, where the window
    // goes out of sight: the slide turns and ends at the primary's edges.
    QTest::newRow("primary, with monitors adjoining on the right and below")
        << Laptop() << QPoint(18, 38) << 3200 << 2104 << QString() << Qt::Horizontal;
    // From 3200, 1080, 1600 x 900 of the toolkit's pixels (drawn at 125 %).
    QTest::newRow("monitor right of the primary")
        << RightMonitor() << QPoint(1300, 20) << 4800 << 1980 << QString() << Qt::Horizontal;
    // The right edge stops at the projector's, not past the primary's; going
    // down past the projector's foot, its last sliver overlaps the primary.
    QTest::newRow("monitor left of and above the primary")
        << Projector() << QPoint(-1800, -1000) << 1920 << 1080 << QString() << Qt::Horizontal;
    QTest::newRow("monitor below the primary")
        << LowerMonitor() << QPoint(18, 1062) << 3200 << 3128 << QString() << Qt::Horizontal;

    // Another monitor made primary while the window slides: Left and Top now
    // count from a corner further right or further down, and the window
    // still slides on to the edges of the monitor it began on.
    QTest::newRow("the monitor on the right made primary while the window slides right")
        << Laptop() << QPoint(18, 38) << 3200 << 2104 << RightMonitor() << Qt::Horizontal;
    QTest::newRow("the monitor below made primary while the window slides down")
        << Laptop() << QPoint(18, 38) << 3200 << 2104 << LowerMonitor() << Qt::Vertical;
    QTest::newRow("the monitor below made primary while the window slides right")
        << Laptop() << QPoint(18, 38) << 3200 << 2104 << LowerMonitor() << Qt::Horizontal;
    QTest::newRow("the projector made primary while the window on it slides right")
        << Projector() << QPoint(-1800, -1000) << 1920 << 1080 << Projector() << Qt::Horizontal;
}

void TestMonitorLayout::slideStopsAtTheEdgesOfItsMonitor()
{
    QFETCH(QString, screen);
    QFETCH(QPoint, start);
    QFETCH(int, rightEdge);
    QFETCH(int, bottomEdge);
    QFETCH(QString, newPrimary);
    QFETCH(Qt::Orientation, changedWhileMoving);

    Show(WindowKind::Main);
    QPointer<Form> window = MainWindow();
    window->setLeftTwips(float(start.x() * 15));
    window->setTopTwips(float(start.y() * 15));
    QCoreApplication::processEvents();
    QCOMPARE(window->screen()->name(), screen);

    MoveRecorder recorder(window);
    std::optional<PrimaryChange> change;
    if (!newPrimary.isEmpty()) {
        QVERIFY(ScreenNamed(newPrimary));
        change.emplace(window, changedWhileMoving, ScreenNamed(newPrimary));
    }
    SlideWindow(*window, ExitSlideStep);
    QVERIFY(!IsLoaded(*window));
    QVERIFY(recorder.frames.size() > 2);
    if (change)
        QVERIFY(change->changed);

    // Each phase ends less than one step past the monitor's edge: its right
    // edge where the slide turned down, and its top, one window height below
    // the monitor's foot, where it was unloaded. In twips, as the slide
    // counts; the primary's corner, wherever it was, falls out of the
    // differences.
    const int startY = start.y() + Corner.y();
    QRect turn;
    for (const QRect& frame : std::as_const(recorder.frames)) {
        if (frame.y() != startY)
            break;
        turn = frame;
    }
    QVERIFY(!turn.isNull());
    const float step = ExitSlideStep.twips;
    const float pastTheRight = float(turn.x() + turn.width() - rightEdge) * 15;
    QVERIFY2(pastTheRight >= 0 && pastTheRight < step,
             qPrintable(QStringLiteral("turned with its right edge %1 twips past the monitor's")
                            .arg(pastTheRight)));
    const QRect end = window->frameGeometry();
    QCOMPARE(recorder.frames.last(), end);
    const float pastTheFoot = float(end.y() - end.height() - bottomEdge) * 15;
    QVERIFY2(pastTheFoot >= 0 && pastTheFoot < step,
             qPrintable(QStringLiteral("unloaded with its top %1 twips past one height below "
                                       "the monitor's foot")
                            .arg(pastTheFoot)));
}

QTEST_MAIN(TestMonitorLayout)
#include "test_monitor_layout.moc"
