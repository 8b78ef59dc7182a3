// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tests/event_loop.h"
#include "tests/main_window_fixture.h"
#include "windows/main/form1.h"
#include "windows/main/slide_window.h"
#include "windows/window_set.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <optional>

using namespace qelvaran;
using namespace qelvaran::testing;

namespace {

constexpr SlideStep Step = ExitSlideStep;

// Records every position the window takes.
class MoveRecorder : public QObject {
public:
    explicit MoveRecorder(QWidget* window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            positions.append(static_cast<QWidget*>(watched)->pos());
        return false;
    }
    QList<QPoint> positions;
};

// Behaves like a window manager that keeps a window's top edge on the screen.
class ScreenKeeper : public QObject {
public:
    ScreenKeeper(QWidget* window, int lowestTop)
        : m_lowestTop(lowestTop)
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Move && window->y() > m_lowestTop) {
            ++moves;
            window->move(window->x(), m_lowestTop);
        }
        return false;
    }
    int moves = 0;

private:
    int m_lowestTop;
};

// Behaves like a window system that answers every move at once but, for a
// while after the window first passes a height, hands back that older
// position instead (as Wine does while its window manager's reports lag),
// then lets the window go on.
class WindowHeldForAWhile : public QObject {
public:
    WindowHeldForAWhile(QWidget* window, int heldY, int holdMilliseconds)
        : m_heldY(heldY)
        , m_hold(holdMilliseconds)
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::Move || window->y() <= m_heldY)
            return false;
        if (!m_since.isValid())
            m_since.start();
        if (m_since.elapsed() < m_hold) {
            ++handedBack;
            window->move(window->x(), m_heldY);
        }
        return false;
    }
    int handedBack = 0;

private:
    int m_heldY;
    int m_hold;
    QElapsedTimer m_since;
};

// Behaves like a window system on a busy machine: it moves the window at
// once but reports each move only after the slide has given up waiting for
// the report. The reports are held back from the system window and handed
// over later, no longer as the window system's own.
class LateWindowSystem : public QObject {
public:
    LateWindowSystem(QWidget* window, int delayMilliseconds)
        : m_window(window->windowHandle())
        , m_delay(delayMilliseconds)
    {
        // Before the system window's own filters, the slide's among them.
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || event->type() != QEvent::Move || !event->spontaneous())
            return false;
        ++heldBack;
        const auto* move = static_cast<QMoveEvent*>(event);
        QTimer::singleShot(m_delay, this,
                           [window = m_window, position = move->pos(), old = move->oldPos()] {
                               if (!window)
                                   return;
                               QMoveEvent late(position, old);
                               QCoreApplication::sendEvent(window, &late);
                           });
        return true;
    }
    int heldBack = 0;

private:
    QPointer<QWindow> m_window;
    int m_delay;
};

Form1& Main()
{
    return *static_cast<Form1*>(MainWindow());
}

// The offscreen platform's one monitor, 800 by 800 pixels from the corner
// Left and Top count from, in twips: its right and bottom edges are its width
// and its height.
float ScreenWidth()
{
    return float(QGuiApplication::primaryScreen()->geometry().width()) * 15;
}
float ScreenHeight()
{
    return float(QGuiApplication::primaryScreen()->geometry().height()) * 15;
}

} // namespace

class TestSlideWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void slidesRightThenDownAndUnloads();
    void windowAtTheRightEdgeOnlyMovesDown_data();
    void windowAtTheRightEdgeOnlyMovesDown();
    void windowPastBothLimitsUnloadsAtOnce();
    void stepsThatCannotEndAreRefused_data();
    void stepsThatCannotEndAreRefused();
    void handlersRunDuringTheSlide();
    void secondSlideInsideTheFirst();
    void unloadDuringTheSlideEndsIt();
    void windowDestroyedWhileTheSlideWaits();
    void unloadWhileTheWindowSystemAnswersAMove();
    void windowManagerThatKeepsTheWindowOnScreen();
    void movesReportedLate_data();
    void movesReportedLate();
    void windowHeldForAWhileSlidesOn();
    void exitPictureEndsTheProgram();

private:
    int m_ends = 0;
};

void TestSlideWindow::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), 1);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    RegisterWindows();
    InstallEndRule([this] { ++m_ends; });
}

void TestSlideWindow::init()
{
    Show(WindowKind::Main);
    QVERIFY(MainWindow());
    m_ends = 0;
}

void TestSlideWindow::cleanup()
{
    UnloadAllWindows();
}

void TestSlideWindow::slidesRightThenDownAndUnloads()
{
    QPointer<Form> window = MainWindow();
    const QPoint start = window->pos();
    MoveRecorder recorder(window);
    SlideWindow(*window, Step);

    QVERIFY(!IsLoaded(*window) && !window->isVisible());
    // Right first, then down; never both at once, never back.
    QVERIFY(recorder.positions.size() > 2);
    bool down = false;
    QPoint previous = start;
    for (const QPoint& position : std::as_const(recorder.positions)) {
        down = down || position.y() != previous.y();
        QVERIFY(down ? position.x() == previous.x() && position.y() > previous.y()
                     : position.x() > previous.x() && position.y() == previous.y());
        previous = position;
    }
    // Each phase ends within one step past its limit.
    const float right = window->widthTwips() + window->leftTwips();
    QVERIFY(right >= ScreenWidth() && right < ScreenWidth() + Step.twips);
    const float below = window->topTwips() - window->heightTwips();
    QVERIFY(below >= ScreenHeight() && below < ScreenHeight() + Step.twips);
}

void TestSlideWindow::windowAtTheRightEdgeOnlyMovesDown_data()
{
    QTest::addColumn<int>("pastTheEdge"); // pixels
    QTest::newRow("exactly at the edge") << 0;
    QTest::newRow("past the edge") << 30;
}

void TestSlideWindow::windowAtTheRightEdgeOnlyMovesDown()
{
    QFETCH(int, pastTheEdge);
    Form& window = Main();
    window.setLeftTwips(ScreenWidth() - window.widthTwips() + float(pastTheEdge) * 15);
    QCOMPARE(window.widthTwips() + window.leftTwips(), ScreenWidth() + float(pastTheEdge) * 15);
    const int left = window.x();
    MoveRecorder recorder(&window);
    SlideWindow(window, Step);
    QVERIFY(!recorder.positions.isEmpty());
    for (const QPoint& position : std::as_const(recorder.positions))
        QCOMPARE(position.x(), left);
    QVERIFY(window.topTwips() - window.heightTwips() >= ScreenHeight());
}

void TestSlideWindow::windowPastBothLimitsUnloadsAtOnce()
{
    Form& window = Main();
    window.setLeftTwips(ScreenWidth());
    window.setTopTwips(ScreenHeight() + window.heightTwips());
    RunEventLoopFor(10);
    bool eventHandled = false;
    QTimer::singleShot(0, &window, [&] { eventHandled = true; });
    const QPoint position = window.pos();

    SlideWindow(window, Step);
    QVERIFY(!IsLoaded(window));
    QVERIFY(!eventHandled);
    QCOMPARE(window.pos(), position);
}

void TestSlideWindow::stepsThatCannotEndAreRefused_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -650;
}

void TestSlideWindow::stepsThatCannotEndAreRefused()
{
    QFETCH(int, step);
    Form& window = Main();
    const QPoint position = window.pos();
    SlideWindow(window, SlideStep{static_cast<std::int16_t>(step)});
    QVERIFY(IsLoaded(window));
    QCOMPARE(window.pos(), position);
}

void TestSlideWindow::handlersRunDuringTheSlide()
{
    // A choice made while the window slides is handled at the next step.
    int rowDuringSlide = -2;
    QTimer::singleShot(0, MainWindow(), [&] {
        ClickRow(9);
        rowDuringSlide = List1()->listIndex();
    });
    SlideWindow(Main(), Step);
    QCOMPARE(rowDuringSlide, 9);
}

void TestSlideWindow::secondSlideInsideTheFirst()
{
    QPointer<Form> window = MainWindow();
    QPoint whereTheInnerSlideEnded;
    // The exit picture clicked again at the first step of the slide.
    QTimer::singleShot(0, window, [&] {
        QTest::mouseClick(Image(6), Qt::LeftButton, {}, QPoint(20, 80));
        whereTheInnerSlideEnded = window->pos();
    });
    MoveRecorder recorder(window);
    SlideWindow(*window, Step);
    QVERIFY(window.isNull() || !IsLoaded(*window));
    QVERIFY(!whereTheInnerSlideEnded.isNull());
    QCOMPARE(recorder.positions.last(), whereTheInnerSlideEnded);
    RunEventLoopFor(20);
    QVERIFY(m_ends > 0);
}

void TestSlideWindow::unloadDuringTheSlideEndsIt()
{
    QPointer<Form> window = MainWindow();
    QPoint whereItWasUnloaded;
    int steps = 0;
    MoveRecorder recorder(window);
    // Closed through the window manager after a few steps.
    std::function<void()> closeLater = [&] {
        if (++steps < 4) {
            QTimer::singleShot(0, window, closeLater);
            return;
        }
        window->close();
        whereItWasUnloaded = window->pos();
    };
    QTimer::singleShot(0, window, closeLater);
    SlideWindow(*window, Step);
    // The window may already be gone; nothing moved it after its unload.
    QVERIFY(window.isNull() || !IsLoaded(*window));
    QVERIFY(!recorder.positions.isEmpty());
    QCOMPARE(recorder.positions.last(), whereItWasUnloaded);
    QCOMPARE(steps, 4);
}

// Runs the action at the next pass of event handling, wherever events are
// handled: in a step of the slide, or while a move waits for the window system.
void AtTheNextPass(QObject* context, const std::function<void()>& action)
{
    QMetaObject::invokeMethod(context, action, Qt::QueuedConnection);
}

void TestSlideWindow::windowDestroyedWhileTheSlideWaits()
{
    // Posted events are handled while a move waits for the window system, the
    // deletion of an unloaded window among them: here the window is closed
    // there and its deletion handled, as when a second slide started inside
    // the wait ends. The first slide must not touch the window afterwards.
    QPointer<Form> window = MainWindow();
    QObject context;
    AtTheNextPass(&context, [&] {     // the first step of the slide
        AtTheNextPass(&context, [&] { // the wait for its move
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    });
    SlideWindow(*window, Step);
    QVERIFY(window.isNull());
    QVERIFY(!AnyWindowLoaded());
    RunEventLoopFor(20);
    QVERIFY(m_ends > 0);
}

void TestSlideWindow::unloadWhileTheWindowSystemAnswersAMove()
{
    // Closed from the window system's report of the third move, while the
    // slide waits for it: the slide stops there and touches the window no more.
    class CloseOnThirdMove : public QObject {
    public:
        explicit CloseOnThirdMove(Form* window)
            : m_window(window)
        {
            window->windowHandle()->installEventFilter(this);
        }
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Move && event->spontaneous() && ++moves == 3 && m_window)
                m_window->close();
            return false;
        }
        int moves = 0;

    private:
        QPointer<Form> m_window;
    };
    QPointer<Form> window = MainWindow();
    CloseOnThirdMove closer(window);
    MoveRecorder recorder(window);
    SlideWindow(*window, Step);
    QCOMPARE(closer.moves, 3);
    QCOMPARE(recorder.positions.size(), 3); // no move after the close
    QVERIFY(window.isNull() || !IsLoaded(*window));
}

void TestSlideWindow::windowManagerThatKeepsTheWindowOnScreen()
{
    QPointer<Form> window = MainWindow();
    const QRect screen = Main().screen()->geometry();
    const int lowestTop = screen.y() + screen.height() - 22;
    ScreenKeeper keeper(window, lowestTop);
    SlideWindow(*window, Step);
    // The slide ends all the same, once the window has been held at the
    // bottom for a while: a second or so of steps at a tenth of a second's
    // pace, not moves asked as fast as they are refused.
    QVERIFY(!IsLoaded(*window));
    QCOMPARE(window->y(), lowestTop);
    QVERIFY(keeper.moves > 0 && keeper.moves < 40);
}

void TestSlideWindow::movesReportedLate_data()
{
    QTest::addColumn<bool>("keptOnScreen");
    QTest::newRow("moved as asked") << false;
    QTest::newRow("kept on the screen") << true;
}

// A move reported after the wait for it is progress when the window stands
// further on: the slide reaches its limits as when every move is reported in
// time. A window that the window manager holds still stalls and ends.
void TestSlideWindow::movesReportedLate()
{
    QFETCH(bool, keptOnScreen);
    QPointer<Form> window = MainWindow();
    const QRect screen = Main().screen()->geometry();
    const int lowestTop = screen.y() + screen.height() - 22;
    std::optional<ScreenKeeper> keeper;
    if (keptOnScreen)
        keeper.emplace(window, lowestTop);
    LateWindowSystem late(window, 150);
    MoveRecorder recorder(window);
    SlideWindow(*window, Step);

    QVERIFY(!IsLoaded(*window));
    QVERIFY(late.heldBack > 0);
    if (keptOnScreen) {
        QCOMPARE(window->y(), lowestTop);
        QVERIFY(keeper->moves > 0 && keeper->moves < 40);
        return;
    }
    // Far more steps than the stall allows, none of them reported in time.
    QVERIFY(recorder.positions.size() > 20);
    const float right = window->widthTwips() + window->leftTwips();
    QVERIFY(right >= ScreenWidth() && right < ScreenWidth() + Step.twips);
    const float below = window->topTwips() - window->heightTwips();
    QVERIFY(below >= ScreenHeight() && below < ScreenHeight() + Step.twips);
}

// Many quick steps handed back to where the window stood are not yet a window
// held for good: once the window system lets it go, the slide goes on to the
// limits.
void TestSlideWindow::windowHeldForAWhileSlidesOn()
{
    QPointer<Form> window = MainWindow();
    WindowHeldForAWhile held(window, window->y() + 100, 400);
    SlideWindow(*window, Step);

    QVERIFY(!IsLoaded(*window));
    QVERIFY(held.handedBack > 8);
    const float right = window->widthTwips() + window->leftTwips();
    QVERIFY(right >= ScreenWidth() && right < ScreenWidth() + Step.twips);
    const float below = window->topTwips() - window->heightTwips();
    QVERIFY(below >= ScreenHeight() && below < ScreenHeight() + Step.twips);
}

void TestSlideWindow::exitPictureEndsTheProgram()
{
    QPointer<Form> window = MainWindow();
    QTest::mouseClick(Image(6), Qt::LeftButton, {}, QPoint(20, 80));
    QVERIFY(!IsLoaded(*window));
    QVERIFY(!AnyWindowLoaded());
    RunEventLoopFor(20);
    QVERIFY(m_ends > 0);
}

QTEST_MAIN(TestSlideWindow)
#include "test_slide_window.moc"
