#include "content/introduction_text.h"
#include "shell/controls/image_control.h"
#include "shell/controls/picture_box.h"
#include "shell/controls/text_box.h"
#include "shell/fonts.h"
#include "shell/form.h"
#include "shell/system_colors.h"
#include "shell/window_lifetime.h"
#include "tests/content_strings.h"
#include "tests/laid_out_text.h"
#include "tests/main_window_fixture.h"
#include "windows/main/form1.h"
#include "windows/window_set.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace qelvaran;
using namespace qelvaran::testing;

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
    void introductionWindowTakesNoKeysOrOtherClicks();
    void enterPictureOpensTheMainWindow();
    void informationWindow();
    void bannerBringsBackAFreshMainWindow();
};

void TestSecondaryWindows::initTestCase()
{
    SetUpFontsAsTheProgramDoes();
    RegisterWindows();
}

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
    QCOMPARE(window->windowTitle().size(), 17);
    QCOMPARE(window->size(), QSize(157, 88));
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
    QVERIFY(menu != Resolve(SystemColor::WindowFrame, QApplication::palette()));

    auto* enter = FindIn<PictureBox>(WindowKind::Introduction, "Picture1");
    QCOMPARE(enter->geometry(), QRect(216, 464, 94, 60));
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
    QCOMPARE(QFontInfo(text->font()).pixelSize(), 18);
    QCOMPARE(QFontInfo(text->font()).family(), QString::fromLatin1(DesignFace));

    const QList<ScreenLine> lines = ScreenLines(*text);
    QVERIFY(lines.size() >= 14);
    const QRectF last = lines.last().box;
    QVERIFY2(
        last.bottom() <= enter->geometry().top(),
        qPrintable(QStringLiteral("the %1 screen lines end at %2, the Enter picture starts at %3")
                       .arg(lines.size())
                       .arg(last.bottom())
                       .arg(enter->geometry().top())));
    const QRectF inside = QRectF(text->viewport()->geometry());
    QVERIFY(lines.first().box.top() >= inside.top());

    const QRectF ink = InkOf(lines);
    QVERIFY2(inside.contains(ink), qPrintable(QStringLiteral("ink %1,%2 to %3,%4")
                                                  .arg(ink.left())
                                                  .arg(ink.top())
                                                  .arg(ink.right())
                                                  .arg(ink.bottom())));
    QVERIFY(ink.bottom() <= enter->geometry().top());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qreal gap = InkGap(lines[i - 1], lines[i]);
        QVERIFY2(gap >= 1, qPrintable(QStringLiteral("screen lines %1 and %2 are %3 px apart")
                                          .arg(i)
                                          .arg(i + 1)
                                          .arg(gap)));
    }
    // The text ends with the closing rule.
    QVERIFY(text->toPlainText().endsWith(QString(27, u'_')));
    QCOMPARE(window->childAt(enter->geometry().center()), static_cast<QWidget*>(enter));
}

void TestSecondaryWindows::introductionWindowTakesNoKeysOrOtherClicks()
{
    Show(WindowKind::Introduction);
    Form* window = LoadedWindow(WindowKind::Introduction);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Tab})
        QTest::keyClick(window, key);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(100, 100));
    auto* enter = FindIn<PictureBox>(WindowKind::Introduction, "Picture1");
    QTest::mouseClick(enter, Qt::RightButton);
    QCOMPARE(LoadedKinds(), QList<WindowKind>{WindowKind::Introduction});
    QCOMPARE(enter->focusPolicy(), Qt::NoFocus);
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
    QCOMPARE(LoadedKinds(), QList<WindowKind>{WindowKind::Information});

    // Watch the moment the new main window is built.
    QPointer<Form> information = LoadedWindow(WindowKind::Information);
    bool anythingShownMeanwhile = true;
    SetFormFactory(WindowKind::Main, [&] {
        anythingShownMeanwhile = AnyWindowLoaded() || information->isVisible();
        return std::make_unique<Form1>();
    });
    // The banner covers the window: a click anywhere is a click on it.
    QTest::mouseClick(FindIn<ImageControl>(WindowKind::Information, "Image2"), Qt::LeftButton, {},
                      QPoint(370, 150));
    RegisterWindows();

    QVERIFY(!anythingShownMeanwhile);
    QCOMPARE(LoadedKinds(), QList<WindowKind>{WindowKind::Main});
    QVERIFY(!information->isVisible());
    QCOMPARE(List1()->count(), 25);
    QCOMPARE(List1()->listIndex(), -1);
    QVERIFY(VisibleMarkers().isEmpty());
    QVERIFY(Image(2)->isVisible());
}

QTEST_MAIN(TestSecondaryWindows)
#include "test_secondary_windows.moc"
