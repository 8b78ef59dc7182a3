// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The toolkit platform chosen for each kind of Linux desktop session: the
// user's own choice, X11, Wayland with and without XWayland, and no display.
// The end-to-end session tests start a few of these sessions for real.
#include "shell/platform/platform_choice.h"

#include <QTest>

using namespace qelvaran;

// Runs ChoosePlatform on session facts given by hand, one data row per kind of session, and checks
// both what it decides about the display and which platform list it picks.
class TestPlatformChoice : public QObject {
    Q_OBJECT

private slots:
    void choosesForTheSession_data();
    void choosesForTheSession();
};

// Each row gives the user's own platform setting (empty when the user set none), whether the
// session is a Wayland one, whether X11 and a Wayland compositor answer, and the expected outcome.
void TestPlatformChoice::choosesForTheSession_data()
{
    QTest::addColumn<QByteArray>("chosenPlatform");
    QTest::addColumn<bool>("waylandSession");
    QTest::addColumn<bool>("x11Reachable");
    QTest::addColumn<bool>("waylandReachable");
    QTest::addColumn<bool>("displayFound");
    // The expected list of platform names, separated by semicolons in order of preference; every
    // row with a platform set by the user expects it empty, so the program picks no list of its
    // own.
    QTest::addColumn<QByteArray>("platforms");

    // No platform set by the user: the program chooses.
    QTest::newRow("X11 session") << QByteArray() << false << true << false << true
                                 << QByteArray("xcb");
    QTest::newRow("X11 session, a Wayland socket at hand")
        << QByteArray() << false << true << true << true << QByteArray("xcb");
    // When both X11 and the compositor answer in a Wayland session, xcb comes first and wayland
    // follows as the fallback.
    QTest::newRow("Wayland session with XWayland")
        << QByteArray() << true << true << true << true << QByteArray("xcb;wayland");
    QTest::newRow("Wayland session without XWayland")
        << QByteArray() << true << false << true << true << QByteArray("wayland");
    QTest::newRow("Wayland session, compositor silent, XWayland answers")
        << QByteArray() << true << true << false << true << QByteArray("xcb");
    QTest::newRow("Wayland session, nothing answers")
        << QByteArray() << true << false << false << false << QByteArray();
    // A reachable Wayland socket counts for nothing outside a Wayland session: with X11 silent, no
    // display is found.
    QTest::newRow("Wayland socket outside a Wayland session")
        << QByteArray() << false << false << true << false << QByteArray();
    QTest::newRow("no display at all")
        << QByteArray() << false << false << false << false << QByteArray();

    // The user's platform stands; only a display that none of its names
    // reaches means there is nothing to run on.
    QTest::newRow("user's xcb, X answers")
        << QByteArray("xcb") << true << true << true << true << QByteArray();
    // The user's xcb stands or falls with X11 alone; a compositor that answers does not rescue it.
    QTest::newRow("user's xcb, X silent")
        << QByteArray("xcb") << true << false << true << false << QByteArray();
    QTest::newRow("user's xcb with options, X silent")
        << QByteArray("xcb:nomitshm") << false << false << false << false << QByteArray();
    QTest::newRow("user's wayland, compositor answers")
        << QByteArray("wayland") << true << false << true << true << QByteArray();
    // X11 answering does not help a user's wayland-egl, so that name is reached only through the
    // compositor.
    QTest::newRow("user's wayland-egl, compositor silent")
        << QByteArray("wayland-egl") << true << true << false << false << QByteArray();
    // For a user's list, one answering name is enough for a display to be found.
    QTest::newRow("user's list, the second answers")
        << QByteArray("wayland;xcb") << true << true << false << true << QByteArray();
    QTest::newRow("user's list with spaces, none answers")
        << QByteArray(" wayland ; xcb ") << false << false << false << false << QByteArray();
    // offscreen needs nothing to answer: the display counts as found with every fact false, and
    // the same holds when it ends a list.
    QTest::newRow("user's offscreen, no display")
        << QByteArray("offscreen") << false << false << false << true << QByteArray();
    QTest::newRow("user's list ending without a display")
        << QByteArray("xcb;offscreen") << false << false << false << true << QByteArray();
}

void TestPlatformChoice::choosesForTheSession()
{
    QFETCH(QByteArray, chosenPlatform);
    QFETCH(bool, waylandSession);
    QFETCH(bool, x11Reachable);
    QFETCH(bool, waylandReachable);
    QFETCH(bool, displayFound);
    QFETCH(QByteArray, platforms);

    // The facts are filled in here rather than read from the environment, so each row gives the
    // same result on any machine.
    SessionFacts facts;
    facts.chosenPlatform = chosenPlatform;
    facts.waylandSession = waylandSession;
    facts.x11Reachable = x11Reachable;
    facts.waylandReachable = waylandReachable;
    const PlatformChoice choice = ChoosePlatform(facts);
    QCOMPARE(choice.displayFound, displayFound);
    QCOMPARE(choice.platforms, platforms);
}

// No application object is created, so ChoosePlatform must decide without one.
QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "test_platform_choice.moc"
