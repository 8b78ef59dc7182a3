// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The whole way through the program as a blind user takes it: qelvaran runs
// on a private Xvfb display under openbox with its own accessibility bus.
// Once the test, like a screen reader, reaches it through that bus alone: no
// mouse, no keys. It presses the start window's button and the introduction's
// Enter picture, chooses rows of the list and reads their biographies back,
// enlarges and shrinks the text, opens the credits and comes back, and leaves
// through the exit picture. Once more with the keys alone, listening to what
// the bus reports of the focus at each step, as a screen reader speaks it.
// And the first window as it opens, with no key pressed: the bus reports its
// activation, once, and then its focused Enter button, also when the
// program's accessibility comes up only after the window is active.
//
// Runs under dbus-run-session (a private session bus); the accessibility bus
// comes from at-spi2-core's bus launcher, started here.
#include "content/introduction_text.h"
#include "content/prophet_catalogue.h"
#include "shell/content_text.h"
#include "tests/e2e/accessibility_service_stand_in.h"
#include "tests/e2e/accessible_roles.h"
#include "tests/e2e/atspi_client.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/desktop_session.h"
#include "tests/e2e/program_facts.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/x_driver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace qelvaran;
using namespace qelvaran::e2e;

namespace {

// The actions a button offers.
QString Press()
{
    return QStringLiteral("Press");
}
QString SetFocus()
{
    return QStringLiteral("SetFocus");
}

// Rows to choose, with the name the lit flower must be read by.
struct Choice {
    int row;
    QString markerName;
};
QList<Choice> Choices()
{
    return {
        {0, QStringLiteral(u"أدم")},
        {11, QStringLiteral(u"سليمان")},
        {22, QStringLiteral(u"يونس ذو النون")},
        {24, QStringLiteral(u"محمد صلى الله عليه وسلم")},
    };
}

// A text read through the bus gives its line breaks as the toolkit stores them.
QStringList Lines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text.split(u'\n');
}

QStringList IntroductionLinesAsText()
{
    QStringList lines;
    for (std::u16string_view line : IntroductionLines)
        lines.append(ToQString(line));
    return lines;
}

QString BusLauncher()
{
    for (const char* path :
         {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"}) {
        if (QFile::exists(QString::fromLatin1(path)))
            return QString::fromLatin1(path);
    }
    return {};
}

// What the test heard, for its messages.
QString Transcript(const QList<FocusRecord::Report>& reports)
{
    QStringList lines;
    for (const FocusRecord::Report& report : reports)
        lines.append(QStringLiteral("%1 %2 \"%3\"").arg(report.kind, report.role, report.name));
    return lines.isEmpty() ? QStringLiteral("(nothing)") : lines.join(u'\n');
}

} // namespace

class TestE2eAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void walkTheWholePath();
    void keyboardWalkAsHeard();
    void firstWindowHeardAsItOpens_data();
    void firstWindowHeardAsItOpens();

private:
    // Starts the program with its environment as given and waits until it
    // is on the accessibility bus.
    void startProgram(const QStringList& programEnvironment);
    QStringList programEnvironment() const;
    // The first showing object with the role and the name, once it is there.
    AccessibleObject waitForShowing(const AccessibleRole& role, const QString& name,
                                    std::chrono::milliseconds timeout = DefaultTimeout);
    // The showing text box whose lines are these, once it shows them.
    AccessibleObject waitForText(const QStringList& lines);
    // The program's windows on show, as the bus lists them under the
    // application.
    QList<AccessibleObject> shownWindows() const;
    // The one window on show once it is the one with this name, else null.
    AccessibleObject waitForOnlyWindow(const QString& name);
    QString shownWindowNames() const;
    // The names of the lit flowers on the tree.
    QStringList visibleMarkers() const;
    // Notes what the bus shows of a control, for the test's report.
    void note(const AccessibleObject& object);

    DesktopSession m_desktop;
    ChildProcess m_busLauncher;
    ChildProcess m_program;
    AccessibleObject m_application;
    std::unique_ptr<FocusRecord> m_heard;
    QStringList m_notes;
};

void TestE2eAccessibility::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
             "no session bus: the test runs under dbus-run-session (Debian package dbus)");
    const QString launcher = BusLauncher();
    QVERIFY2(!launcher.isEmpty(), "at-spi2-core's bus launcher is not installed (at-spi2-core)");
    QVERIFY2(m_desktop.start(), qPrintable(m_desktop.error()));

    // The launcher, the program and this test meet on the private display's
    // accessibility bus.
    qputenv("DISPLAY", m_desktop.displayName().toLocal8Bit());
    qunsetenv("AT_SPI_BUS_ADDRESS");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QVERIFY(m_busLauncher.start(launcher, {QStringLiteral("--launch-immediately")},
                                environment.toStringList(),
                                m_desktop.scratchFile(QStringLiteral("bus-launcher.log"))));
    QVERIFY2(waitUntil([] {
                 return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                     QStringLiteral("org.a11y.Bus"));
             }),
             "the accessibility bus launcher did not come up");
    QVERIFY2(AccessibilityBus::connect(), "cannot connect to the accessibility bus");
    // Listening before the program starts, so that its first window is heard.
    m_heard = std::make_unique<FocusRecord>();
}

// Every walk starts the program afresh; the test of the first window starts
// it itself.
void TestE2eAccessibility::init()
{
    m_heard->clear();
    if (QTest::currentTestFunction() != QLatin1String("firstWindowHeardAsItOpens"))
        startProgram(programEnvironment());
}

QStringList TestE2eAccessibility::programEnvironment() const
{
    // The program says what it told a reader in the toolkit's stead.
    return WithSetting(WithSetting(m_desktop.programEnvironment(),
                                   QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")),
                       QStringLiteral("QT_LOGGING_RULES=qelvaran.readers.debug=true"));
}

void TestE2eAccessibility::startProgram(const QStringList& programEnvironment)
{
    QVERIFY(m_program.start(QStringLiteral(QELVARAN_PROGRAM), {}, programEnvironment,
                            m_desktop.scratchFile(QStringLiteral("program.log"))));
    QVERIFY2(waitUntil(
                 [this] {
                     m_application = AccessibilityBus::application(m_program.pid());
                     return !m_application.isNull() || !m_program.running();
                 },
                 StartUpTimeout) &&
                 !m_application.isNull(),
             "the program did not appear on the accessibility bus");
}

void TestE2eAccessibility::cleanup()
{
    if (QTest::currentTestFailed() && !m_application.isNull() && m_program.running())
        qInfo("The program's tree on the bus:\n%s", qPrintable(m_application.outline()));
    m_program.stop();
    m_application = {};
}

void TestE2eAccessibility::cleanupTestCase()
{
    if (!m_notes.isEmpty())
        qInfo("The controls as the bus shows them (role, name, actions):\n%s",
              qPrintable(m_notes.join(u'\n')));
    m_program.stop();
    m_busLauncher.stop();
}

AccessibleObject TestE2eAccessibility::waitForShowing(const AccessibleRole& role,
                                                      const QString& name,
                                                      std::chrono::milliseconds timeout)
{
    AccessibleObject found;
    waitUntil(
        [&] {
            found = m_application.findShowing(role, name);
            return !found.isNull();
        },
        timeout);
    return found;
}

AccessibleObject TestE2eAccessibility::waitForText(const QStringList& lines)
{
    AccessibleObject found;
    waitUntil([&] {
        const QList<AccessibleObject> texts =
            m_application.find([&](const AccessibleObject& object) {
                return object.hasRole(TextRole) && object.showing() &&
                       Lines(object.text()) == lines;
            });
        found = texts.value(0);
        return !found.isNull();
    });
    return found;
}

QList<AccessibleObject> TestE2eAccessibility::shownWindows() const
{
    QList<AccessibleObject> windows;
    const int count = m_application.childCount();
    for (int index = 0; index < count; ++index) {
        const AccessibleObject window = m_application.child(index);
        if (window.showing())
            windows.append(window);
    }
    return windows;
}

AccessibleObject TestE2eAccessibility::waitForOnlyWindow(const QString& name)
{
    AccessibleObject found;
    waitUntil([&] {
        const QList<AccessibleObject> windows = shownWindows();
        found = windows.size() == 1 && windows.first().name() == name ? windows.first()
                                                                      : AccessibleObject();
        return !found.isNull();
    });
    return found;
}

QString TestE2eAccessibility::shownWindowNames() const
{
    QStringList names;
    const QList<AccessibleObject> windows = shownWindows();
    for (const AccessibleObject& window : windows)
        names.append(QStringLiteral("\"%1\"").arg(window.name()));
    return names.join(QStringLiteral(", "));
}

QStringList TestE2eAccessibility::visibleMarkers() const
{
    // Every named picture on show but the tree is a lit flower.
    QStringList visible;
    const QList<AccessibleObject> pictures = m_application.find([](const AccessibleObject& object) {
        return object.hasRole(ImageRole) && object.showing();
    });
    for (const AccessibleObject& object : pictures) {
        if (object.name() != TreeName && !object.name().isEmpty())
            visible.append(object.name());
    }
    return visible;
}

void TestE2eAccessibility::note(const AccessibleObject& object)
{
    const QString line =
        QStringLiteral("%1 | \"%2\" | %3")
            .arg(object.roleName(), object.name(), object.actionNames().join(QStringLiteral(", ")));
    if (!m_notes.contains(line))
        m_notes.append(line);
}

void TestE2eAccessibility::walkTheWholePath()
{
    // The start window: its Enter button.
    const AccessibleObject startButton = waitForShowing(PushButtonRole, EnterName, StartUpTimeout);
    QVERIFY2(!startButton.isNull(),
             qPrintable(QStringLiteral("no start button (a %1) on the bus:\n%2")
                            .arg(PushButtonRole.describe(), m_application.outline())));
    QVERIFY(startButton.actionNames().contains(Press()));
    note(startButton);
    QVERIFY(startButton.doAction(Press()));

    // The introduction: its text reads whole although the box is disabled.
    const AccessibleObject introduction = waitForText(IntroductionLinesAsText());
    QVERIFY2(!introduction.isNull(), "the introduction text does not read whole");
    QVERIFY(!introduction.enabled());
    note(introduction);
    // The window has no title bar and says what it is by its name alone.
    const AccessibleObject introductionWindow = waitForOnlyWindow(IntroductionWindowName);
    QVERIFY2(!introductionWindow.isNull(), qPrintable(shownWindowNames()));
    note(introductionWindow);
    // The text reads with the window as it opens, as its description.
    QCOMPARE(Lines(introductionWindow.description()), IntroductionLinesAsText());
    const AccessibleObject enterPicture = waitForShowing(PushButtonRole, EnterName);
    QVERIFY2(!enterPicture.isNull(), "no Enter picture on the bus");
    QCOMPARE(enterPicture.actionNames(), (QStringList{Press(), SetFocus()}));
    note(enterPicture);
    QVERIFY(enterPicture.doAction(Press()));

    // The main window, before any choice: the tree, the pictures that act,
    // and the enlarge and shrink pictures hidden and not offered.
    const AccessibleObject list = waitForShowing(ListRole, ListName);
    QVERIFY2(!list.isNull(), "no list of prophets on the bus");
    note(list);
    QVERIFY(m_application.findShowing(PushButtonRole, EnterName).isNull());
    QCOMPARE(list.childCount(), int(ProphetCount));
    for (const ProphetEntry& entry : ProphetCatalogue)
        QCOMPARE(list.child(entry.Index).name(), ToQString(entry.Label));
    const AccessibleObject tree = waitForShowing(ImageRole, TreeName);
    QVERIFY2(!tree.isNull(), "no tree picture on the bus");
    QVERIFY(tree.actionNames().isEmpty());
    note(tree);
    for (const QString& name : {EnlargeName, ShrinkName}) {
        const QList<AccessibleObject> hidden = m_application.find(
            [&](const AccessibleObject& object) { return object.name() == name; });
        QCOMPARE(hidden.size(), 1);
        QVERIFY(!hidden.first().showing());
        QVERIFY2(hidden.first().actionNames().isEmpty(), qPrintable(name));
    }
    QCOMPARE(visibleMarkers(), QStringList{});

    // Rows chosen through the bus: the biography reads whole and the lit
    // flower is named after its prophet.
    const QList<Choice> choices = Choices();
    for (const Choice& choice : choices) {
        const AccessibleObject row = list.child(choice.row);
        note(row);
        QVERIFY2(row.doAction(Press()), qPrintable(row.actionNames().join(u',')));
        const ProphetEntry& entry = ProphetCatalogue.at(std::size_t(choice.row));
        const AccessibleObject biography = waitForText({ToQString(entry.Biography)});
        QVERIFY2(!biography.isNull(), qPrintable(QStringLiteral("row %1").arg(choice.row)));
        QVERIFY(waitUntil([&] { return visibleMarkers() == QStringList{choice.markerName}; }));
        note(m_application.findShowing(ImageRole, choice.markerName));
    }
    const AccessibleObject biography = waitForText(
        {ToQString(ProphetCatalogue.at(std::size_t(choices.constLast().row)).Biography)});
    QCOMPARE(biography.name(), BiographyName);
    note(biography);

    // Enlarge and shrink, now offered. The toolkit tells the size in whole
    // points: 13.5, 17.5 and 14.5 points read as 14, 18 and 15.
    const auto fontSize = [&] { return biography.textAttributes().value(QStringLiteral("size")); };
    QCOMPARE(fontSize(), QStringLiteral("14"));
    const AccessibleObject enlarge = waitForShowing(PushButtonRole, EnlargeName);
    const AccessibleObject shrink = waitForShowing(PushButtonRole, ShrinkName);
    QVERIFY(!enlarge.isNull() && !shrink.isNull());
    note(enlarge);
    note(shrink);
    QVERIFY(enlarge.doAction(Press()));
    QVERIFY(waitUntil([&] { return fontSize() == QLatin1String("18"); }));
    QVERIFY(shrink.doAction(Press()));
    QVERIFY(waitUntil([&] { return fontSize() == QLatin1String("15"); }));

    // The credits and back: a fresh main window.
    const AccessibleObject information = waitForShowing(PushButtonRole, InformationName);
    QVERIFY(!information.isNull());
    note(information);
    QVERIFY(information.doAction(Press()));
    const AccessibleObject banner = waitForShowing(PushButtonRole, BannerName);
    QVERIFY2(!banner.isNull(), "no credit banner on the bus");
    QVERIFY(m_application.findShowing(ListRole, ListName).isNull());
    const AccessibleObject informationWindow = waitForOnlyWindow(InformationWindowName);
    QVERIFY2(!informationWindow.isNull(), qPrintable(shownWindowNames()));
    note(informationWindow);
    note(banner);
    QVERIFY(banner.doAction(Press()));
    const AccessibleObject freshList = waitForShowing(ListRole, ListName);
    QVERIFY2(!freshList.isNull(), "the main window did not come back");
    QVERIFY(m_application.findShowing(PushButtonRole, EnlargeName).isNull());
    QCOMPARE(visibleMarkers(), QStringList{});

    // Out through the exit picture: the slide, then the end.
    const AccessibleObject exit = waitForShowing(PushButtonRole, ExitName);
    QVERIFY(!exit.isNull());
    note(exit);
    // The answer may come only once the window is gone, or not at all when
    // the program ends first; the program's exit tells.
    exit.doAction(Press());
    QVERIFY2(waitUntil([this] { return !m_program.running(); }, SlideOutTimeout),
             "the program did not end after the exit picture");
    QVERIFY2(m_program.exitedWithZero(), qPrintable(m_program.howItEnded()));
}

// Launch to exit with the keys alone: at each step the object that holds the
// focus, as the bus reports it, and the window activated last.
void TestE2eAccessibility::keyboardWalkAsHeard()
{
    // The windows as the bus names them (the two without a title bar by their
    // accessible names) and as the window manager knows them.
    struct Window {
        QString name;
        const WindowLook* look;
    };
    const Window start{StartWindow.title, &StartWindow};
    const Window introduction{IntroductionWindowName, &IntroductionWindow};
    const Window main{MainWindow.title, &MainWindow};
    const Window information{InformationWindowName, &InformationWindow};
    struct Step {
        QString keys; // keysyms, "+" between a modifier and its key
        const AccessibleRole* role;
        QString name;
        const Window* window; // the window the focus is in
    };
    const QString adam = ToQString(ProphetCatalogue.at(0).Label);
    const QList<Step> steps{
        {{}, &PushButtonRole, EnterName, &start},
        {QStringLiteral("Return"), &PushButtonRole, EnterName, &introduction},
        {QStringLiteral("Return"), &TextRole, BiographyName, &main},
        {QStringLiteral("Tab"), &ListRole, ListName, &main},
        {QStringLiteral("Down"), &ListItemRole, adam, &main},
        {QStringLiteral("Tab"), &PushButtonRole, EnlargeName, &main},
        {QStringLiteral("Tab"), &PushButtonRole, ShrinkName, &main},
        {QStringLiteral("Tab"), &PushButtonRole, InformationName, &main},
        {QStringLiteral("Tab"), &PushButtonRole, ExitName, &main},
        {QStringLiteral("Tab"), &TextRole, BiographyName, &main},
        {QStringLiteral("Shift_L+ISO_Left_Tab"), &PushButtonRole, ExitName, &main},
        {QStringLiteral("Shift_L+ISO_Left_Tab"), &PushButtonRole, InformationName, &main},
        {QStringLiteral("space"), &PushButtonRole, BannerName, &information},
        {QStringLiteral("Escape"), &TextRole, BiographyName, &main},
        {QStringLiteral("Tab"), &ListRole, ListName, &main},
        {QStringLiteral("Tab"), &PushButtonRole, InformationName, &main},
        {QStringLiteral("Return"), &PushButtonRole, BannerName, &information},
        {QStringLiteral("Return"), &TextRole, BiographyName, &main},
        {QStringLiteral("Tab"), &ListRole, ListName, &main},
        {QStringLiteral("Tab"), &PushButtonRole, InformationName, &main},
        {QStringLiteral("Tab"), &PushButtonRole, ExitName, &main},
    };

    XDriver& x = m_desktop.driver();
    QStringList transcript;
    const Window* lastWindow = nullptr;
    for (const Step& step : steps) {
        if (!step.keys.isEmpty()) {
            m_heard->clear();
            QStringList modifiers = step.keys.split(u'+');
            const QString key = modifiers.takeLast();
            x.pressKey(key, modifiers);
        }
        // A step that opens a window is heard activating it; the others
        // activate none.
        const Window* opened = step.window != lastWindow ? step.window : nullptr;
        lastWindow = step.window;
        const QString activated = opened ? opened->name : QString();
        FocusRecord::Focus focus;
        QString window;
        bool reached = waitUntil([&] {
            focus = m_heard->focused();
            window = m_heard->activeWindow();
            return step.role->isNamed(focus.role) && focus.name == step.name && window == activated;
        });
        // A key typed while the window manager still gives a new window the
        // focus would go elsewhere, for anyone: the next step waits until the
        // window manager has made it the active window.
        if (reached && opened)
            reached = waitUntil([&] {
                const std::optional<ClientWindow> active = x.describe(x.activeWindow());
                return active && active->pid == m_program.pid() &&
                       active->title == opened->look->title && x.syncWithWindowManager();
            });
        transcript.append(
            QStringLiteral("%1: %2 \"%3\"%4")
                .arg(step.keys.isEmpty() ? QStringLiteral("launch") : step.keys, focus.role,
                     focus.name,
                     window.isEmpty() ? QString() : QStringLiteral(" in \"%1\"").arg(window)));
        QVERIFY2(reached, qPrintable(QStringLiteral("expected %1 \"%2\"%3; heard:\n")
                                         .arg(step.role->describe(), step.name,
                                              activated.isEmpty()
                                                  ? QString()
                                                  : QStringLiteral(" in \"%1\"").arg(activated)) +
                                     transcript.join(u'\n')));
    }
    qInfo("Heard, step by step:\n%s", qPrintable(transcript.join(u'\n')));

    // Out through the exit picture, which holds the focus.
    x.pressKey(QStringLiteral("Return"));
    QVERIFY2(waitUntil([this] { return !m_program.running(); }, SlideOutTimeout),
             "the program did not end after the exit picture's key");
    QVERIFY2(m_program.exitedWithZero(), qPrintable(m_program.howItEnded()));
}

void TestE2eAccessibility::firstWindowHeardAsItOpens_data()
{
    QTest::addColumn<bool>("accessibilityAfterTheWindow");
    // The desktop's accessibility is there when the program starts, as when
    // a screen reader runs: the toolkit's bridge is up before the window.
    QTest::newRow("accessibility up before the window") << false;
    // The desktop's accessibility service answers the program only once the
    // start window is the active window (a busy desktop, a service started on
    // demand): the window was activated and its button focused before the
    // program was on the bus.
    QTest::newRow("accessibility up once the window is active") << true;
}

// The first window as it opens, no key pressed: the bus reports the focused
// Enter button, after the window's activation where the bus could hear that.
void TestE2eAccessibility::firstWindowHeardAsItOpens()
{
    QFETCH(bool, accessibilityAfterTheWindow);
    XDriver& x = m_desktop.driver();
    const auto isEnterFocused = [](const FocusRecord::Report& report) {
        return report.kind == QLatin1String("focused") && PushButtonRole.isNamed(report.role) &&
               report.name == EnterName;
    };
    const auto startWindowActive = [&] {
        const std::optional<ClientWindow> active = x.describe(x.activeWindow());
        return active && active->pid == m_program.pid() && active->title == StartWindow.title;
    };

    // What the late case sets up lasts until the program has ended.
    ChildProcess programBus;
    const QString connectionName = QStringLiteral("program-session");
    std::unique_ptr<AccessibilityServiceStandIn> service;
    const QByteArray busOnDisplay = x.rootProperty("AT_SPI_BUS");
    const auto restore = qScopeGuard([&] {
        m_program.stop();
        if (!busOnDisplay.isEmpty())
            x.setRootProperty("AT_SPI_BUS", busOnDisplay);
        QDBusConnection::disconnectFromBus(connectionName);
    });
    if (!accessibilityAfterTheWindow) {
        startProgram(programEnvironment());
    } else {
        // The program gets a session bus of its own, where the stand-in is
        // the accessibility service, and does not find the accessibility bus
        // named on the display (where the bus launcher also names it).
        const QString accessibilityBus =
            QDBusConnection::sessionBus()
                .call(QDBusMessage::createMethodCall(
                    QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                    QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")))
                .arguments()
                .value(0)
                .toString();
        QVERIFY2(!accessibilityBus.isEmpty(), "the bus launcher gave no accessibility bus");
        const QString address = QStringLiteral("unix:path=%1")
                                    .arg(m_desktop.scratchFile(QStringLiteral("program-bus")));
        const QString busDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        QVERIFY2(!busDaemon.isEmpty(), "dbus-daemon is not installed (Debian package dbus)");
        QVERIFY(programBus.start(busDaemon,
                                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                  QStringLiteral("--address=%1").arg(address)},
                                 QProcessEnvironment::systemEnvironment().toStringList(),
                                 m_desktop.scratchFile(QStringLiteral("program-bus.log"))));
        QVERIFY2(waitUntil([&] {
                     QDBusConnection::disconnectFromBus(connectionName);
                     return QDBusConnection::connectToBus(address, connectionName).isConnected();
                 }),
                 qPrintable(QStringLiteral("the program's session bus did not come up (%1)")
                                .arg(programBus.howItEnded())));
        QDBusConnection bus(connectionName);
        service = std::make_unique<AccessibilityServiceStandIn>(accessibilityBus);
        QVERIFY(bus.registerVirtualObject(QStringLiteral("/org/a11y/bus"), service.get()));
        QVERIFY(bus.registerService(QStringLiteral("org.a11y.Bus")));
        x.removeRootProperty("AT_SPI_BUS");

        // Inside the program, its activation races the stand-in's answer: it
        // may handle the activation only once its accessibility is up, and
        // the toolkit then tells it as usual. Only a start in which the
        // toolkit cannot have told the activation is the case tested here,
        // and the program is started again until one is: the program says,
        // when asked, that it told the activation in the toolkit's stead, or
        // the bus heard no activation at all.
        const QString toldLate =
            QStringLiteral(
                "Accessibility came up with the window \"%1\" already active: its activation "
                "was told")
                .arg(StartWindow.title);
        constexpr int Starts = 10;
        bool late = false;
        for (int start = 0; start < Starts && !late; ++start) {
            m_program.stop();
            m_heard->clear();
            service->reset();
            QVERIFY(m_program.start(
                QStringLiteral(QELVARAN_PROGRAM), {},
                WithSetting(programEnvironment(),
                            QStringLiteral("DBUS_SESSION_BUS_ADDRESS=%1").arg(address)),
                m_desktop.scratchFile(QStringLiteral("program.log"))));
            // The stand-in answers the program in this thread's event loop.
            QVERIFY2(waitUntil(
                         [&] {
                             QCoreApplication::processEvents();
                             return (service->asked() && startWindowActive()) ||
                                    !m_program.running();
                         },
                         StartUpTimeout) &&
                         m_program.running(),
                     "the start window did not become active with the program asking for the "
                     "accessibility bus");
            // Twice answered, the program has handled its activation: it
            // read the activation before the first ping, and it handles what
            // it read before it reads again.
            const WindowId startWindow = x.activeWindow();
            QVERIFY2(x.ping(startWindow, DefaultTimeout) && x.ping(startWindow, DefaultTimeout),
                     "the program did not answer the window manager's ping");
            QVERIFY2(AccessibilityBus::application(m_program.pid()).isNull(),
                     "the program was on the accessibility bus before it was given the bus");
            QVERIFY2(m_heard->reports().isEmpty(), qPrintable(Transcript(m_heard->reports())));
            service->answer();
            QVERIFY2(waitUntil(
                         [&] {
                             QCoreApplication::processEvents();
                             m_application = AccessibilityBus::application(m_program.pid());
                             return !m_application.isNull();
                         },
                         StartUpTimeout),
                     "the program did not appear on the accessibility bus");
            // The focus is told last, whoever tells it, after the program has
            // said whether it told the activation.
            const auto heardFocus = [&] {
                QCoreApplication::processEvents();
                const QList<FocusRecord::Report> reports = m_heard->reports();
                return std::any_of(reports.cbegin(), reports.cend(), isEnterFocused);
            };
            waitUntil(heardFocus);
            const QList<FocusRecord::Report> heardFirst = m_heard->reports();
            late = m_program.output().contains(toldLate) ||
                   std::none_of(heardFirst.cbegin(), heardFirst.cend(),
                                [](const FocusRecord::Report& report) {
                                    return report.kind == QLatin1String("activate");
                                });
        }
        QVERIFY2(late, qPrintable(QStringLiteral("in %1 starts the program always handled its "
                                                 "activation once its accessibility was up")
                                      .arg(Starts)));
    }

    QList<FocusRecord::Report> reports;
    const bool heard = waitUntil([&] {
        QCoreApplication::processEvents();
        reports = m_heard->reports();
        return std::any_of(reports.cbegin(), reports.cend(), isEnterFocused);
    });
    qInfo("Heard as the start window opened:\n%s\nThe program's output: %s",
          qPrintable(Transcript(reports)),
          qPrintable(m_program.output().trimmed().isEmpty() ? QStringLiteral("nothing")
                                                            : m_program.output().trimmed()));
    QVERIFY2(heard, "the bus did not report the focused Enter button");
    // Heard as a reader hears a window open, whoever told it: the window's
    // activation, once, then its focus.
    const FocusRecord::Report activated{QStringLiteral("activate"), {}, StartWindow.title};
    const auto activation = std::find(reports.cbegin(), reports.cend(), activated);
    QVERIFY2(activation != reports.cend() &&
                 std::find_if(activation, reports.cend(), isEnterFocused) != reports.cend(),
             "the focus was not reported after the window's activation");
    QCOMPARE(std::count(reports.cbegin(), reports.cend(), activated), 1);
    // No key was pressed: the window is the active one, with the focus where
    // the bus said it is.
    QVERIFY(waitUntil(startWindowActive));
    const AccessibleObject button = waitForShowing(PushButtonRole, EnterName);
    QVERIFY(!button.isNull());
    QVERIFY(button.focused());
}

QTEST_GUILESS_MAIN(TestE2eAccessibility)
#include "test_e2e_accessibility.moc"
