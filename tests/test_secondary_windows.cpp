// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "content/introduction_text.h"
#include "shell/controls/image_control.h"
#include "shell/controls/picture_box.h"
#include "shell/controls/text_box.h"
#include "shell/fonts.h"
#include "shell/form.h"
#include "shell/system_colors.h"
#include "shell/window_lifetime.h"
#include "support/laid_out_text.h"
#include "tests/content_strings.h"
#include "tests/main_window_fixture.h"
#include "windows/main/form1.h"
#include "windows/window_set.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace qelvaran;
using namespace qelvaran::support;
using namespace qelvaran::testing;

namespace {

// A key press as the window system delivers it to the window's focus, a
// held key's repeats marked as such.
void PressKey(Form& window, int key, Qt::KeyboardModifiers modifiers, bool repeat = false)
{
    // Waiting for the window to become active makes sure the key is delivered where the window
    // system would deliver it.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // With no focus widget, the key goes to the window itself.
    QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
    if (!repeat) {
        // keyClick sends a press followed by its release.
        QTest::keyClick(focus, Qt::Key(key), modifiers);
        return;
    }
    // A repeat is sent as a single press marked auto-repeat, with no release, and delivered
    // synchronously.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), true);
    QApplication::sendEvent(focus, &press);
}

} // namespace

// Shows the start, introduction and information windows and checks their layout, fonts, focus and
// the keys and clicks that move on to the next window.
class TestSecondaryWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void startWindow();
    void enterButton_data();
    void enterButton();
    void introductionWindow();
    void introductionTextEndsAboveTheEnterPicture();
    void introductionWindowKeys_data();
    void introductionWindowKeys();
    void introductionWindowTakesNoOtherClicks();
    void enterPictureOpensTheMainWindow();
    void informationWindow();
    void bannerBringsBackAFreshMainWindow();
    void informationWindowKeys_data();
    void informationWindowKeys();
};

// Fonts are set up as the program sets them, and the window kinds are registered so that Show can
// build them.
void TestSecondaryWindows::initTestCase()
{
    SetUpFontsAsTheProgramDoes();
    RegisterWindows();
}

// Unloading every window lets each test start with none loaded, which the LoadedKinds comparisons
// rely on.
void TestSecondaryWindows::cleanup()
{
    UnloadAllWindows();
}

void TestSecondaryWindows::startWindow()
{
    Show(WindowKind::Start);
    Form* window = LoadedWindow(WindowKind::Start);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral(u"     قبل أى شىء  "));
    // 17 characters, counting the leading and trailing spaces.
    QCOMPARE(window->windowTitle().size(), 17);
    QCOMPARE(window->size(), QSize(157, 88));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!window->windowIcon().isNull());

    auto* button = FindIn<QPushButton>(WindowKind::Start, "Command1");
    auto* label = FindIn<QLabel>(WindowKind::Start, "Label1");
    QCOMPARE(button->text(), QStringLiteral(u"دخول"));
    QCOMPARE(button->geometry(), QRect(40, 56, 81, 25));
    QCOMPARE(window->focusWidget(), static_cast<QWidget*>(button));
    QCOMPARE(label->text(), QStringLiteral(u"اذكر اللة الذى خلق كل شىء  "));
    QCOMPARE(label->text().size(), 27);
    QCOMPARE(label->geometry(), QRect(16, 24, 137, 17));
    // With AlignAbsolute, AlignLeft means the left edge even in a right-to-left layout.
    QVERIFY(label->alignment().testFlag(Qt::AlignLeft));
    QVERIFY(label->alignment().testFlag(Qt::AlignAbsolute));
    // The whole line fits its label in the face the program uses, at 8.25
    // points as at 96 dots per inch.
    QCOMPARE(QFontInfo(label->font()).pixelSize(), 11);
    QCOMPARE(QFontInfo(label->font()).family(), QString::fromLatin1(DesignFace));
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    QCOMPARE(LoadedKinds(), QList<WindowKind>{WindowKind::Start});
}

void TestSecondaryWindows::enterButton_data()
{
    // A zero key stands for a left mouse click; any other value is a key pressed on the button.
    QTest::addColumn<int>("key"); // 0 for a mouse click

    QTest::newRow("mouse") << 0;
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("enter") << int(Qt::Key_Enter);
    QTest::newRow("return") << int(Qt::Key_Return);
}

void TestSecondaryWindows::enterButton()
{
    QFETCH(int, key);
    Show(WindowKind::Start);
    // Once the button acts, Start is no longer among the loaded kinds, and its object is checked
    // through this pointer for being hidden.
    QPointer<Form> start = LoadedWindow(WindowKind::Start);
    auto* button = FindIn<QPushButton>(WindowKind::Start, "Command1");
    if (key == 0)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(LoadedKinds(), QList<WindowKind>{WindowKind::Introduction});
    QVERIFY(!start->isVisible());
    QVERIFY(LoadedWindow(WindowKind::Introduction)->isVisible());
}

void TestSecondaryWindows::introductionWindow()
{
    Show(WindowKind::Introduction);
    Form* window = LoadedWindow(WindowKind::Introduction);
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window->windowIcon().isNull());
    QCOMPARE(window->size(), QSize(545, 530));

    auto* text = FindIn<TextBox>(WindowKind::Introduction, "Text1");
    // The text box is one pixel shorter than the 530-pixel window.
    QCOMPARE(text->geometry(), QRect(0, 0, 545, 529));
    QCOMPARE(text->text(), ToQString(ComposeIntroductionText()));
    QVERIFY(!text->toPlainText().contains(QStringLiteral("Text1")));
    QVERIFY(!text->isEnabled());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(text->document()->defaultTextOption().alignment().testFlag(Qt::AlignHCenter));
    QCOMPARE(text->viewport()->cursor().shape(), Qt::SizeAllCursor);
    // Disabled, yet in the menu colour rather than the grey of disabled text.
    const QColor menu = Resolve(SystemColor::Menu, QApplication::palette());
    QCOMPARE(text->palette().color(QPalette::Disabled, QPalette::Text), menu);
    // The menu and window-frame colours differ, so the comparison above can tell them apart.
    QVERIFY(menu != Resolve(SystemColor::WindowFrame, QApplication::palette()));

    auto* enter = FindIn<PictureBox>(WindowKind::Introduction, "Picture1");
    QCOMPARE(enter->geometry(), QRect(216, 464, 94, 60));
    // A one-pixel frame leaves 94 − 2 by 60 − 2 = 92 by 58 inside, exactly the picture's size.
    QCOMPARE(enter->contentsRect(), QRect(1, 1, 92, 58));
    QCOMPARE(enter->picture().size(), QSize(92, 58));
    QCOMPARE(enter->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(enter->toolTip().isEmpty());
}

// The whole text is readable: it ends above the Enter picture, which lies
// over the lower middle of the box, nothing of it lies outside the box, and
// the vowel marks of one line stay clear of the lines above and below.
void TestSecondaryWindows::introductionTextEndsAboveTheEnterPicture()
{
    Show(WindowKind::Introduction);
    Form* window = LoadedWindow(WindowKind::Introduction);
    auto* text = FindIn<TextBox>(WindowKind::Introduction, "Text1");
    auto* enter = FindIn<PictureBox>(WindowKind::Introduction, "Picture1");
    // 13.5 points as at 96 dots per inch, whatever the font density.
    QCOMPARE(text->fontSize(), 13.5f);
    // 13.5 points × 96 / 72 = 18 pixels.
    QCOMPARE(QFontInfo(text->font()).pixelSize(), 18);
    QCOMPARE(QFontInfo(text->font()).family(), QString::fromLatin1(DesignFace));

    // At least 14 lines on screen; the last line's box must end no lower than the top of the
    // picture.
    const QList<ScreenLine> lines = ScreenLines(*text);
    QVERIFY(lines.size() >= 14);
    const QRectF last = lines.last().box;
    QVERIFY2(
        last.bottom() <= enter->geometry().top(),
        qPrintable(QStringLiteral("the %1 screen lines end at %2, the Enter picture starts at %3")
                       .arg(lines.size())
                       .arg(last.bottom())
                       .arg(enter->geometry().top())));
    // The viewport's geometry is the area the text may occupy; the first line must not start above
    // it.
    const QRectF inside = QRectF(text->viewport()->geometry());
    QVERIFY(lines.first().box.top() >= inside.top());

    // The ink includes the marks above and below the letters, so it can reach past the line boxes;
    // all of it must stay inside the viewport and above the picture.
    const QRectF ink = InkOf(lines);
    QVERIFY2(inside.contains(ink), qPrintable(QStringLiteral("ink %1,%2 to %3,%4")
                                                  .arg(ink.left())
                                                  .arg(ink.top())
                                                  .arg(ink.right())
                                                  .arg(ink.bottom())));
    QVERIFY(ink.bottom() <= enter->geometry().top());
    // Adjacent lines must keep at least one pixel between their inks.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qreal gap = InkGap(lines[i - 1], lines[i]);
        QVERIFY2(gap >= 1, qPrintable(QStringLiteral("screen lines %1 and %2 are %3 px apart")
                                          .arg(i)
                                          .arg(i + 1)
                                          .arg(gap)));
    }
    // The text ends with the closing rule.
    QVERIFY(text->toPlainText().endsWith(QString(27, u'_')));
    // The picture lies above the text box at its centre, so a click there reaches the picture.
    QCOMPARE(window->childAt(enter->geometry().center()), static_cast<QWidget*>(enter));
}

void TestSecondaryWindows::introductionWindowKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("repeat"); // a held key's repeat
    QTest::addColumn<bool>("goesOn");

    const Qt::KeyboardModifiers none;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << false << true;
    QTest::newRow("Enter on the keypad")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << false << true;
    // A held key's repeat and Ctrl+Return must not move on; only a fresh Return, keypad Enter or
    // Space does.
    QTest::newRow("Return held, its repeat") << int(Qt::Key_Return) << none << true << false;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << false << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << false << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << false << false;
    QTest::newRow("letter") << int(Qt::Key_A) << none << false << false;
}

// The Enter picture holds the focus, and the keys that press a button press
// it once, as a click does; the text box never takes the focus.
void TestSecondaryWindows::introductionWindowKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, repeat);
    QFETCH(bool, goesOn);

    Show(WindowKind::Introduction);
    QPointer<Form> window = LoadedWindow(WindowKind::Introduction);
    auto* enter = FindIn<PictureBox>(WindowKind::Introduction, "Picture1");
    QCOMPARE(window->focusWidget(), static_cast<QWidget*>(enter));
    // The picture can take the focus by Tab only, not by a click.
    QCOMPARE(enter->focusPolicy(), Qt::TabFocus);
    QVERIFY(!FindIn<TextBox>(WindowKind::Introduction, "Text1")->isEnabled());

    PressKey(*window, key, modifiers, repeat);
    if (goesOn) {
        QCOMPARE(LoadedKinds(), QList<WindowKind>{WindowKind::Main});
        QVERIFY(!window->isVisible());
        // The main window's list holds all 25 catalogue rows.
        QCOMPARE(List1()->count(), 25);
    } else {
        QCOMPARE(LoadedKinds(), QList<WindowKind>{WindowKind::Introduction});
        // A key that does nothing leaves the focus on the picture.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(enter));
    }
}

void TestSecondaryWindows::introductionWindowTakesNoOtherClicks()
{
    Show(WindowKind::Introduction);
    Form* window = LoadedWindow(WindowKind::Introduction);
    // A left click over the disabled text box and a right click on the picture both leave the
    // introduction as the only loaded window.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(100, 100));
    auto* enter = FindIn<PictureBox>(WindowKind::Introduction, "Picture1");
    QTest::mouseClick(enter, Qt::RightButton);
    QCOMPARE(LoadedKinds(), QList<WindowKind>{WindowKind::Introduction});
}

void TestSecondaryWindows::enterPictureOpensTheMainWindow()
{
    Show(WindowKind::Introduction);
    QPointer<Form> introduction = LoadedWindow(WindowKind::Introduction);
    QTest::mouseClick(FindIn<PictureBox>(WindowKind::Introduction, "Picture1"), Qt::LeftButton);
    QCOMPARE(LoadedKinds(), QList<WindowKind>{WindowKind::Main});
    QVERIFY(!introduction->isVisible());
    QCOMPARE(List1()->count(), 25);
}

void TestSecondaryWindows::informationWindow()
{
    Show(WindowKind::Information);
    Form* window = LoadedWindow(WindowKind::Information);
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->windowIcon().isNull());
    QCOMPARE(window->size(), QSize(379, 156));

    auto* banner = FindIn<ImageControl>(WindowKind::Information, "Image2");
    auto* copy = FindIn<ImageControl>(WindowKind::Information, "Image1");
    QCOMPARE(banner->geometry(), QRect(0, 0, 380, 156));
    QCOMPARE(banner->picture().size(), QSize(380, 156));
    QCOMPARE(banner->toolTip(), QStringLiteral(u"نقرة للعودة"));
    QCOMPARE(copy->geometry(), QRect(56, -248, 380, 156));
    QVERIFY(!copy->geometry().intersects(window->rect()));
    // The banner is stacked over its copy and covers the whole window.
    QCOMPARE(window->childAt(QPoint(0, 0)), static_cast<QWidget*>(banner));
    QCOMPARE(window->childAt(QPoint(378, 155)), static_cast<QWidget*>(banner));
}

void TestSecondaryWindows::bannerBringsBackAFreshMainWindow()
{
    Show(WindowKind::Main);
    ClickRow(3);
    QTest::mouseClick(Image(5), Qt::LeftButton);
    // After row 3 is selected and Image(5) is clicked, the information window is the only one
    // loaded.
    QCOMPARE(LoadedKinds(), QList<WindowKind>{WindowKind::Information});

    // Watch the moment the new main window is built.
    QPointer<Form> information = LoadedWindow(WindowKind::Information);
    // Starts out true, so the test fails if the factory never runs.
    bool anythingShownMeanwhile = true;
    // The replacement factory records, at the moment the new main window is built, whether any
    // window is loaded or the information window is still visible.
    SetFormFactory(WindowKind::Main, [&] {
        anythingShownMeanwhile = AnyWindowLoaded() || information->isVisible();
        return std::make_unique<Form1>();
    });
    // The banner covers the window: a click anywhere is a click on it.
    QTest::mouseClick(FindIn<ImageControl>(WindowKind::Information, "Image2"), Qt::LeftButton, {},
                      QPoint(370, 150));
    // Registering again replaces the watching factory, whose captures refer to this test's local
    // variables.
    RegisterWindows();

    QVERIFY(!anythingShownMeanwhile);
    QCOMPARE(LoadedKinds(), QList<WindowKind>{WindowKind::Main});
    QVERIFY(!information->isVisible());
    QCOMPARE(List1()->count(), 25);
    // The rebuilt main window has no selection and shows no markers, unlike the window left
    // behind.
    QCOMPARE(List1()->listIndex(), -1);
    QVERIFY(VisibleMarkers().isEmpty());
    QVERIFY(Image(2)->isVisible());
}

void TestSecondaryWindows::informationWindowKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("goesBack");

    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("Return on the banner") << int(Qt::Key_Return) << true;
    QTest::newRow("Space on the banner") << int(Qt::Key_Space) << true;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
    QTest::newRow("letter") << int(Qt::Key_A) << false;
}

// Escape acts as a click on the banner, which holds the focus and is pressed
// like a button.
void TestSecondaryWindows::informationWindowKeys()
{
    QFETCH(int, key);
    QFETCH(bool, goesBack);

    Show(WindowKind::Information);
    QPointer<Form> information = LoadedWindow(WindowKind::Information);
    auto* banner = FindIn<ImageControl>(WindowKind::Information, "Image2");
    // The focus is checked only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(information));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(banner));

    // No modifiers are used; Return and Space act on the banner because it holds the focus.
    PressKey(*information, key, {});
    if (goesBack) {
        QCOMPARE(LoadedKinds(), QList<WindowKind>{WindowKind::Main});
        QVERIFY(!information->isVisible());
        QCOMPARE(List1()->count(), 25);
        QCOMPARE(List1()->listIndex(), -1);
    } else {
        QCOMPARE(LoadedKinds(), QList<WindowKind>{WindowKind::Information});
    }
}

// A full application object is created, as the widgets need.
QTEST_MAIN(TestSecondaryWindows)
#include "test_secondary_windows.moc"
