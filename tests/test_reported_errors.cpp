// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// What the shell says when something it cannot mend goes wrong, each fault
// made to happen: on the logging categories qelvaran.* (standard error unless
// the logging rules say otherwise), while the program goes on as far as it
// can; what ends the program is on standard error whatever the rules say.
// What goes well says nothing.
#include "shell/fonts.h"
#include "shell/pictures.h"
#include "shell/platform/session_type.h"
#include "shell/topmost.h"
#include "windows/form2.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <vector>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

using namespace qelvaran;

namespace {

// The environment as the test had it, given back when the test ends.
class SavedEnvironment {
public:
    explicit SavedEnvironment(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    ~SavedEnvironment()
    {
        for (const Saved& variable : m_saved) {
            if (variable.set)
                qputenv(variable.name, variable.value);
            else
                qunsetenv(variable.name);
        }
    }
    SavedEnvironment(const SavedEnvironment&) = delete;
    SavedEnvironment& operator=(const SavedEnvironment&) = delete;

private:
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    std::vector<Saved> m_saved;
};

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// A console without a desktop: no display named, no compositor's socket.
// Everything as the test had it comes back when it ends.
class WithoutDisplay {
public:
    WithoutDisplay()
    {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
                                 "QT_QPA_PLATFORM"})
            qunsetenv(name);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    bool isValid() const { return m_runtime.isValid(); }

private:
    SavedEnvironment m_saved{"DISPLAY",         "WAYLAND_DISPLAY",  "WAYLAND_SOCKET",
                             "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"};
    QTemporaryDir m_runtime;
};

// Everything written on standard error while it lives, as a user in a
// terminal sees it, and the toolkit's own way of writing messages there in
// place of the test's.
class StandardErrorCapture {
public:
    StandardErrorCapture()
        : m_testHandler(qInstallMessageHandler(nullptr))
    {
        if (!m_file.open())
            return;
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        if (m_saved >= 0)
            dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    bool isCapturing() const { return m_saved >= 0; }
    // Ends the capture and gives what was written.
    QString text()
    {
        restore();
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    void restore()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
            m_saved = -1;
        }
        if (m_testHandler) {
            qInstallMessageHandler(m_testHandler);
            m_testHandler = nullptr;
        }
    }

    QtMessageHandler m_testHandler;
    QTemporaryFile m_file;
    int m_saved = -1;
};
#endif

unsigned long g_placementAnswer = 0;

unsigned long AnswerPlacement(void*, int, int, int, int)
{
    return g_placementAnswer;
}

} // namespace

class TestReportedErrors : public QObject {
    Q_OBJECT

private slots:
    void init();
    void faceThatCannotBeRegistered_data();
    void faceThatCannotBeRegistered();
    void pictureThatCannotBeRead_data();
    void pictureThatCannotBeRead();
    void refusedPlacementOnTop_data();
    void refusedPlacementOnTop();
    void noDisplayAtStartUp();
    void noDisplayIsSaidWhateverTheLoggingRules_data();
    void noDisplayIsSaidWhateverTheLoggingRules();
};

void TestReportedErrors::init()
{
    // Nothing but the messages each test expects.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

void TestReportedErrors::faceThatCannotBeRegistered_data()
{
    QTest::addColumn<QByteArray>("face");
    QTest::newRow("not a font file") << QByteArray("OTTO, but nothing after it");
    // What a missing resource reads as.
    QTest::newRow("nothing at all") << QByteArray();
}

void TestReportedErrors::faceThatCannotBeRegistered()
{
    QFETCH(QByteArray, face);
    QTest::ignoreMessage(QtWarningMsg, "The face :/fonts/Broken.ttf could not be registered: the "
                                       "texts are shown in its stand-ins");
    QVERIFY(!RegisterFace(face, QStringLiteral(":/fonts/Broken.ttf")));
}

void TestReportedErrors::pictureThatCannotBeRead_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("shown");

    const QString missing = QStringLiteral("Form9_Image1.gif is missing or cannot be read");
    const QString blank = QStringLiteral("The picture %1: its control stays blank");
    const QString enlarged = QStringLiteral("The picture %1: %2 is shown enlarged");
    const QString missingTwin = QStringLiteral("Form9_Image1@2x.png is missing or cannot be read");
    QTest::newRow("a missing picture at 100 %")
        << QStringLiteral("Form9_Image1.gif") << 1.0 << QStringList{blank.arg(missing)} << false;
    QTest::newRow("a missing picture at 150 %")
        << QStringLiteral("Form9_Image1.gif") << 1.5
        << QStringList{enlarged.arg(missingTwin, QStringLiteral("Form9_Image1.gif")),
                       blank.arg(missing)}
        << false;
    // The icon is built in without a twin: it stands for a picture whose twin
    // has gone missing, and is shown from its own file.
    QTest::newRow("a picture whose twin is missing, at 200 %")
        << QStringLiteral("AppIcon.ico") << 2.0
        << QStringList{enlarged.arg(QStringLiteral("AppIcon@2x.png is missing or cannot be read"),
                                    QStringLiteral("AppIcon.ico"))}
        << true;
    QTest::newRow("a control without a picture") << QString() << 2.0 << QStringList() << false;
    QTest::newRow("a picture that is there, at 100 %")
        << QStringLiteral("Form1_Image7.gif") << 1.0 << QStringList() << true;
    QTest::newRow("a picture that is there, at 200 %")
        << QStringLiteral("Form1_Image7.gif") << 2.0 << QStringList() << true;
}

void TestReportedErrors::pictureThatCannotBeRead()
{
    QFETCH(QString, fileName);
    QFETCH(qreal, ratio);
    QFETCH(QStringList, messages);
    QFETCH(bool, shown);
    for (const QString& message : messages)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    const Picture picture = LoadPicture(fileName, ratio);
    QCOMPARE(!picture.pixmap().isNull(), shown);
}

void TestReportedErrors::refusedPlacementOnTop_data()
{
    QTest::addColumn<unsigned long>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("placed") << 0ul << QString();
    // ERROR_ACCESS_DENIED: a window of a program with more rights is in the way.
    QTest::newRow("refused") << 5ul
                             << QStringLiteral("The window manager did not put the qelvaran::Form2 "
                                               "window on top (error 5)");
}

void TestReportedErrors::refusedPlacementOnTop()
{
    QFETCH(unsigned long, answer);
    QFETCH(QString, message);
    if (!message.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    g_placementAnswer = answer;
    Form2 window;
    ShowTopmost(window, AnswerPlacement);
    // The window goes on as the toolkit has it, on top.
    QVERIFY(window.isVisible());
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestReportedErrors::noDisplayAtStartUp()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const WithoutDisplay console;
    QVERIFY(console.isValid());

    // Both languages, one line each, in one message.
    QTest::ignoreMessage(
        QtCriticalMsg,
        QRegularExpression(QStringLiteral(u"^\\S+: no graphical display was found, .*desktop\\.\n"
                                          u"\\S+: لم يُعثر على شاشة رسومية، .*على سطح المكتب\\.$")));
    QVERIFY(!SetUpPlatform());
#else
    QSKIP("One kind of session: the program always has a display");
#endif
}

void TestReportedErrors::noDisplayIsSaidWhateverTheLoggingRules_data()
{
    QTest::addColumn<QString>("rules"); // as QT_LOGGING_RULES gives them
    QTest::newRow("no rules") << QString();
    QTest::newRow("the program's messages silenced") << QStringLiteral("qelvaran.*=false");
    QTest::newRow("start-up's critical messages silenced")
        << QStringLiteral("qelvaran.startup.critical=false");
    QTest::newRow("every message silenced") << QStringLiteral("*=false");
}

// The message that ends the program is on standard error, once, however the
// logging rules are set.
void TestReportedErrors::noDisplayIsSaidWhateverTheLoggingRules()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QFETCH(QString, rules);
    const WithoutDisplay console;
    QVERIFY(console.isValid());
    QString said;
    {
        StandardErrorCapture standardError;
        QVERIFY(standardError.isCapturing());
        QLoggingCategory::setFilterRules(rules);
        const bool displayFound = SetUpPlatform();
        QLoggingCategory::setFilterRules(QString());
        said = standardError.text();
        QVERIFY(!displayFound);
    }
    QCOMPARE(said.count(QStringLiteral("no graphical display was found")), 1);
    QCOMPARE(said.count(QStringLiteral(u"لم يُعثر على شاشة رسومية")), 1);
#else
    QSKIP("One kind of session: the program always has a display");
#endif
}

QTEST_MAIN(TestReportedErrors)
#include "test_reported_errors.moc"
