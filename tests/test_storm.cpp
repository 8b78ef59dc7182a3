// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Thousands of random user actions, from a fixed seed, thrown at the program
// started as it starts: clicks anywhere in whichever window is up, right
// clicks, double clicks and drags, keys in the list and the biography box
// (the copy and paste keys among them), closes through the window manager,
// long runs of font steps past both ends. Each action runs from the event
// loop, and the next one is already waiting when it starts, so actions also
// run inside the exit picture's slide, which handles events between its steps;
// the exit picture is clicked again there too. Actions also come as a screen
// reader sends them: the press of a picture button, the action of a list row.
// After every action the
// program's rules are checked; whenever the program ends it is started again.
#include "content/prophet_catalogue.h"
#include "shell/content_text.h"
#include "shell/controls/accessible_controls.h"
#include "shell/controls/image_control.h"
#include "shell/controls/list_box.h"
#include "shell/controls/text_box.h"
#include "shell/form.h"
#include "support/controls.h"
#include "tests/main_window_fixture.h"
#include "tests/user_input.h"
#include "windows/window_set.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <random>

using namespace qelvaran;
using namespace qelvaran::support;
using namespace qelvaran::testing;

namespace {

constexpr int ActionCount = 3000;

const char* NameOf(WindowKind kind)
{
    switch (kind) {
    case WindowKind::Start:
        return "start";
    case WindowKind::Introduction:
        return "introduction";
    case WindowKind::Main:
        return "main";
    case WindowKind::Information:
        return "information";
    }
    return "?";
}

QString NameOfWidget(const QWidget& widget)
{
    // The toolkit's own parts (a viewport, a scroll bar) by their control.
    const QString name = widget.objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
        return name;
    return widget.parentWidget() ? NameOfWidget(*widget.parentWidget()) + QStringLiteral(" part")
                                 : QStringLiteral("window");
}

// The keys thrown at the list and the text boxes: moves, selection, typing,
// editing, and the copy and paste keys. The explicit Copy key (Ctrl+Insert),
// which copies as usual, is left out, so that the only thing that may reach
// the clipboard is a list label (the list's own Copy).
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const std::array<Key, 26> Keys{{
    {Qt::Key_Up, {}},
    {Qt::Key_Down, {}},
    {Qt::Key_Down, {}},
    {Qt::Key_Left, {}},
    {Qt::Key_Right, {}},
    {Qt::Key_PageUp, {}},
    {Qt::Key_PageDown, {}},
    {Qt::Key_Home, {}},
    {Qt::Key_End, {}},
    {Qt::Key_Down, Qt::ShiftModifier},
    {Qt::Key_Right, Qt::ShiftModifier},
    {Qt::Key_End, Qt::ShiftModifier},
    {Qt::Key_Down, Qt::ControlModifier},
    {Qt::Key_Space, {}},
    {Qt::Key_Space, Qt::ControlModifier},
    {Qt::Key_Return, {}},
    {Qt::Key_Tab, {}},
    {Qt::Key_Escape, {}},
    {Qt::Key_Backspace, {}},
    {Qt::Key_Delete, {}},
    {Qt::Key_A, {}},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_Insert, Qt::ShiftModifier},
}};

// QtTest warns of every mouse or key event the receiving widget leaves
// unhandled; a storm of clicks on labels and backgrounds makes thousands.
QtMessageHandler g_testLibraryHandler = nullptr;
void DropUnhandledInputWarnings(QtMsgType type, const QMessageLogContext& context,
                                const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("not accepted by receiving widget")))
        return;
    g_testLibraryHandler(type, context, message);
}

class Storm {
public:
    explicit Storm(std::uint32_t seed)
        : m_random(seed)
    {}

    // Runs the storm; returns the first rule found broken, or nothing.
    QString run(int actions);
    // The end rule: the program has ended.
    void programEnded();

    struct Counts {
        int actions = 0, starts = 0, ends = 0, choices = 0, closes = 0, slides = 0,
            exitAgainInSlide = 0, actionsInsideOthers = 0, deepest = 0, mainLoads = 0,
            atLargestFont = 0, atSmallestFont = 0, accessibleActions = 0;
    };
    const Counts& counts() const { return m_count; }

private:
    void step();
    void start();
    void act(Form& window);

    void click(Form& window, QPoint point, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
    void doubleClick(Form& window, QPoint point);
    void clickAControl(Form& window);
    void actThroughAccessibility(Form& window);
    void rightClick(Form& window);
    void dragInTheText(Form& window);
    void pressKey(Form& window);
    void ctrlClickARow(Form& window);
    void fontRun(Form& window);
    void close(Form& window);
    // Left clicks that reached the enlarge or shrink picture change the size
    // the biography must have.
    void clicked(const QWidget* target, int clicks);

    void checkAfterAction();
    void checkBetweenEvents();
    void checkMain(Form& main);
    void checkFreshMain(Form& main);
    void fail(const QString& rule);
    void note(const QString& action);

    int uniform(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    bool chance(int percent) { return uniform(1, 100) <= percent; }
    QPoint pointIn(const QRect& rect)
    {
        return {uniform(rect.left(), rect.right()), uniform(rect.top(), rect.bottom())};
    }

    std::mt19937 m_random;
    QObject m_context;
    QEventLoop m_loop;
    int m_remaining = 0;
    int m_depth = 0;   // actions in progress; more than one inside a slide
    int m_sliding = 0; // slides in progress
    bool m_ended = false;
    QString m_failure;
    QStringList m_recent;
    Counts m_count;

    // Every window seen, and for how many actions from the event loop an
    // unloaded one has been waiting to be destroyed.
    struct Seen {
        QPointer<Form> window;
        int waited = 0;
    };
    QList<Seen> m_seen;
    std::array<int, 4> m_loadsThisRun{};

    // What the main window must show.
    QPointer<Form> m_main;
    int m_chosen = -1;
    float m_fontSize = DesignFontSize;
    bool m_rightPressInText = false;
};

Storm* g_storm = nullptr;

QString Storm::run(int actions)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("storm"));
    m_remaining = actions;
    start();
    QTimer::singleShot(0, &m_context, [this] { step(); });
    m_loop.exec();
    return m_failure;
}

void Storm::programEnded()
{
    ++m_count.ends;
    m_ended = true;
    if (AnyWindowLoaded())
        fail(QStringLiteral("the program ended with a window loaded"));
    if (m_depth > 0)
        fail(QStringLiteral("the program ended inside a handler"));
}

void Storm::start()
{
    ++m_count.starts;
    m_ended = false;
    m_loadsThisRun.fill(0);
    note(QStringLiteral("start the program"));
    Show(WindowKind::Start);
    checkAfterAction();
}

void Storm::step()
{
    if (!m_failure.isEmpty() || m_remaining == 0) {
        m_loop.quit();
        return;
    }
    --m_remaining;
    ++m_count.actions;
    // The next action waits in the event loop from now on, so that it runs
    // inside this one if this one handles events.
    QTimer::singleShot(0, &m_context, [this] { step(); });

    if (m_depth == 0) {
        checkBetweenEvents();
        if (!AnyWindowLoaded()) {
            start();
            return;
        }
    }
    const QList<WindowKind> loaded = LoadedKinds();
    Form* window = loaded.isEmpty() ? nullptr : LoadedWindow(loaded.back());
    if (!window)
        return; // inside the slide of a window already unloaded: it is ending
    if (m_depth > 0)
        ++m_count.actionsInsideOthers;
    ++m_depth;
    m_count.deepest = std::max(m_count.deepest, m_depth);
    act(*window);
    --m_depth;
    checkAfterAction();
}

void Storm::act(Form& window)
{
    const bool main = window.kind() == WindowKind::Main;
    if (main && m_sliding > 0 && chance(20)) {
        ++m_count.exitAgainInSlide;
        return click(window, ImageOf(window, 6)->geometry().center());
    }
    const int roll = uniform(1, 100);
    if (roll <= 22)
        return click(window, pointIn(window.rect()));
    if (roll <= 30)
        return actThroughAccessibility(window);
    if (roll <= 55)
        return clickAControl(window);
    if (roll <= 61)
        return rightClick(window);
    if (roll <= 64)
        return doubleClick(window, pointIn(window.rect()));
    if (roll <= 68 && main)
        return dragInTheText(window);
    if (roll <= 88)
        return pressKey(window);
    if (roll <= 91 && main)
        return ctrlClickARow(window);
    if (roll <= 95 && main)
        return fontRun(window);
    if (roll <= 97)
        return close(window);
    click(window, pointIn(window.rect()));
}

void Storm::click(Form& window, QPoint point, Qt::MouseButton button,
                  Qt::KeyboardModifiers modifiers)
{
    const QPointer<QWidget> target = WidgetAt(window, point);
    note(QStringLiteral("%1: %2 click at %3,%4 on %5%6")
             .arg(QLatin1String(NameOf(window.kind())),
                  QLatin1String(button == Qt::LeftButton ? "left" : "right"))
             .arg(point.x())
             .arg(point.y())
             .arg(NameOfWidget(*target), QLatin1String(modifiers ? " with Ctrl" : "")));
    const bool exit = window.kind() == WindowKind::Main && button == Qt::LeftButton && !modifiers &&
                      target == ImageOf(window, 6);
    m_rightPressInText = window.kind() == WindowKind::Main && button == Qt::RightButton &&
                         target == ControlOf<TextBox>(window, QStringLiteral("Text1"))->viewport();
    const QPointer<Form> sliding = exit ? &window : nullptr;
    if (exit) {
        ++m_count.slides;
        ++m_sliding;
    }
    ClickAt(window, point, button, modifiers);
    if (exit) {
        --m_sliding;
        // The slide ends with the window unloaded, by itself or by whatever
        // ran inside it.
        if (sliding && IsLoaded(*sliding))
            fail(QStringLiteral("the main window is still loaded after its slide"));
    }
    if (button == Qt::LeftButton && !modifiers)
        clicked(target, 1);
}

void Storm::doubleClick(Form& window, QPoint point)
{
    const QPointer<QWidget> target = WidgetAt(window, point);
    note(QStringLiteral("%1: double click at %2,%3 on %4")
             .arg(QLatin1String(NameOf(window.kind())))
             .arg(point.x())
             .arg(point.y())
             .arg(NameOfWidget(*target)));
    if (window.kind() == WindowKind::Main && target == ImageOf(window, 6))
        return; // the exit picture's slide comes from single clicks
    // As the mouse gives it: press, release, double click, release; the
    // second half only if the first left the control where it was.
    const QPoint local = target->mapFrom(&window, point);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
    clicked(target, 1);
    if (!target || !target->isVisible())
        return;
    QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    if (target)
        QTest::mouseRelease(target, Qt::LeftButton, {}, local);
    clicked(target, 1);
}

void Storm::clickAControl(Form& window)
{
    QList<QWidget*> controls;
    const QList<QWidget*> children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isVisible())
            controls.append(child);
    }
    if (controls.isEmpty())
        return click(window, pointIn(window.rect()));
    const QRect area =
        controls.at(uniform(0, int(controls.size()) - 1))->geometry().intersected(window.rect());
    click(window, pointIn(area.isEmpty() ? window.rect() : area));
}

void Storm::actThroughAccessibility(Form& window)
{
    // Every action the window offers to assistive technology, found as a
    // screen reader finds it, by walking the window's objects.
    struct Offer {
        QAccessibleInterface* object;
        QString action;
    };
    QList<Offer> offers;
    const std::function<void(QAccessibleInterface*)> collect = [&](QAccessibleInterface* object) {
        if (QAccessibleActionInterface* actions = object->actionInterface()) {
            const QStringList names = actions->actionNames();
            for (const QString& action : names)
                offers.append({object, action});
        }
        for (int index = 0; index < object->childCount(); ++index) {
            if (QAccessibleInterface* child = object->child(index))
                collect(child);
        }
    };
    collect(QAccessible::queryAccessibleInterface(&window));
    if (offers.isEmpty())
        return click(window, pointIn(window.rect()));
    // The 25 rows would crowd out the few pictures: most often the choice is
    // among the controls alone.
    QList<Offer> controls = offers;
    controls.removeIf([](const Offer& offer) { return offer.object->object() == nullptr; });
    const QList<Offer>& pool = !controls.isEmpty() && chance(60) ? controls : offers;
    const Offer offer = pool.at(uniform(0, int(pool.size()) - 1));
    // A list row is no widget of its own.
    const QPointer<QWidget> target = qobject_cast<QWidget*>(offer.object->object());
    note(QStringLiteral("%1: %2 on %3 \"%4\"")
             .arg(QLatin1String(NameOf(window.kind())), offer.action,
                  target ? NameOfWidget(*target) : QStringLiteral("a row of List1"),
                  offer.object->text(QAccessible::Name).trimmed()));
    ++m_count.accessibleActions;
    const bool press = offer.action == QAccessibleActionInterface::pressAction();
    const bool exit =
        window.kind() == WindowKind::Main && press && target && target == ImageOf(window, 6);
    const QPointer<Form> sliding = exit ? &window : nullptr;
    if (exit) {
        ++m_count.slides;
        ++m_sliding;
    }
    // The window, and every object found in it, may be gone once this ran.
    offer.object->actionInterface()->doAction(offer.action);
    if (exit) {
        --m_sliding;
        if (sliding && IsLoaded(*sliding))
            fail(QStringLiteral("the main window is still loaded after its slide"));
    }
    if (press)
        clicked(target, 1);
}

void Storm::rightClick(Form& window)
{
    if (window.kind() == WindowKind::Main && chance(50)) {
        const auto* text = ControlOf<TextBox>(window, QStringLiteral("Text1"));
        return click(window, pointIn(text->geometry()), Qt::RightButton);
    }
    click(window, pointIn(window.rect()), Qt::RightButton);
}

void Storm::dragInTheText(Form& window)
{
    auto* text = ControlOf<TextBox>(window, QStringLiteral("Text1"));
    QWidget* viewport = text->viewport();
    const QPoint from = pointIn(viewport->rect());
    const QPoint to = pointIn(viewport->rect());
    note(QStringLiteral("main: drag in Text1 from %1,%2 to %3,%4")
             .arg(from.x())
             .arg(from.y())
             .arg(to.x())
             .arg(to.y()));
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

void Storm::pressKey(Form& window)
{
    const Key& key = Keys.at(std::size_t(uniform(0, int(Keys.size()) - 1)));
    QWidget* target = &window;
    switch (window.kind()) {
    case WindowKind::Main:
        target = chance(50)
                     ? static_cast<QWidget*>(ControlOf<ListBox>(window, QStringLiteral("List1")))
                     : ControlOf<TextBox>(window, QStringLiteral("Text1"));
        break;
    case WindowKind::Introduction:
        target = ControlOf<TextBox>(window, QStringLiteral("Text1"));
        break;
    case WindowKind::Start:
        target = ControlOf<QWidget>(window, QStringLiteral("Command1"));
        break;
    case WindowKind::Information:
        break;
    }
    note(QStringLiteral("%1: key %2 in %3")
             .arg(QLatin1String(NameOf(window.kind())),
                  QKeySequence(key.key | key.modifiers).toString(), NameOfWidget(*target)));
    QTest::keyClick(target, key.key, key.modifiers);
}

void Storm::ctrlClickARow(Form& window)
{
    // Ctrl and a click on the chosen row clears the choice.
    auto* list = ControlOf<ListBox>(window, QStringLiteral("List1"));
    const int row = list->listIndex() >= 0 && chance(70) ? list->listIndex() : uniform(0, 24);
    list->scrollToItem(list->item(row));
    const QRect rect = list->visualItemRect(list->item(row));
    click(window, list->viewport()->mapTo(&window, rect.center()), Qt::LeftButton,
          Qt::ControlModifier);
}

void Storm::fontRun(Form& window)
{
    // Far past either end of the sizes the box allows.
    const int number = chance(50) ? 3 : 4;
    ImageControl* picture = ImageOf(window, number);
    if (!picture->isVisible())
        return click(window, pointIn(window.rect()));
    const QPoint point = picture->geometry().center();
    for (int times = uniform(12, 30); times > 0 && m_failure.isEmpty(); --times) {
        click(window, point);
        checkAfterAction();
    }
}

void Storm::close(Form& window)
{
    ++m_count.closes;
    note(QStringLiteral("%1: closed through the window manager")
             .arg(QLatin1String(NameOf(window.kind()))));
    window.close();
}

void Storm::clicked(const QWidget* target, int clicks)
{
    if (!target || !m_main || target->window() != m_main)
        return;
    for (int click = 0; click < clicks; ++click) {
        if (target == ImageOf(*m_main, 3))
            m_fontSize = std::min(m_fontSize + 4.0f, TextBox::LargestFontSize);
        else if (target == ImageOf(*m_main, 4))
            m_fontSize = std::max(m_fontSize - 3.0f, TextBox::SmallestFontSize);
    }
}

void Storm::checkBetweenEvents()
{
    const auto loaded = LoadedKinds().size();
    if (loaded > 1 || (loaded == 0 && !m_ended))
        fail(QStringLiteral("between events %1 windows are loaded and the program %2")
                 .arg(loaded)
                 .arg(QLatin1String(m_ended ? "has ended" : "has not ended")));
    // An unloaded window is destroyed once control is back in the event loop.
    for (Seen& seen : m_seen) {
        if (seen.window && !IsLoaded(*seen.window) && ++seen.waited > 2)
            fail(QStringLiteral("an unloaded %1 window was never destroyed")
                     .arg(QLatin1String(NameOf(seen.window->kind()))));
    }
    m_seen.removeIf([](const Seen& seen) { return seen.window.isNull(); });
}

void Storm::checkAfterAction()
{
    int loaded = 0;
    for (WindowKind kind : AllWindowKinds) {
        Form* window = LoadedWindow(kind);
        if (!window)
            continue;
        ++loaded;
        if (!window->isVisible())
            fail(QStringLiteral("the %1 window is loaded but hidden")
                     .arg(QLatin1String(NameOf(kind))));
        const bool known = std::any_of(m_seen.cbegin(), m_seen.cend(), [window](const Seen& seen) {
            return seen.window == window;
        });
        if (!known) {
            m_seen.append({window, 0});
            const int loads = ++m_loadsThisRun.at(std::size_t(kind));
            if (loads > 1 && (kind == WindowKind::Start || kind == WindowKind::Introduction))
                fail(QStringLiteral("the %1 window was loaded again in one run")
                         .arg(QLatin1String(NameOf(kind))));
        }
    }
    if (loaded > 1)
        fail(QStringLiteral("%1 windows are loaded after an action").arg(loaded));
    for (const Seen& seen : std::as_const(m_seen)) {
        if (seen.window && !IsLoaded(*seen.window) && seen.window->isVisible())
            fail(QStringLiteral("an unloaded %1 window is still visible")
                     .arg(QLatin1String(NameOf(seen.window->kind()))));
    }
    if (Form* main = LoadedWindow(WindowKind::Main))
        checkMain(*main);
    const QString clipboard = QGuiApplication::clipboard()->text();
    const bool label =
        std::any_of(ProphetCatalogue.cbegin(), ProphetCatalogue.cend(),
                    [&](const ProphetEntry& entry) { return ToQString(entry.Label) == clipboard; });
    if (clipboard != QStringLiteral("storm") && !label)
        fail(QStringLiteral("the clipboard holds \"%1\"").arg(clipboard.left(40)));
}

void Storm::checkFreshMain(Form& main)
{
    ++m_count.mainLoads;
    m_main = &main;
    m_chosen = -1;
    m_fontSize = DesignFontSize;
    const auto* list = ControlOf<ListBox>(main, QStringLiteral("List1"));
    if (list->count() != int(ProphetCount) || list->listIndex() != -1 ||
        !ImageOf(main, 2)->isVisible() || ImageOf(main, 3)->isVisible() ||
        ImageOf(main, 4)->isVisible())
        fail(QStringLiteral("a newly loaded main window is not in its load state"));
}

void Storm::checkMain(Form& main)
{
    if (m_main != &main)
        checkFreshMain(main);
    const auto* list = ControlOf<ListBox>(main, QStringLiteral("List1"));
    const auto* text = ControlOf<TextBox>(main, QStringLiteral("Text1"));
    if (list->listIndex() >= 0 && list->listIndex() != m_chosen) {
        m_chosen = list->listIndex();
        ++m_count.choices;
    }

    // The placeholder goes and the font pictures come with the first choice.
    const bool chosen = m_chosen >= 0;
    if (ImageOf(main, 2)->isVisible() == chosen || ImageOf(main, 3)->isVisible() != chosen ||
        ImageOf(main, 4)->isVisible() != chosen)
        fail(QStringLiteral("the placeholder or the font pictures are wrong %1 a choice")
                 .arg(QLatin1String(chosen ? "after" : "before")));

    QList<int> markers;
    for (int number = FirstMarkerNumber; number <= LastMarkerNumber; ++number) {
        if (ImageOf(main, number)->isVisibleTo(&main))
            markers.append(number);
    }
    const std::optional<ProphetEntry> entry = FindProphetEntry(m_chosen);
    const QList<int> expectedMarkers =
        entry ? QList<int>{MarkerNumber(entry->Marker)} : QList<int>{};
    if (markers != expectedMarkers)
        fail(QStringLiteral("row %1 is chosen and %2 markers are visible, the first %3")
                 .arg(m_chosen)
                 .arg(markers.size())
                 .arg(markers.value(0)));
    const QString expectedText = entry ? ToQString(entry->Biography) : QStringLiteral(" \r\n");
    if (text->text() != expectedText || (entry && text->toPlainText() != expectedText))
        fail(QStringLiteral("row %1 is chosen and the box holds \"%2\"")
                 .arg(m_chosen)
                 .arg(text->toPlainText().left(40)));

    if (text->fontSize() < TextBox::SmallestFontSize ||
        text->fontSize() > TextBox::LargestFontSize || text->fontSize() != m_fontSize)
        fail(QStringLiteral("the biography is at %1 points, not %2")
                 .arg(double(text->fontSize()))
                 .arg(double(m_fontSize)));
    m_count.atLargestFont += m_fontSize == TextBox::LargestFontSize ? 1 : 0;
    m_count.atSmallestFont += m_fontSize == TextBox::SmallestFontSize ? 1 : 0;

    if (m_rightPressInText && text->selectionLength() != 0)
        fail(QStringLiteral("a right click left %1 characters selected")
                 .arg(text->selectionLength()));
    m_rightPressInText = false;
}

void Storm::fail(const QString& rule)
{
    if (!m_failure.isEmpty())
        return;
    m_failure = QStringLiteral("after action %1: %2\nthe last actions:\n  %3")
                    .arg(m_count.actions)
                    .arg(rule, m_recent.join(QStringLiteral("\n  ")));
    m_remaining = 0;
}

void Storm::note(const QString& action)
{
    m_recent.append(QString(m_depth * 2, u' ') + action);
    // A crash ends the storm before it can tell its last actions; this tells
    // them as they happen.
    static const bool trace = qEnvironmentVariableIsSet("QELVARAN_STORM_TRACE");
    if (trace)
        qInfo("%d %s", m_count.actions, qPrintable(m_recent.last()));
    if (m_recent.size() > 16)
        m_recent.removeFirst();
}

} // namespace

class TestStorm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void randomActions_data();
    void randomActions();
};

void TestStorm::initTestCase()
{
    g_testLibraryHandler = qInstallMessageHandler(DropUnhandledInputWarnings);
    InstallAccessibleControls();
    RegisterWindows();
    InstallEndRule([] {
        if (g_storm)
            g_storm->programEnded();
    });
}

void TestStorm::cleanup()
{
    g_storm = nullptr;
    UnloadAllWindows();
}

void TestStorm::randomActions_data()
{
    QTest::addColumn<std::uint32_t>("seed");
    QTest::newRow("seed 1") << std::uint32_t(1);
    QTest::newRow("seed 20240611") << std::uint32_t(20240611);
}

void TestStorm::randomActions()
{
    QFETCH(std::uint32_t, seed);
    Storm storm(seed);
    g_storm = &storm;
    const QString failure = storm.run(ActionCount);
    const Storm::Counts& count = storm.counts();
    qInfo("%d actions (%d inside others, nested %d deep): %d starts, %d ends, %d main window "
          "loads, %d choices, %d slides, the exit picture clicked %d times inside a slide, "
          "%d closes, %d actions of assistive technology; at the largest font %d times, at the "
          "smallest %d times",
          count.actions, count.actionsInsideOthers, count.deepest, count.starts, count.ends,
          count.mainLoads, count.choices, count.slides, count.exitAgainInSlide, count.closes,
          count.accessibleActions, count.atLargestFont, count.atSmallestFont);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The storm reached what it is for.
    QVERIFY(count.ends > 5 && count.mainLoads > 10 && count.choices > 50);
    QVERIFY(count.slides > 0 && count.exitAgainInSlide > 0 && count.actionsInsideOthers > 0);
    QVERIFY(count.closes > 0 && count.atLargestFont > 0 && count.atSmallestFont > 0);
    QVERIFY(count.accessibleActions > 50);
}

QTEST_MAIN(TestStorm)
#include "test_storm.moc"
