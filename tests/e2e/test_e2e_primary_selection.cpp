// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The biography box and the desktop's primary selection, on a private Xvfb
// desktop: another program (xclip) owns the primary selection, the user
// selects in the biography box with the mouse, and the other program's
// selection stays as it was, its owner and its text.
#include "tests/e2e/child_process.h"
#include "tests/e2e/desktop_session.h"
#include "tests/e2e/program_facts.h"
#include "tests/e2e/program_walk.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/x_driver.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>

using namespace qelvaran::e2e;

namespace {

constexpr char OtherProgramsText[] = "text another program selected";

} // namespace

class TestE2ePrimarySelection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void selectingInBiographyLeavesPrimarySelection_data();
    void selectingInBiographyLeavesPrimarySelection();

private:
    XDriver& x() { return m_desktop.driver(); }
    QStringList environment() const { return m_desktop.programEnvironment(); }
    QString primaryText();

    DesktopSession m_desktop;
    QString m_xclip;
    ChildProcess m_owner;
    ChildProcess m_program;
    ProgramWalk m_walk{m_desktop, m_program};
};

void TestE2ePrimarySelection::initTestCase()
{
    m_xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    QVERIFY2(!m_xclip.isEmpty(), "xclip is not installed (Debian package xclip)");
    QVERIFY2(m_desktop.start(), qPrintable(m_desktop.error()));
}

void TestE2ePrimarySelection::cleanup()
{
    SaveScreenOnFailure(x(), QStringLiteral("e2e-selection-failure"));
    m_program.stop();
    m_owner.stop();
}

// The primary selection's text as another program pastes it.
QString TestE2ePrimarySelection::primaryText()
{
    const QString output = m_desktop.scratchFile(QStringLiteral("primary.txt"));
    QFile::remove(output);
    ChildProcess reader;
    if (!reader.start(
            m_xclip,
            {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("primary")},
            environment(), output) ||
        !waitUntil([&] { return !reader.running(); }))
        return QStringLiteral("(xclip -o did not finish)");
    return reader.output();
}

void TestE2ePrimarySelection::selectingInBiographyLeavesPrimarySelection_data()
{
    // Places in the biography box, in its own pixels.
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("drag over lines") << QPoint(220, 20) << QPoint(40, 90) << false;
    QTest::newRow("double click on a word") << QPoint(150, 20) << QPoint(150, 20) << true;
}

void TestE2ePrimarySelection::selectingInBiographyLeavesPrimarySelection()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, doubleClick);

    const QString text = m_desktop.scratchFile(QStringLiteral("selected.txt"));
    {
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(OtherProgramsText);
    }
    // In the foreground (-quiet): it serves the selection until it is ended.
    QVERIFY(m_owner.start(m_xclip,
                          {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                           QStringLiteral("primary"), QStringLiteral("-i"), text},
                          environment(), m_desktop.scratchFile(QStringLiteral("xclip.log"))));
    WindowId owner = 0;
    QVERIFY(waitUntil([&] { return (owner = x().selectionOwner("PRIMARY")) != 0; }));
    QCOMPARE(primaryText(), QString::fromUtf8(OtherProgramsText));

    QVERIFY(m_program.start(QStringLiteral(QELVARAN_PROGRAM), {}, environment()));
    const std::optional<ClientWindow> main = m_walk.reach(MainWindow);
    QVERIFY(main);
    const QRect biography = BiographyArea.translated(main->clientArea.topLeft());
    const QImage empty = x().grab(biography);
    m_walk.clickIn(*main, FirstListRow);
    // The biography is shown once the box's pixels have changed and settled.
    QImage shown = empty;
    QVERIFY(waitUntil([&] {
        const QImage now = x().grab(biography);
        const bool settled = now == shown && now != empty;
        shown = now;
        return settled;
    }));

    if (doubleClick) {
        x().click(biography.topLeft() + from);
        x().click(biography.topLeft() + from);
    } else {
        x().drag(biography.topLeft() + from, biography.topLeft() + to);
    }
    // The selection shows in the box: it was made.
    QVERIFY2(waitUntil([&] { return x().grab(biography) != shown; }),
             "the mouse selected nothing in the biography box");
    // A box that takes the selection does so as the button is released:
    // the owner is watched for a while after.
    const bool taken = waitUntil([&] { return x().selectionOwner("PRIMARY") != owner; },
                                 std::chrono::milliseconds(2'000));
    QVERIFY2(!taken, "the biography box took the primary selection");
    QCOMPARE(x().selectionOwner("PRIMARY"), owner);
    QCOMPARE(primaryText(), QString::fromUtf8(OtherProgramsText));
    QVERIFY(m_owner.running());
}

QTEST_GUILESS_MAIN(TestE2ePrimarySelection)
#include "test_e2e_primary_selection.moc"
