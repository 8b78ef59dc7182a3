// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The controls as assistive technology finds them, on the offscreen platform:
// roles, names and actions, and the press action as the click it stands for.
#include "content/introduction_text.h"
#include "content/prophet_catalogue.h"
#include "shell/controls/accessible_controls.h"
#include "shell/form.h"
#include "shell/window_lifetime.h"
#include "tests/content_strings.h"
#include "tests/main_window_fixture.h"
#include "tests/user_input.h"
#include "windows/window_set.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>

using namespace qelvaran;
using namespace qelvaran::testing;

namespace {

// The actions, as the toolkit names them.
QString Press()
{
    // The toolkit gives the standard action names through static functions, so the expected action
    // lists below are built from these three and never spell the strings out.
    return QAccessibleActionInterface::pressAction();
}
QString Toggle()
{
    return QAccessibleActionInterface::toggleAction();
}
QString SetFocus()
{
    return QAccessibleActionInterface::setFocusAction();
}

// findChild searches the whole child tree of the loaded window by object name, so a name such as
// Text1, which occurs in more than one window, resolves only within the given kind; null when that
// window is not loaded or has no such child.
QWidget* ControlIn(WindowKind kind, const QString& name)
{
    Form* window = LoadedWindow(kind);
    return window ? window->findChild<QWidget*>(name) : nullptr;
}

// Null in gives null out, so a caller's QVERIFY on the result also catches a control that
// ControlIn did not find.
QAccessibleInterface* Describe(QWidget* control)
{
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

// A description with no action interface counts as offering no actions, so rows that expect none
// compare against an empty list; the description itself must not be null.
QStringList ActionsOf(QAccessibleInterface* description)
{
    return description->actionInterface() ? description->actionInterface()->actionNames()
                                          : QStringList{};
}

// Which windows are shown and hidden, in order, while it watches.
class WindowTrace : public QObject {
public:
    // Installed on the application, the filter sees the Show and Hide events of every window,
    // including windows loaded after it is made; the destructor takes it off, so a trace made in
    // one pass of a loop records nothing of the next.
    WindowTrace() { qApp->installEventFilter(this); }
    ~WindowTrace() override { qApp->removeEventFilter(this); }
    QStringList events;

protected:
    // Records each show or hide of a Form as its kind's number and a word, for example "2 shown"
    // for a form whose kind converts to 2; events of other objects and other event types are
    // ignored.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* window = qobject_cast<Form*>(watched);
        if (window && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            events.append(QStringLiteral("%1 %2")
                              .arg(int(window->kind()))
                              .arg(event->type() == QEvent::Show ? QLatin1String("shown")
                                                                 : QLatin1String("hidden")));
        // Returning false lets every event go on to its window: the trace only watches and never
        // changes what the program does.
        return false;
    }
};

// What a user can tell of the program after an action.
struct Outcome {
    // The window shows and hides the action caused, in order.
    QStringList trace;
    // The windows loaded once the action is done, in LoadedKinds order.
    QList<WindowKind> loaded;
    QString main; // the main window's state, when it is loaded

    // The defaulted equality compares all three fields, which lets a test require that a screen
    // reader's press and a mouse click end in the same outcome.
    bool operator==(const Outcome&) const = default;
};

// QTest finds this overload by argument-dependent lookup and prints it when a QCOMPARE of two
// Outcomes fails; qstrdup allocates the string with new[], which QTest frees once it has printed
// it.
char* toString(const Outcome& outcome)
{
    QStringList kinds;
    for (WindowKind kind : outcome.loaded)
        kinds.append(QString::number(int(kind)));
    return qstrdup(qPrintable(QStringLiteral("trace [%1], loaded [%2], main [%3]")
                                  .arg(outcome.trace.join(QStringLiteral(", ")),
                                       kinds.join(QStringLiteral(", ")), outcome.main)));
}

// Empty when the main window is not loaded, so outcomes in which it never loads still compare
// equal; otherwise one line that changes with the chosen row, the biography's font size, the lit
// markers and whether the lid and the two font pictures show.
QString MainState()
{
    if (!MainWindow())
        return {};
    QStringList markers;
    const QList<int> visible = VisibleMarkers();
    for (int number : visible)
        markers.append(QString::number(number));
    // The font size is converted to double so that DesignFontSize prints as 13.5; after
    // ClickRow(3) the line reads row 3 and, by the marker table below, lists marker 8.
    return QStringLiteral("row %1, %2 points, markers %3, lid %4, font pictures %5")
        .arg(List1()->listIndex())
        .arg(double(Text1()->fontSize()))
        .arg(markers.join(u' '))
        .arg(Image(2)->isVisible())
        .arg(Image(3)->isVisible() && Image(4)->isVisible());
}

} // namespace

// The slots share no state: initTestCase prepares once, and cleanup unloads every window after
// each function and each data row, so every row starts with no window loaded.
class TestAccessibleControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void rolesNamesAndActions_data();
    void rolesNamesAndActions();
    void pressActsAsAClick_data();
    void pressActsAsAClick();
    void hiddenPicturesOfferNoPress();
    void litMarkerIsNamedAfterItsProphet_data();
    void litMarkerIsNamedAfterItsProphet();
    void listRowsAreChosenThroughTheirAction();
    void listRowToggleIsCtrlAndAClick();
    void introductionTextReadsWhole();
    void listBoxAndWindowsAreNamed_data();
    void listBoxAndWindowsAreNamed();
};

void TestAccessibleControls::initTestCase()
{
    // Both must run before any window is shown or any control described, which is why they run
    // once here rather than in each test.
    InstallAccessibleControls();
    RegisterWindows();
}

void TestAccessibleControls::cleanup()
{
    UnloadAllWindows();
}

void TestAccessibleControls::rolesNamesAndActions_data()
{
    QTest::addColumn<WindowKind>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("actions"); // as the window loads
    QTest::addColumn<bool>("listed");         // among the window's children

    // As the toolkit's own push button (the start window's): pressed, or
    // given the focus.
    const QStringList press{Press(), SetFocus()};
    // The rows with no actions are the graphics and the two pictures that stay hidden until a row
    // is chosen.
    const QStringList none;
    QTest::newRow("start window's Enter button")
        << WindowKind::Start << QStringLiteral("Command1") << QAccessible::Button
        << QStringLiteral(u"دخول") << QString() << press << true;
    QTest::newRow("Enter picture")
        << WindowKind::Introduction << QStringLiteral("Picture1") << QAccessible::Button
        << QStringLiteral(u"دخول") << QString() << press << true;
    QTest::newRow("tree") << WindowKind::Main << QStringLiteral("Image1") << QAccessible::Graphic
                          << QStringLiteral(u"شجرة الأنبياء") << QString() << none << true;
    // A lid with no name: it must stay out of its parent's children, and out of hit testing too.
    QTest::newRow("placeholder lid")
        << WindowKind::Main << QStringLiteral("Image2") << QAccessible::Graphic << QString()
        << QString() << none << false;
    // Hidden as the main window loads, the enlarge and shrink pictures offer no actions yet, but
    // they still report the Button role and stay among the window's children.
    QTest::newRow("enlarge picture, hidden")
        << WindowKind::Main << QStringLiteral("Image3") << QAccessible::Button
        << QStringLiteral(u"تكبير") << QString() << none << true;
    QTest::newRow("shrink picture, hidden")
        << WindowKind::Main << QStringLiteral("Image4") << QAccessible::Button
        << QStringLiteral(u"تصغير") << QString() << none << true;
    QTest::newRow("information picture")
        << WindowKind::Main << QStringLiteral("Image5") << QAccessible::Button
        << QStringLiteral(u"معلومات") << QString() << press << true;
    QTest::newRow("exit picture") << WindowKind::Main << QStringLiteral("Image6")
                                  << QAccessible::Button << QStringLiteral(u"خروج") << QString()
                                  << press << true;
    QTest::newRow("Adam's marker")
        << WindowKind::Main << QStringLiteral("Image7") << QAccessible::Graphic
        << QStringLiteral(u"أدم") << QString() << none << true;
    QTest::newRow("Jonah's marker")
        << WindowKind::Main << QStringLiteral("Image13") << QAccessible::Graphic
        << QStringLiteral(u"يونس ذو النون") << QString() << none << true;
    QTest::newRow("Muhammad's marker")
        << WindowKind::Main << QStringLiteral("Image31") << QAccessible::Graphic
        << QStringLiteral(u"محمد صلى الله عليه وسلم") << QString() << none << true;
    // The only row with a description besides its name.
    QTest::newRow("credit banner")
        << WindowKind::Information << QStringLiteral("Image2") << QAccessible::Button
        << QStringLiteral(u"العودة إلى النافذة الرئيسية") << QStringLiteral(u"نقرة للعودة") << press
        << true;
    QTest::newRow("banner's copy out of view")
        << WindowKind::Information << QStringLiteral("Image1") << QAccessible::Graphic << QString()
        << QString() << none << false;
}

void TestAccessibleControls::rolesNamesAndActions()
{
    QFETCH(WindowKind, window);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QStringList, actions);
    QFETCH(bool, listed);

    // The window is shown first, so each control has its place and visibility settled before its
    // description is read.
    Show(window);
    QAccessibleInterface* described = Describe(ControlIn(window, control));
    QVERIFY(described && described->isValid());
    QCOMPARE(described->role(), role);
    QCOMPARE(described->text(QAccessible::Name), name);
    QCOMPARE(described->text(QAccessible::Description), description);
    QCOMPARE(ActionsOf(described), actions);
    // Found where a screen reader looks, among the window's children, unless
    // it carries nothing to tell; nor found by a point over it.
    QAccessibleInterface* parent = described->parent();
    QVERIFY(parent);
    QCOMPARE(parent->indexOfChild(described) >= 0, listed);
    QList<QAccessibleInterface*> children;
    for (int index = 0; index < parent->childCount(); ++index)
        children.append(parent->child(index));
    QCOMPARE(children.contains(described), listed);
    // A control left out of the tree must not be reachable by a point either; the point is the
    // centre of the part of it that lies inside its parent, and the check is skipped when none of
    // it does.
    if (!listed) {
        const QRect shown = described->rect() & parent->rect();
        if (!shown.isEmpty())
            QVERIFY(parent->childAt(shown.center().x(), shown.center().y()) != described);
    }
    // Every button takes the focus, hidden or not; the other pictures never.
    QCOMPARE(described->state().focusable, role == QAccessible::Button);
    // Only the rows that offer SetFocus are given it; the window is made active first, because
    // QApplication::focusWidget reports the focus of the active window.
    if (actions.contains(SetFocus())) {
        QVERIFY(QTest::qWaitForWindowActive(LoadedWindow(window)));
        described->actionInterface()->doAction(SetFocus());
        QCOMPARE(QApplication::focusWidget(), ControlIn(window, control));
        QVERIFY(described->state().focused);
    }
}

void TestAccessibleControls::pressActsAsAClick_data()
{
    QTest::addColumn<WindowKind>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("chooseFirst"); // a row chosen before, so that all pictures show

    QTest::newRow("Enter picture")
        << WindowKind::Introduction << QStringLiteral("Picture1") << false;
    QTest::newRow("enlarge picture") << WindowKind::Main << QStringLiteral("Image3") << true;
    QTest::newRow("shrink picture") << WindowKind::Main << QStringLiteral("Image4") << true;
    QTest::newRow("information picture") << WindowKind::Main << QStringLiteral("Image5") << true;
    QTest::newRow("exit picture") << WindowKind::Main << QStringLiteral("Image6") << false;
    QTest::newRow("credit banner") << WindowKind::Information << QStringLiteral("Image2") << false;
}

void TestAccessibleControls::pressActsAsAClick()
{
    QFETCH(WindowKind, window);
    QFETCH(QString, control);
    QFETCH(bool, chooseFirst);

    // The same start twice: once clicked with the mouse, once pressed as a
    // screen reader presses it.
    Outcome outcomes[2];
    // False comes first, so outcomes[0] holds the mouse click and outcomes[1] the accessible
    // press.
    for (const bool press : {false, true}) {
        // Unloading at the start of each pass makes both passes begin from the same state,
        // whatever windows the first pass left loaded.
        UnloadAllWindows();
        Show(window);
        if (chooseFirst)
            ClickRow(3);
        // The state before the action, with an empty trace, so an action whose only effect is to
        // show or hide a window still counts as doing something.
        const Outcome before{{}, LoadedKinds(), MainState()};
        // A QPointer, because the action may unload the window and delete this control; it tells
        // below whether the control is gone.
        QPointer<QWidget> target = ControlIn(window, control);
        QVERIFY(target);
        // Made after the setup, so only the windows the action itself shows or hides are traced.
        WindowTrace trace;
        if (press) {
            QAccessibleInterface* described = Describe(target);
            // Every control in the data offers press and focus at this point; the enlarge, shrink
            // and information pictures do so because row 3 was chosen first.
            QCOMPARE(ActionsOf(described), (QStringList{Press(), SetFocus()}));
            described->actionInterface()->doAction(Press());
        } else {
            ClickMiddleOf(*target);
        }
        Outcome& outcome = outcomes[press ? 1 : 0];
        outcome = {trace.events, LoadedKinds(), MainState()};
        QVERIFY2(!(outcome == before), "the click did nothing");
        // A window that unloaded itself goes once control is back in the
        // event loop, its control and that control's description with it.
        const bool stillLoaded = LoadedWindow(window) != nullptr;
        // Deletes the objects queued with deleteLater now, rather than at the next turn of the
        // event loop, so the QPointer shows at once whether the control went with its window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(target.isNull(), !stillLoaded);
    }
    // The accessible press must match the click in all three parts: the windows traced, the
    // windows loaded and the main window's state.
    QCOMPARE(outcomes[1], outcomes[0]);
}

void TestAccessibleControls::hiddenPicturesOfferNoPress()
{
    Show(WindowKind::Main);
    for (int number : {3, 4}) {
        QAccessibleInterface* described = Describe(Image(number));
        // Hidden pictures are marked invisible and offer no actions to a screen reader.
        QVERIFY(described->state().invisible);
        QCOMPARE(ActionsOf(described), QStringList{});
        // Asked anyway, it does nothing, as a click cannot reach it either.
        described->actionInterface()->doAction(Press());
    }
    // 13.5 is DesignFontSize, the size the window loads with: unchanged because the presses on the
    // hidden pictures did nothing.
    QCOMPARE(Text1()->fontSize(), 13.5f);
    QVERIFY(!Image(3)->isVisible() && !Image(4)->isVisible());

    // Choosing any row shows both pictures, and with them their press and focus actions.
    ClickRow(0);
    for (int number : {3, 4}) {
        QAccessibleInterface* described = Describe(Image(number));
        QVERIFY(!described->state().invisible);
        QCOMPARE(ActionsOf(described), (QStringList{Press(), SetFocus()}));
    }
}

void TestAccessibleControls::litMarkerIsNamedAfterItsProphet_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("marker");
    QTest::addColumn<QString>("name"); // as a screen reader says it: no braces, no padding

    // Row is the position in the list and marker the number of the Image control lit for it; the
    // two orders differ, so row 3 lights Image8 and row 4 lights Image19.
    const struct {
        int row, marker;
        const char16_t* name;
    } rows[] = {
        {0, 7, u"أدم"},
        {1, 11, u"أيوب"},
        {2, 17, u"إبراهيم"},
        {3, 8, u"إدريس"},
        {4, 19, u"إسحاق"},
        {5, 18, u"إسماعيل"},
        {6, 27, u"إلياس"},
        {7, 28, u"اليسع"},
        {8, 14, u"داوود"},
        {9, 12, u"ذو الكفل"},
        {10, 24, u"زكريا"},
        {11, 15, u"سليمان"},
        {12, 23, u"شعيب"},
        {13, 22, u"صالح"},
        {14, 10, u"لوط"},
        {15, 29, u"موسى"},
        {16, 9, u"نوح"},
        {17, 16, u"هارون"},
        {18, 21, u"هود"},
        {19, 25, u"يحيى"},
        {20, 20, u"يعقوب"},
        {21, 30, u"يوسف"},
        {22, 13, u"يونس ذو النون"},
        {23, 26, u"عيسى"},
        {24, 31, u"محمد صلى الله عليه وسلم"},
    };
    for (const auto& row : rows) {
        // Each row is named after both numbers, for example "row 3, Image8", so a failure names
        // the list row and the marker at once.
        QTest::addRow("row %d, Image%d", row.row, row.marker)
            << row.row << row.marker << QString::fromUtf16(row.name);
    }
}

// The one marker lit after a choice is the only one a screen reader finds,
// under the prophet's name.
void TestAccessibleControls::litMarkerIsNamedAfterItsProphet()
{
    QFETCH(int, row);
    QFETCH(int, marker);
    QFETCH(QString, name);

    Show(WindowKind::Main);
    // Another choice first, so that the marker lit before goes out.
    ClickRow(row == 0 ? 24 : 0);
    ClickRow(row);
    QStringList lit;
    // Every marker from the first number to the last is checked, lit or not, so a second lit
    // marker or a marker under the wrong name makes the list differ from the single expected
    // entry.
    for (int number = FirstMarkerNumber; number <= LastMarkerNumber; ++number) {
        QAccessibleInterface* described = Describe(Image(number));
        // Lit or not, every marker keeps the Graphic role; only its visibility changes.
        QCOMPARE(described->role(), QAccessible::Graphic);
        if (!described->state().invisible)
            lit.append(
                QStringLiteral("Image%1 %2").arg(number).arg(described->text(QAccessible::Name)));
    }
    QCOMPARE(lit, QStringList{QStringLiteral("Image%1 %2").arg(marker).arg(name)});
}

void TestAccessibleControls::listRowsAreChosenThroughTheirAction()
{
    Show(WindowKind::Main);
    QAccessibleInterface* list = Describe(List1());
    QCOMPARE(list->role(), QAccessible::List);
    // One accessible child per prophet, in the catalogue's order, which the loop below relies on
    // when it reads the entry for each row.
    QCOMPARE(list->childCount(), int(ProphetCount));
    int clicks = 0;
    // Counts the list's chosen signal, which tells a real choice from a repeated one.
    connect(List1(), &ListBox::chosen, this, [&] { ++clicks; });
    int previous = -1;
    // The last row twice: choosing the chosen row again changes nothing, as
    // with the mouse.
    for (int row : {4, 0, 24, 22, 22}) {
        QAccessibleInterface* item = list->child(row);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(list->indexOfChild(item), row);
        const ProphetEntry& entry = ProphetCatalogue.at(std::size_t(row));
        QCOMPARE(item->text(QAccessible::Name), ToQString(entry.Label));
        QCOMPARE(ActionsOf(item), (QStringList{Press(), Toggle()}));
        clicks = 0;
        item->actionInterface()->doAction(Press());
        // On the first pass previous is -1, so one signal is expected; on the second press of row
        // 22 none is, and the row stays chosen.
        QCOMPARE(clicks, row == previous ? 0 : 1);
        previous = row;
        QCOMPARE(List1()->listIndex(), row);
        QCOMPARE(List1()->currentRow(), row);
        QVERIFY(item->state().selected);
        QCOMPARE(Text1()->text(), ToQString(entry.Biography));
        QCOMPARE(VisibleMarkers(), QList<int>{MarkerNumber(entry.Marker)});
        QVERIFY(Image(3)->isVisible() && Image(4)->isVisible() && !Image(2)->isVisible());
        // The biography reads whole through the box's text.
        QAccessibleInterface* text = Describe(Text1());
        QCOMPARE(text->textInterface()->text(0, text->textInterface()->characterCount()),
                 ToQString(entry.Biography));
    }
    // The list's other rows are not chosen.
    for (int row = 0; row < int(ProphetCount); ++row)
        QCOMPARE(list->child(row)->state().selected, row == 22);
}

void TestAccessibleControls::listRowToggleIsCtrlAndAClick()
{
    Show(WindowKind::Main);
    QAccessibleInterface* list = Describe(List1());
    int clicks = 0;
    connect(List1(), &ListBox::chosen, this, [&] { ++clicks; });
    // The checks read the catalogue's eighth entry, the one for list row 7.
    const ProphetEntry& entry = ProphetCatalogue.at(7);

    // A row that is not chosen: chosen, as by a click.
    list->child(7)->actionInterface()->doAction(Toggle());
    QCOMPARE(clicks, 1);
    QCOMPARE(List1()->listIndex(), 7);
    QCOMPARE(Text1()->text(), ToQString(entry.Biography));

    // The chosen row: the choice is cleared, the biography and the flower
    // stay, as after Ctrl and a click on it.
    list->child(7)->actionInterface()->doAction(Toggle());
    // On the chosen row Toggle still emits chosen once, while it clears listIndex to -1.
    QCOMPARE(clicks, 2);
    QCOMPARE(List1()->listIndex(), -1);
    QVERIFY(!list->child(7)->state().selected);
    QCOMPARE(Text1()->text(), ToQString(entry.Biography));
    QCOMPARE(VisibleMarkers(), QList<int>{MarkerNumber(entry.Marker)});

    // Again: chosen again.
    list->child(7)->actionInterface()->doAction(Toggle());
    QCOMPARE(clicks, 3);
    QCOMPARE(List1()->listIndex(), 7);
}

void TestAccessibleControls::introductionTextReadsWhole()
{
    Show(WindowKind::Introduction);
    QAccessibleInterface* text = Describe(ControlIn(WindowKind::Introduction, "Text1"));
    // The box is disabled, yet its text interface must still give the whole text.
    QVERIFY(text->state().disabled);
    QAccessibleTextInterface* reading = text->textInterface();
    QVERIFY(reading);
    // Reading from 0 to characterCount gives the whole text; the box separates paragraphs with
    // QChar::ParagraphSeparator, which becomes a newline so the split matches IntroductionLines
    // line for line.
    QString whole = reading->text(0, reading->characterCount());
    whole.replace(QChar::ParagraphSeparator, u'\n');
    QStringList lines;
    for (std::u16string_view line : IntroductionLines)
        lines.append(ToQString(line));
    QCOMPARE(whole.split(u'\n'), lines);
    // The box never takes the focus: the window carries the text as its
    // description too, which a screen reader reads as the window opens.
    QAccessibleInterface* window = Describe(LoadedWindow(WindowKind::Introduction));
    // The window's description joins the same lines with CR LF instead.
    QCOMPARE(window->text(QAccessible::Description).split(QStringLiteral("\r\n")), lines);
    // And as its help, which UI Automation gives Windows readers as the
    // window's help text.
    QCOMPARE(window->text(QAccessible::Help).split(QStringLiteral("\r\n")), lines);
}

void TestAccessibleControls::listBoxAndWindowsAreNamed_data()
{
    QTest::addColumn<WindowKind>("window");
    QTest::addColumn<QString>("control"); // empty for the window itself
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption"); // a window's, which the name leaves alone

    QTest::newRow("list") << WindowKind::Main << QStringLiteral("List1")
                          << QStringLiteral(u"قائمة الأنبياء") << QString();
    QTest::newRow("biography box") << WindowKind::Main << QStringLiteral("Text1")
                                   << QStringLiteral(u"سيرة النبي") << QString();
    QTest::newRow("introduction text box") << WindowKind::Introduction << QStringLiteral("Text1")
                                           << QStringLiteral(u"نص المقدمة") << QString();
    // A window's name is set apart from its caption: the introduction window is named for the
    // screen reader while its windowTitle stays Form2.
    QTest::newRow("introduction window")
        << WindowKind::Introduction << QString() << QStringLiteral(u"مقدمة البرنامج") << "Form2";
    QTest::newRow("information window")
        << WindowKind::Information << QString() << QStringLiteral(u"معلومات البرنامج") << "Form3";
}

void TestAccessibleControls::listBoxAndWindowsAreNamed()
{
    QFETCH(WindowKind, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, caption);

    Show(window);
    Form* form = LoadedWindow(window);
    QAccessibleInterface* described =
        Describe(control.isEmpty() ? form : ControlIn(window, control));
    QVERIFY(described && described->isValid());
    QCOMPARE(described->text(QAccessible::Name), name);

    // For a window the check goes further: its caption must stay as given, and it must be the
    // application's only accessible child that is not invisible, which also proves that Show left
    // no other window visible.
    if (control.isEmpty()) {
        QCOMPARE(form->windowTitle(), caption);
        // Found where a screen reader looks for windows: among the
        // application's children, under this name.
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        QStringList shown;
        for (int index = 0; index < application->childCount(); ++index) {
            QAccessibleInterface* child = application->child(index);
            if (child && !child->state().invisible)
                shown.append(child->text(QAccessible::Name));
        }
        QCOMPARE(shown, QStringList{name});
    } else {
        // A control must be listed under its parent, where a screen reader walking the tree finds
        // it.
        QAccessibleInterface* parent = described->parent();
        QVERIFY(parent && parent->indexOfChild(described) >= 0);
    }
}

// QTEST_MAIN rather than the GUI-less form, since the tests show widget windows and query their
// accessible descriptions.
QTEST_MAIN(TestAccessibleControls)
#include "test_accessible_controls.moc"
