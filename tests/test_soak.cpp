// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Many round trips from the main window to the information window and back,
// in one run, through the real windows: every trip comes back to one fresh
// main window in its load state, the windows left behind are destroyed and
// not merely hidden, and nothing piles up. (bench/ runs the long form and
// watches the resident memory.)
#include "tests/main_window_fixture.h"
#include "tests/user_input.h"
#include "windows/window_set.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace qelvaran;
using namespace qelvaran::testing;

namespace {

constexpr int RoundTrips = 100;

Form* Information()
{
    return LoadedWindow(WindowKind::Information);
}

ImageControl* Banner()
{
    return Information()->findChild<ImageControl*>(QStringLiteral("Image2"));
}

// Deletes what was unloaded, as the event loop does once a handler is over.
void BackInTheEventLoop()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void roundTrips();

private:
    int m_ends = 0;
};

void TestSoak::initTestCase()
{
    RegisterWindows();
    InstallEndRule([this] { ++m_ends; });
}

void TestSoak::cleanup()
{
    UnloadAllWindows();
}

void TestSoak::roundTrips()
{
    Show(WindowKind::Main);
    qsizetype widgetsAfterFirstTrip = 0;
    for (int trip = 1; trip <= RoundTrips; ++trip) {
        // Something for the fresh window to have forgotten.
        // Each control is named before its click: a click that ends its
        // window leaves nothing to look it up in afterwards.
        ClickRow(trip % 25);
        ImageControl* const enlarge = Image(3);
        QCOMPARE(ClickMiddleOf(*enlarge), enlarge);
        const QPointer<Form> main = MainWindow();

        ImageControl* const informationPicture = Image(5);
        QCOMPARE(ClickMiddleOf(*informationPicture), informationPicture);
        QVERIFY(Information() && !MainWindow());
        const QPointer<Form> information = Information();
        ImageControl* const banner = Banner();
        QCOMPARE(ClickMiddleOf(*banner), banner);
        QVERIFY(!Information() && MainWindow());
        QVERIFY(MainWindow() != main);
        BackInTheEventLoop();
        QVERIFY2(main.isNull() && information.isNull(), qPrintable(QString::number(trip)));

        QCOMPARE(List1()->listIndex(), -1);
        QVERIFY(VisibleMarkers().isEmpty());
        QCOMPARE(Text1()->text(), QStringLiteral(" \r\n"));
        QCOMPARE(Text1()->fontSize(), 13.5f);
        // One window, and the same number of widgets after every trip.
        QCOMPARE(QApplication::topLevelWidgets().size(), 1);
        if (trip == 1)
            widgetsAfterFirstTrip = QApplication::allWidgets().size();
        QCOMPARE(QApplication::allWidgets().size(), widgetsAfterFirstTrip);
    }
    QCOMPARE(m_ends, 0);
}

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
