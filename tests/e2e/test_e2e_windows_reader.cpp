// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The Windows program as a Windows screen reader (Narrator, NVDA) gets it
// through UI Automation: the installed program runs under Wine on a private
// Xvfb display under openbox and is walked with the keys alone, from launch
// to the exit picture. At each step a UI Automation client of our own
// (tests/wine/uia_tree.cpp, run under the same Wine) reads the tree of every
// window of the program, as a reader reads it; the test finds the focused
// element in it as the deepest one that has the keyboard focus and can take
// it, and compares the focus, the window and the controls a reader names
// with what the user should hear.
//
// Given by the environment: QELVARAN_READER_WINE, Wine's loader (one that
// tests/wine/reader_walk.sh finds serves the walk);
// QELVARAN_READER_CLIENT, uia_tree.exe; QELVARAN_READER_PROGRAM, the installed
// program's Windows path; WINEPREFIX, the prefix it is installed in.
#include "content/introduction_text.h"
#include "content/prophet_catalogue.h"
#include "shell/content_text.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/desktop_session.h"
#include "tests/e2e/program_facts.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/wine_server.h"
#include "tests/e2e/x_driver.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <optional>

using namespace qelvaran;
using namespace qelvaran::e2e;

namespace {

// One element of a window's tree as the reader reads it.
struct Element {
    int depth = 0;
    QString type; // the control type's name: "Button", "Edit"
    bool focused = false;
    bool focusable = false;
    QString name;
    QString help;

    QString describe() const { return QStringLiteral("%1 \"%2\"").arg(type, name); }
};

// A window of the program and its elements, the window itself first.
using Tree = QList<Element>;

QString Unescaped(QString field)
{
    return field.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

// The windows as uia_tree.exe prints them (see there).
QList<Tree> ParseTrees(const QString& output)
{
    QList<Tree> trees;
    const QStringList lines = output.split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("window "))) {
            trees.append(Tree());
            continue;
        }
        const QStringList fields = line.split(u'\t');
        if (trees.isEmpty() || fields.size() != 6)
            continue;
        trees.last().append({fields[0].toInt(), fields[1], fields[2] == QLatin1String("1"),
                             fields[3] == QLatin1String("1"), Unescaped(fields[4]),
                             Unescaped(fields[5])});
    }
    return trees;
}

// The deepest element that has the keyboard focus and can take it: Wine's
// UI Automation answers a question for the focused element with the
// desktop, so a reader's focus is found in the tree.
std::optional<Element> FocusedElement(const QList<Tree>& trees, QString* window)
{
    std::optional<Element> focused;
    for (const Tree& tree : trees) {
        for (const Element& element : tree) {
            if (element.focused && element.focusable &&
                (!focused || element.depth > focused->depth)) {
                focused = element;
                if (window && !tree.isEmpty())
                    *window = tree.first().name;
            }
        }
    }
    return focused;
}

QString Printed(const Tree& tree)
{
    QStringList lines;
    for (const Element& element : tree) {
        QString line = QString(element.depth * 2, u' ') + element.describe();
        if (element.focusable)
            line += element.focused ? QLatin1String(" [focused]") : QLatin1String(" [focusable]");
        if (!element.help.isEmpty())
            line += QStringLiteral(" help: %1 characters").arg(element.help.size());
        lines.append(line);
    }
    return lines.join(u'\n');
}

int UnnamedImages(const Tree& tree)
{
    return int(std::count_if(tree.begin(), tree.end(), [](const Element& element) {
        return element.type == QLatin1String("Image") && element.name.isEmpty();
    }));
}

int Count(const Tree& tree, const QString& type, const QString& name = {})
{
    return int(std::count_if(tree.begin(), tree.end(), [&](const Element& element) {
        return element.type == type && (name.isNull() || element.name == name);
    }));
}

QString IntroductionText()
{
    QStringList lines;
    for (std::u16string_view line : IntroductionLines)
        lines.append(ToQString(line));
    return lines.join(u'\n');
}

} // namespace

class TestE2eWindowsReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void keyboardWalkAsRead();

private:
    // Every window of the program with its tree, as a reader reads it now;
    // empty when the reader could not read them.
    QList<Tree> read();

    QString m_wine;
    QString m_client;
    QString m_program;
    DesktopSession m_desktop;
    ChildProcess m_running;
    // Why the last reading read nothing, when it failed.
    QString m_readerTrouble;
};

void TestE2eWindowsReader::initTestCase()
{
    m_wine = qEnvironmentVariable("QELVARAN_READER_WINE");
    m_client = qEnvironmentVariable("QELVARAN_READER_CLIENT");
    m_program = qEnvironmentVariable("QELVARAN_READER_PROGRAM");
    QVERIFY2(!m_wine.isEmpty() && !m_program.isEmpty() && QFileInfo::exists(m_client),
             "QELVARAN_READER_WINE, QELVARAN_READER_CLIENT and QELVARAN_READER_PROGRAM name "
             "Wine, uia_tree.exe and the installed program");
    QVERIFY2(qEnvironmentVariableIsSet("WINEPREFIX"), "WINEPREFIX names the prefix to run in");
    QVERIFY2(m_desktop.start(), qPrintable(m_desktop.error()));
}

void TestE2eWindowsReader::cleanup()
{
    const bool started = m_running.pid() != 0;
    m_running.stop();
    // The prefix is left as the walk found it: its server and the desktop it
    // holds end with the program's last process.
    if (started) {
        const QString trouble = EndWineServer(m_wine, m_desktop.programEnvironment());
        QVERIFY2(trouble.isEmpty(), qPrintable(trouble));
    }
}

QList<Tree> TestE2eWindowsReader::read()
{
    QProcess reader;
    QStringList environment = m_desktop.programEnvironment();
    reader.setEnvironment(environment);
    reader.start(m_wine, {m_client, QFileInfo(m_program).fileName()});
    // A reader stuck in Wine is ended; the caller reads again.
    if (!reader.waitForFinished(60'000)) {
        reader.kill();
        reader.waitForFinished();
        m_readerTrouble = QStringLiteral("uia_tree.exe did not end within a minute");
        return {};
    }
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        m_readerTrouble = QStringLiteral("uia_tree.exe ended with status %1: %2")
                              .arg(reader.exitCode())
                              .arg(QString::fromUtf8(reader.readAllStandardError()).trimmed());
        return {};
    }
    m_readerTrouble.clear();
    return ParseTrees(QString::fromUtf8(reader.readAllStandardOutput()));
}

void TestE2eWindowsReader::keyboardWalkAsRead()
{
    const QString start = StartWindow.title;
    const QString introduction = IntroductionWindowName;
    const QString main = MainWindow.title;
    const QString information = InformationWindowName;
    const QString adam = ToQString(ProphetCatalogue.at(0).Label);
    struct Step {
        QString keys; // keysyms, "+" between a modifier and its key
        QString type; // the focused element's control type
        QString name;
        QString window; // the one window of the program on show
        bool chosen;    // whether a prophet has been chosen in this main window
    };
    const QList<Step> steps{
        {{}, QStringLiteral("Button"), EnterName, start, false},
        {QStringLiteral("Return"), QStringLiteral("Button"), EnterName, introduction, false},
        {QStringLiteral("Return"), QStringLiteral("Edit"), BiographyName, main, false},
        {QStringLiteral("Tab"), QStringLiteral("List"), ListName, main, false},
        {QStringLiteral("Down"), QStringLiteral("ListItem"), adam, main, true},
        {QStringLiteral("Tab"), QStringLiteral("Button"), EnlargeName, main, true},
        {QStringLiteral("Tab"), QStringLiteral("Button"), ShrinkName, main, true},
        {QStringLiteral("Tab"), QStringLiteral("Button"), InformationName, main, true},
        {QStringLiteral("Tab"), QStringLiteral("Button"), ExitName, main, true},
        {QStringLiteral("Tab"), QStringLiteral("Edit"), BiographyName, main, true},
        {QStringLiteral("Shift_L+ISO_Left_Tab"), QStringLiteral("Button"), ExitName, main, true},
        {QStringLiteral("Shift_L+ISO_Left_Tab"), QStringLiteral("Button"), InformationName, main,
         true},
        {QStringLiteral("space"), QStringLiteral("Button"), BannerName, information, false},
        {QStringLiteral("Escape"), QStringLiteral("Edit"), BiographyName, main, false},
        {QStringLiteral("Tab"), QStringLiteral("List"), ListName, main, false},
        {QStringLiteral("Tab"), QStringLiteral("Button"), InformationName, main, false},
        {QStringLiteral("Return"), QStringLiteral("Button"), BannerName, information, false},
        {QStringLiteral("Return"), QStringLiteral("Edit"), BiographyName, main, false},
        {QStringLiteral("Tab"), QStringLiteral("List"), ListName, main, false},
        {QStringLiteral("Tab"), QStringLiteral("Button"), InformationName, main, false},
        {QStringLiteral("Tab"), QStringLiteral("Button"), ExitName, main, false},
    };

    QVERIFY(m_running.start(m_wine, {m_program}, m_desktop.programEnvironment(),
                            m_desktop.scratchFile(QStringLiteral("program.log"))));
    XDriver& x = m_desktop.driver();
    QStringList transcript;
    QString lastWindow;
    for (const Step& step : steps) {
        if (!step.keys.isEmpty()) {
            QStringList modifiers = step.keys.split(u'+');
            const QString key = modifiers.takeLast();
            x.pressKey(key, modifiers);
        }
        QList<Tree> trees;
        std::optional<Element> focus;
        QString window;
        QElapsedTimer stepTime;
        stepTime.start();
        int reads = 0;
        const bool reached = waitUntil(
            [&] {
                trees = read();
                ++reads;
                window.clear();
                focus = FocusedElement(trees, &window);
                return trees.size() == 1 && focus && focus->type == step.type &&
                       focus->name == step.name && window == step.window;
            },
            step.keys.isEmpty() ? StartUpTimeout * 4 : DefaultTimeout * 6);
        QStringList shown;
        for (const Tree& tree : std::as_const(trees))
            shown.append(tree.isEmpty() ? QString() : tree.first().describe());
        transcript.append(QStringLiteral("%1: %2 in %3")
                              .arg(step.keys.isEmpty() ? QStringLiteral("launch") : step.keys,
                                   focus ? focus->describe() : QStringLiteral("nothing"),
                                   shown.join(QStringLiteral(", "))));
        qInfo("%s (%d readings, %lld ms)", qPrintable(transcript.last()), reads,
              stepTime.elapsed());
        // Where nothing was read, why: the reader's last trouble, and the
        // program's state and output.
        const QString unread =
            !trees.isEmpty()
                ? Printed(trees.first())
                : QStringLiteral("no window read (%1); the program %2, its output:\n%3")
                      .arg(m_readerTrouble.isEmpty() ? QStringLiteral("the reader found none")
                                                     : m_readerTrouble,
                           m_running.running() ? QStringLiteral("runs") : m_running.howItEnded(),
                           m_running.output());
        QVERIFY2(reached, qPrintable(QStringLiteral("expected %1 \"%2\" in \"%3\"; read:\n")
                                         .arg(step.type, step.name, step.window) +
                                     transcript.join(u'\n') + u'\n' + unread));
        const Tree& tree = trees.first();
        if (step.window != lastWindow)
            qInfo("%s",
                  qPrintable(QStringLiteral("The tree of \"%1\" as read:\n").arg(step.window) +
                             Printed(tree)));
        lastWindow = step.window;

        // What a reader names in the window: the controls that act or tell,
        // and no picture without a name.
        const QString context = Printed(tree);
        QCOMPARE(tree.first().type, QStringLiteral("Window"));
        QVERIFY2(UnnamedImages(tree) == 0, qPrintable(context));
        if (step.window == start) {
            QVERIFY2(Count(tree, QStringLiteral("Button"), EnterName) == 1, qPrintable(context));
        } else if (step.window == introduction) {
            QVERIFY2(Count(tree, QStringLiteral("Button"), EnterName) == 1, qPrintable(context));
            QVERIFY2(Count(tree, QStringLiteral("Edit"), QStringLiteral(u"نص المقدمة")) == 1,
                     qPrintable(context));
            // The introduction, said with the window's name as it opens.
            QCOMPARE(tree.first().help, IntroductionText());
        } else if (step.window == main) {
            QVERIFY2(Count(tree, QStringLiteral("Edit"), BiographyName) == 1, qPrintable(context));
            QVERIFY2(Count(tree, QStringLiteral("List"), ListName) == 1, qPrintable(context));
            QVERIFY2(Count(tree, QStringLiteral("ListItem")) == int(ProphetCatalogue.size()),
                     qPrintable(context));
            QVERIFY2(Count(tree, QStringLiteral("ListItem"), adam) == 1, qPrintable(context));
            QVERIFY2(Count(tree, QStringLiteral("Image"), TreeName) == 1, qPrintable(context));
            for (const QString& button : {InformationName, ExitName})
                QVERIFY2(Count(tree, QStringLiteral("Button"), button) == 1, qPrintable(context));
            // The enlarge and shrink pictures show from the first choice on.
            for (const QString& button : {EnlargeName, ShrinkName})
                QVERIFY2(Count(tree, QStringLiteral("Button"), button) == int(step.chosen),
                         qPrintable(context));
        } else {
            QVERIFY2(Count(tree, QStringLiteral("Button"), BannerName) == 1, qPrintable(context));
        }
    }
    qInfo("Read, step by step:\n%s", qPrintable(transcript.join(u'\n')));

    // Out through the exit picture, which holds the focus.
    x.pressKey(QStringLiteral("Return"));
    QVERIFY2(waitUntil([this] { return !m_running.running(); }, SlideOutTimeout),
             "the program did not end after the exit picture's key");
}

QTEST_GUILESS_MAIN(TestE2eWindowsReader)
#include "test_e2e_windows_reader.moc"
