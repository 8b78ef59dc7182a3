// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/form.h"
#include "tests/event_loop.h"
#include "tests/window_fixture.h"

#include <QPointer>
#include <QTest>
#include <functional>

using namespace qelvaran;
using namespace qelvaran::testing;

namespace {

// A window that records its loads and can run an action as if one of its
// controls had been clicked.
class ProbeForm : public Form {
public:
    // Every kind is built with a fixed frame at 1500, 1500 twips, 3000 by 1500, which is 100, 100,
    // 200 by 100 pixels at 15 twips a pixel.
    explicit ProbeForm(WindowKind kind)
        : Form(kind, Frame::Fixed, {1500, 1500, 3000, 1500})
    {
        ++constructed;
    }
    // The shell has put the window on top before its load work.
    void formLoad() override
    {
        // Records the window's state at the moment of loading, so a test can check that the shell
        // showed it on top before its load work ran.
        visibleDuringLoad = isVisible();
        onTopDuringLoad = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        clientAreaDuringLoad = geometry();
        ++loads;
    }
    // Runs the handler on the caller's stack with this window, so an Unload inside it happens
    // while the window's own code is still running.
    void click(const std::function<void(ProbeForm&)>& handler) { handler(*this); }

    bool visibleDuringLoad = false;
    bool onTopDuringLoad = false;
    QRect clientAreaDuringLoad;
    int loads = 0;
    // Shared by every ProbeForm and reset in init, so a test can tell a reused window (count stays
    // 1) from a freshly built one.
    static inline int constructed = 0;
};

// The static_cast holds only because initTestCase makes every kind a ProbeForm; a kind not loaded
// gives null.
ProbeForm* Loaded(WindowKind kind)
{
    return static_cast<ProbeForm*>(LoadedWindow(kind));
}

} // namespace

class TestWindowLifetime : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showLoadsOnceAndShowsDuringLoad();
    void unloadTakesTheWindowAwayAtOnce();
    void showAfterUnloadBuildsAFreshWindow();
    void unloadFromTheWindowsOwnHandler();
    void endRule_data();
    void endRule();
    void closingThroughTheWindowManagerUnloadsAndEnds();

private:
    // Counts the end rule's calls; tests zero it after earlier events have run so only their own
    // ends count.
    int m_ends = 0;
};

void TestWindowLifetime::initTestCase()
{
    // Each kind is built as a ProbeForm, capturing the kind by value for the factory's later
    // calls.
    for (WindowKind kind : AllWindowKinds)
        SetFormFactory(kind, [kind] { return std::make_unique<ProbeForm>(kind); });
    // The end rule only counts, so the test process keeps running when the last window goes.
    InstallEndRule([this] { ++m_ends; });
}

void TestWindowLifetime::init()
{
    ProbeForm::constructed = 0;
}

void TestWindowLifetime::cleanup()
{
    // Leaves no window loaded for the next test, which showLoadsOnceAndShowsDuringLoad relies on
    // at its start.
    UnloadAllWindows();
}

void TestWindowLifetime::showLoadsOnceAndShowsDuringLoad()
{
    QVERIFY(!AnyWindowLoaded());
    Show(WindowKind::Start);
    ProbeForm* start = Loaded(WindowKind::Start);
    QVERIFY(start);
    QCOMPARE(start->loads, 1);
    QVERIFY(start->visibleDuringLoad);
    QVERIFY(start->onTopDuringLoad);
    // Where it is designed (1500, 1500 twips: 100, 100 pixels), 3000 by 1500.
    QCOMPARE(start->clientAreaDuringLoad, QRect(100, 100, 200, 100));
    QVERIFY(start->isVisible());
    QVERIFY(start->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(start->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(start->geometry(), QRect(100, 100, 200, 100));
    QVERIFY(!LoadedWindow(WindowKind::Introduction));

    // Showing a loaded window neither builds nor loads it again.
    Show(WindowKind::Start);
    QCOMPARE(Loaded(WindowKind::Start), start);
    QCOMPARE(start->loads, 1);
    QCOMPARE(ProbeForm::constructed, 1);
}

void TestWindowLifetime::unloadTakesTheWindowAwayAtOnce()
{
    Show(WindowKind::Main);
    // A QPointer shows when deferred deletion finally destroys the window; until then the object
    // can still be used after Unload.
    QPointer<Form> main = LoadedWindow(WindowKind::Main);
    Unload(*main);
    QVERIFY(!LoadedWindow(WindowKind::Main));
    QVERIFY(!IsLoaded(*main));
    QVERIFY(!main->isVisible());
    QVERIFY(!AnyWindowLoaded());
    // Unloading again changes nothing.
    Unload(*main);
    // Only once deferred deletions are delivered is the window object gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(main.isNull());
}

void TestWindowLifetime::showAfterUnloadBuildsAFreshWindow()
{
    Show(WindowKind::Main);
    ProbeForm* first = Loaded(WindowKind::Main);
    first->setWindowTitle(QStringLiteral("changed at run time"));
    Unload(*first);
    Show(WindowKind::Main);
    ProbeForm* second = Loaded(WindowKind::Main);
    QVERIFY(second && second != first);
    QCOMPARE(second->loads, 1);
    // The second window's empty title shows that changes made at run time die with the unloaded
    // window.
    QVERIFY(second->windowTitle().isEmpty());
    QCOMPARE(ProbeForm::constructed, 2);
}

void TestWindowLifetime::unloadFromTheWindowsOwnHandler()
{
    Show(WindowKind::Start);
    QPointer<ProbeForm> start = Loaded(WindowKind::Start);
    start->click([](ProbeForm& self) {
        Show(WindowKind::Introduction);
        Unload(self);
        // The window object lives on until control is back in the event loop.
        QVERIFY(!self.isVisible());
    });
    QVERIFY(!start.isNull());
    QVERIFY(Loaded(WindowKind::Introduction));
    // Returning to the event loop lets the deferred deletion of the start window happen.
    RunEventLoopFor(20);
    QVERIFY(start.isNull());
}

void TestWindowLifetime::endRule_data()
{
    QTest::addColumn<bool>("unloadFirst");
    QTest::addColumn<bool>("showAnother");
    QTest::addColumn<bool>("ends");

    // The end comes only when the last window is unloaded and no other is shown within the same
    // handler.
    QTest::newRow("show, then unload the last") << false << true << false;
    QTest::newRow("unload the last, then show") << true << true << false;
    QTest::newRow("unload the last alone") << true << false << true;
}

void TestWindowLifetime::endRule()
{
    QFETCH(bool, unloadFirst);
    QFETCH(bool, showAnother);
    QFETCH(bool, ends);

    Show(WindowKind::Information);
    // Lets the show's events run first, so the ends counted afterwards come only from the handler
    // below.
    RunEventLoopFor(10);
    m_ends = 0;
    bool anyLoadedInBetween = true;
    // As one handler of the information window, like its banner's click.
    QTimer::singleShot(0, Loaded(WindowKind::Information), [&] {
        ProbeForm& self = *Loaded(WindowKind::Information);
        if (unloadFirst) {
            Unload(self);
            // In the second row nothing is loaded here, yet no end follows, so the end is not
            // decided at the moment of unloading.
            anyLoadedInBetween = AnyWindowLoaded();
            if (showAnother)
                Show(WindowKind::Main);
        } else {
            Show(WindowKind::Main);
            Unload(self);
        }
    });
    RunEventLoopFor(50);
    QCOMPARE(m_ends > 0, ends);
    QCOMPARE(AnyWindowLoaded(), !ends);
    if (unloadFirst)
        QVERIFY(!anyLoadedInBetween);
}

void TestWindowLifetime::closingThroughTheWindowManagerUnloadsAndEnds()
{
    Show(WindowKind::Start);
    QPointer<ProbeForm> start = Loaded(WindowKind::Start);
    RunEventLoopFor(10);
    m_ends = 0;
    // close() returns false because the close event is not accepted; the window is unloaded
    // instead of being closed and destroyed at once.
    QVERIFY(start->close() == false); // the close is taken as an unload instead
    QVERIFY(!LoadedWindow(WindowKind::Start));
    QVERIFY(!start.isNull() && !start->isVisible());
    RunEventLoopFor(20);
    QVERIFY(start.isNull());
    // The start window was the only one loaded, so its unload through the window manager triggers
    // the end rule.
    QVERIFY(m_ends > 0);
}

QTEST_MAIN(TestWindowLifetime)
#include "test_window_lifetime.moc"
