// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "content/prophet_catalogue.h"
#include "shell/fonts.h"
#include "shell/twips.h"
#include "tests/content_strings.h"
#include "tests/drawn_text.h"
#include "tests/main_window_fixture.h"
#include "windows/main/form1.h"
#include "windows/window_set.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace qelvaran;
using namespace qelvaran::testing;

namespace {

// Stands in for the information window: records whether the main window was
// still there when it loaded.
class InformationProbe : public Form {
public:
    InformationProbe()
        : Form(WindowKind::Information, Frame::None, {3285, 3960, 5685, 2340})
    {}
    void formLoad() override { mainWasLoaded = LoadedWindow(WindowKind::Main) != nullptr; }
    static inline bool mainWasLoaded = false;
};

// What the main window's load handler finds, recorded by a window of the same
// make.
class RecordingForm1 : public Form1 {
public:
    void formLoad() override
    {
        clientAreaAtLoad = geometry();
        onTopAtLoad = isVisible() && windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        Form1::formLoad();
        listFilledWhileVisible =
            isVisible() && findChild<ListBox*>(QStringLiteral("List1"))->count() == 25;
    }
    static inline QRect clientAreaAtLoad;
    static inline bool onTopAtLoad = false;
    static inline bool listFilledWhileVisible = false;
};

// Where the list keys start from, besides a chosen row.
constexpr int NothingChosen = -1;
constexpr int NothingChosenScrolledToTheEnd = -2; // the list's scroll bar at its end

// The characters of a text other than spaces, in order of their codes.
QString LettersOf(const QString& text)
{
    QString letters = text;
    letters.remove(u' ');
    std::sort(letters.begin(), letters.end());
    return letters;
}

// Gives the list the keyboard focus as a user does: the window active, then
// Tab from the biography box, which comes first in the tab order.
void TabIntoTheList()
{
    Form* window = MainWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    Text1()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Text1(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(List1()));
}

// The part of a drawn text that carries ink, without the spaces at its ends.
QRectF InkedPart(const DrawnText& drawn)
{
    const QString& text = drawn.text;
    qsizetype before = 0;
    while (before < text.size() && text.at(before) == u' ')
        ++before;
    if (before == text.size())
        return {};
    qsizetype after = 0;
    while (text.at(text.size() - 1 - after) == u' ')
        ++after;
    const qreal space = QFontMetricsF(drawn.font).horizontalAdvance(u' ');
    // Right to left, the logical start stands at the right.
    const qreal left = space * qreal(drawn.rightToLeft ? after : before);
    const qreal right = space * qreal(drawn.rightToLeft ? before : after);
    return drawn.extent.adjusted(left, 0, -right, 0);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadState();
    void controlRectangles_data();
    void controlRectangles();
    void geometryIsKeptThroughThePlacement();
    void picturesAsShown();
    void stacking_data();
    void stacking();
    void everyLabelShowsWhole();
    void chooseByClick_data();
    void chooseByClick();
    void listKeys_data();
    void listKeys();
    void tabIntoTheListChoosesNothing();
    void tabOrder_data();
    void tabOrder();
    void fontSteps_data();
    void fontSteps();
    void fontSizeSurvivesChoices();
    void fontKeys_data();
    void fontKeys();
    void keyPressesReachTheRule_data();
    void keyPressesReachTheRule();
    void copyAndPasteKeysDoNothing();
    void mouseButtons_data();
    void mouseButtons();
    void informationPictureShowsThenUnloads();
    void closeButtonUnloadsWithoutSliding();
};

void TestMainWindow::initTestCase()
{
    SetUpFontsAsTheProgramDoes();
    RegisterWindows();
    SetFormFactory(WindowKind::Information, [] { return std::make_unique<InformationProbe>(); });
}

void TestMainWindow::init()
{
    Show(WindowKind::Main);
    QVERIFY(MainWindow());
}

void TestMainWindow::cleanup()
{
    UnloadAllWindows();
}

void TestMainWindow::loadState()
{
    Form* window = MainWindow();
    QCOMPARE(window->windowTitle(),
             QString(80, u' ') + QStringLiteral("Qelvaran") + QString(6, u' '));
    QCOMPARE(window->size(), QSize(753, 530));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->minimumSize(), window->maximumSize());

    ListBox* list = List1();
    QCOMPARE(list->count(), 25);
    for (const ProphetEntry& entry : ProphetCatalogue)
        QCOMPARE(list->item(entry.Index)->text(), ToQString(entry.Label));
    QCOMPARE(list->listIndex(), -1);
    // 9.75 points as at 96 dots per inch, whatever the font density.
    QCOMPARE(QFontInfo(list->font()).pixelSize(), 13);

    QVERIFY(VisibleMarkers().isEmpty());
    QVERIFY(Image(1)->isVisible());
    QVERIFY(Image(2)->isVisible());
    QVERIFY(!Image(3)->isVisible());
    QVERIFY(!Image(4)->isVisible());
    QVERIFY(Image(5)->isVisible());
    QVERIFY(Image(6)->isVisible());

    TextBox* text = Text1();
    QCOMPARE(text->text(), QStringLiteral(" \r\n"));
    QCOMPARE(text->fontSize(), DesignFontSize);
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The text columns inside the frames and beside the scroll bar, as the
    // window has them at 100 %, whatever the font density.
    QCOMPARE(text->viewport()->geometry(), QRect(1, 1, 225, 167));
    QCOMPARE(list->viewport()->geometry(), QRect(1, 1, 159, 162));
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Tab order: the biography box first, then the list.
    QWidget* next = text->nextInFocusChain();
    while (next && next != text && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    QCOMPARE(next, static_cast<QWidget*>(list));
    // The biography shows in the design face, a face that writes Arabic.
    const QString face = QFontInfo(text->font()).family();
    QCOMPARE(face, QString::fromLatin1(DesignFace));
    QVERIFY(QFontDatabase::writingSystems(face).contains(QFontDatabase::Arabic));
}

void TestMainWindow::controlRectangles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");

    QTest::newRow("List1") << "List1" << QRect(72, 344, 161, 164);
    QTest::newRow("Text1") << "Text1" << QRect(432, 352, 241, 169);
    QTest::newRow("Image1") << "Image1" << QRect(0, 0, 753, 635);
    QTest::newRow("Image2") << "Image2" << QRect(536, 184, 209, 166);
    QTest::newRow("Image3") << "Image3" << QRect(568, 280, 116, 80);
    QTest::newRow("Image4") << "Image4" << QRect(472, 280, 116, 80);
    QTest::newRow("Image5") << "Image5" << QRect(64, 272, 116, 80);
    QTest::newRow("Image6") << "Image6" << QRect(688, 336, 68, 166);
    // The markers, each over its prophet's flower.
    QTest::newRow("Image7") << "Image7" << QRect(312, 464, 65, 61);
    QTest::newRow("Image8") << "Image8" << QRect(320, 400, 56, 52);
    QTest::newRow("Image9") << "Image9" << QRect(320, 336, 63, 62);
    QTest::newRow("Image10") << "Image10" << QRect(216, 272, 55, 57);
    QTest::newRow("Image11") << "Image11" << QRect(64, 232, 50, 48);
    QTest::newRow("Image12") << "Image12" << QRect(24, 200, 58, 47);
    QTest::newRow("Image13") << "Image13" << QRect(8, 96, 56, 55);
    QTest::newRow("Image14") << "Image14" << QRect(88, 88, 48, 41);
    QTest::newRow("Image15") << "Image15" << QRect(112, 56, 65, 41);
    QTest::newRow("Image16") << "Image16" << QRect(208, 56, 57, 49);
    QTest::newRow("Image17") << "Image17" << QRect(312, 200, 67, 55);
    QTest::newRow("Image18") << "Image18" << QRect(344, 144, 70, 49);
    QTest::newRow("Image19") << "Image19" << QRect(288, 160, 60, 37);
    QTest::newRow("Image20") << "Image20" << QRect(304, 128, 55, 40);
    QTest::newRow("Image21") << "Image21" << QRect(400, 256, 48, 47);
    QTest::newRow("Image22") << "Image22" << QRect(520, 256, 55, 37);
    QTest::newRow("Image23") << "Image23" << QRect(600, 168, 60, 42);
    QTest::newRow("Image24") << "Image24" << QRect(16, 32, 57, 48);
    QTest::newRow("Image25") << "Image25" << QRect(48, 0, 59, 41);
    QTest::newRow("Image26") << "Image26" << QRect(128, 8, 69, 43);
    QTest::newRow("Image27") << "Image27" << QRect(208, 0, 55, 41);
    QTest::newRow("Image28") << "Image28" << QRect(256, 0, 69, 43);
    QTest::newRow("Image29") << "Image29" << QRect(336, 16, 63, 53);
    QTest::newRow("Image30") << "Image30" << QRect(312, 80, 59, 55);
    QTest::newRow("Image31") << "Image31" << QRect(616, 0, 135, 156);
}

void TestMainWindow::controlRectangles()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QWidget* control = MainWindow()->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), pixels);
    // A picture is never scaled: each image control is its picture's size.
    if (auto* image = qobject_cast<ImageControl*>(control); image && !image->picture().isNull())
        QCOMPARE(image->picture().size(), pixels.size());
}

// The shell has put the window on top, visible, where it is designed, before
// its load handler fills the list.
void TestMainWindow::geometryIsKeptThroughThePlacement()
{
    UnloadAllWindows();
    SetFormFactory(WindowKind::Main, [] { return std::make_unique<RecordingForm1>(); });
    const auto restore = qScopeGuard(
        [] { SetFormFactory(WindowKind::Main, [] { return std::make_unique<Form1>(); }); });
    Show(WindowKind::Main);
    QVERIFY(RecordingForm1::onTopAtLoad);
    QCOMPARE(RecordingForm1::clientAreaAtLoad, QRect(20, 40, 753, 530));
    QCOMPARE(MainWindow()->geometry(), QRect(20, 40, 753, 530));
    QVERIFY(RecordingForm1::listFilledWhileVisible);
}

void TestMainWindow::picturesAsShown()
{
    // A new main window shows the tree, the lid, the information and the exit pictures.
    int shown = 0;
    for (int number = 1; number <= 31; ++number)
        shown += Image(number)->isVisibleTo(MainWindow()) && !Image(number)->picture().isNull();
    QCOMPARE(shown, 4);

    const QImage tree = Image(1)->picture().toImage();
    ClickRow(0);
    const QImage screen = MainWindow()->grab().toImage();
    QCOMPARE(screen.size(), QSize(753, 530));
    // Adam's marker circles his flower in red; around the ring the tree shows.
    const QRect adam(312, 464, 65, 61);
    const int middle = adam.center().y();
    bool ringFound = false;
    for (int x = adam.left(); x < adam.left() + 6; ++x)
        ringFound |= screen.pixel(x, middle) == qRgb(255, 0, 0);
    QVERIFY(ringFound);
    QCOMPARE(screen.pixel(adam.topLeft()), tree.pixel(adam.topLeft()));
    QCOMPARE(screen.pixel(adam.bottomRight()), tree.pixel(adam.bottomRight()));
    // No box around a picture button: its transparent corner shows the tree.
    QCOMPARE(screen.pixel(64, 273), tree.pixel(64, 273));
    // The bottom row of the window is row 529 of the tree.
    QCOMPARE(screen.pixel(300, 529), tree.pixel(300, 529));
}

void TestMainWindow::stacking_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("control");

    // Where two controls overlap, the one stacked higher takes the mouse.
    QTest::newRow("exit over the lid") << QPoint(700, 345) << "Image6";
    QTest::newRow("lid over the tree") << QPoint(600, 250) << "Image2";
    QTest::newRow("list over the information picture") << QPoint(100, 348) << "List1";
    QTest::newRow("information picture") << QPoint(100, 300) << "Image5";
    QTest::newRow("text over the tree") << QPoint(500, 400) << "Text1";
    QTest::newRow("tree elsewhere") << QPoint(300, 100) << "Image1";
}

void TestMainWindow::stacking()
{
    QFETCH(QPoint, point);
    QFETCH(QString, control);
    QWidget* hit = MainWindow()->childAt(point);
    // Inside a list or text box the hit is its viewport or scroll bar.
    while (hit && hit->parentWidget() != MainWindow())
        hit = hit->parentWidget();
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), control);
}

// Each label is drawn as it is stored, with no ellipsis put in, and no letter
// of it reaches past the list's text column or the edge of its row.
void TestMainWindow::everyLabelShowsWhole()
{
    ListBox* list = List1();
    QCOMPARE(QFontInfo(list->font()).pixelSize(), 13);
    QCOMPARE(QFontInfo(list->font()).family(), QString::fromLatin1(DesignFace));
    QWidget* viewport = list->viewport();
    const QRectF column(viewport->rect());
    TextRecorder recorder(*viewport);
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        const QRect place = list->visualItemRect(item);
        recorder.clear();
        viewport->render(&recorder);

        QString drawn;
        for (const DrawnText& text : recorder.texts()) {
            const qreal middle = text.extent.center().y();
            if (middle < place.top() || middle > place.bottom())
                continue;
            drawn += text.text;
            const QRectF ink = InkedPart(text);
            if (ink.isNull())
                continue;
            const QRectF room = text.clip.isEmpty() ? column : column.intersected(text.clip);
            QVERIFY2(ink.left() >= room.left() - 0.5 && ink.right() <= room.right() + 0.5,
                     qPrintable(QStringLiteral("row %1: \"%2\" is drawn from %3 to %4, the room is "
                                               "from %5 to %6")
                                    .arg(row)
                                    .arg(text.text)
                                    .arg(ink.left())
                                    .arg(ink.right())
                                    .arg(room.left())
                                    .arg(room.right())));
        }
        QVERIFY2(!drawn.contains(u'\u2026'),
                 qPrintable(QStringLiteral("row %1 is shown as \"%2\"").arg(row).arg(drawn)));
        QVERIFY2(LettersOf(drawn) == LettersOf(item->text()),
                 qPrintable(QStringLiteral("row %1 is shown as \"%2\"").arg(row).arg(drawn)));
    }
}

void TestMainWindow::chooseByClick_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("marker");

    QTest::newRow("Adam") << 0 << 7;
    QTest::newRow("Job") << 1 << 11;
    QTest::newRow("Salih") << 13 << 22;
    QTest::newRow("Jonah") << 22 << 13;
    QTest::newRow("Muhammad") << 24 << 31;
}

void TestMainWindow::chooseByClick()
{
    QFETCH(int, row);
    QFETCH(int, marker);

    ClickRow(row);
    QCOMPARE(List1()->listIndex(), row);
    QCOMPARE(VisibleMarkers(), QList<int>{marker});
    QCOMPARE(Text1()->text(), ToQString(ProphetCatalogue[std::size_t(row)].Biography));
    QVERIFY(!Image(2)->isVisible());
    QVERIFY(Image(3)->isVisible());
    QVERIFY(Image(4)->isVisible());

    // Another choice puts out the first marker.
    const int other = row == 0 ? 24 : 0;
    ClickRow(other);
    QCOMPARE(VisibleMarkers(),
             QList<int>{MarkerNumber(ProphetCatalogue[std::size_t(other)].Marker)});
    QCOMPARE(Text1()->text(), ToQString(ProphetCatalogue[std::size_t(other)].Biography));
}

void TestMainWindow::listKeys_data()
{
    QTest::addColumn<int>("start"); // the row chosen before, or none
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("row");   // the row chosen afterwards ...
    QTest::addColumn<int>("pages"); // ... moved by this many pages of the view
    QTest::addColumn<int>("runs");  // how often the choice replaced the biography

    const int none = NothingChosen;
    const int noneScrolledToTheEnd = NothingChosenScrolledToTheEnd;
    const int last = 24;
    QTest::newRow("nothing, Home") << none << Qt::Key_Home << 0 << 0 << 1;
    QTest::newRow("nothing, End") << none << Qt::Key_End << last << 0 << 1;
    QTest::newRow("nothing, Page Up") << none << Qt::Key_PageUp << 0 << 0 << 1;
    QTest::newRow("nothing, Page Down") << none << Qt::Key_PageDown << 0 << 1 << 1;
    QTest::newRow("nothing, Up") << none << Qt::Key_Up << 0 << 0 << 1;
    QTest::newRow("nothing, Down") << none << Qt::Key_Down << 0 << 0 << 1;
    QTest::newRow("nothing, scrolled, Page Up")
        << noneScrolledToTheEnd << Qt::Key_PageUp << last << -1 << 1;
    QTest::newRow("nothing, scrolled, Page Down")
        << noneScrolledToTheEnd << Qt::Key_PageDown << last << 0 << 1;
    QTest::newRow("nothing, scrolled, Home") << noneScrolledToTheEnd << Qt::Key_Home << 0 << 0 << 1;

    QTest::newRow("first, Home") << 0 << Qt::Key_Home << 0 << 0 << 0;
    QTest::newRow("first, End") << 0 << Qt::Key_End << last << 0 << 1;
    QTest::newRow("first, Page Up") << 0 << Qt::Key_PageUp << 0 << 0 << 0;
    QTest::newRow("first, Page Down") << 0 << Qt::Key_PageDown << 0 << 1 << 1;
    QTest::newRow("first, Up") << 0 << Qt::Key_Up << 0 << 0 << 0;
    QTest::newRow("first, Down") << 0 << Qt::Key_Down << 1 << 0 << 1;

    QTest::newRow("middle, Home") << 12 << Qt::Key_Home << 0 << 0 << 1;
    QTest::newRow("middle, End") << 12 << Qt::Key_End << last << 0 << 1;
    QTest::newRow("middle, Page Up") << 12 << Qt::Key_PageUp << 12 << -1 << 1;
    QTest::newRow("middle, Page Down") << 12 << Qt::Key_PageDown << 12 << 1 << 1;
    QTest::newRow("middle, Up") << 12 << Qt::Key_Up << 11 << 0 << 1;
    QTest::newRow("middle, Down") << 12 << Qt::Key_Down << 13 << 0 << 1;

    QTest::newRow("last, Home") << last << Qt::Key_Home << 0 << 0 << 1;
    QTest::newRow("last, End") << last << Qt::Key_End << last << 0 << 0;
    QTest::newRow("last, Page Up") << last << Qt::Key_PageUp << last << -1 << 1;
    QTest::newRow("last, Page Down") << last << Qt::Key_PageDown << last << 0 << 0;
    QTest::newRow("last, Up") << last << Qt::Key_Up << 23 << 0 << 1;
    QTest::newRow("last, Down") << last << Qt::Key_Down << last << 0 << 0;
}

// A key pressed in the list chooses as a click on the row would: the row's
// biography in the box, its flower lit, the font pictures out; a key that
// stays on the chosen row changes nothing, as a click on it does not.
void TestMainWindow::listKeys()
{
    QFETCH(int, start);
    QFETCH(Qt::Key, key);
    QFETCH(int, row);
    QFETCH(int, pages);
    QFETCH(int, runs);

    ListBox* list = List1();
    TextBox* text = Text1();
    // Every run of the click handler with a row puts that row's biography in
    // the box again, even the same one: the box's text changes once a run.
    QSignalSpy replaced(text, &QPlainTextEdit::textChanged);
    TabIntoTheList();
    if (QTest::currentTestFailed())
        return;
    if (start >= 0) {
        ClickRow(start);
        QCOMPARE(replaced.count(), 1);
        replaced.clear();
    } else if (start == NothingChosenScrolledToTheEnd) {
        list->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QVERIFY(!list->viewport()->rect().intersects(list->visualItemRect(list->item(0))));
    }
    QCOMPARE(list->listIndex(), std::max(start, NothingChosen));

    // A page of the view is the rows it shows whole, less one.
    const QRect view = list->viewport()->rect();
    const int rowsInView = view.height() / list->visualItemRect(list->item(0)).height();
    QVERIFY2(rowsInView >= 3 && rowsInView <= 12, qPrintable(QString::number(rowsInView)));
    const int expected = row + pages * (rowsInView - 1);

    QTest::keyClick(list, key);
    QCOMPARE(list->listIndex(), expected);
    QCOMPARE(replaced.count(), runs);
    const ProphetEntry& entry = ProphetCatalogue.at(std::size_t(expected));
    QCOMPARE(text->text(), ToQString(entry.Biography));
    QCOMPARE(VisibleMarkers(), QList<int>{MarkerNumber(entry.Marker)});
    QVERIFY(!Image(2)->isVisible() && Image(3)->isVisible() && Image(4)->isVisible());
    // The chosen row is in view, whole.
    QVERIFY(view.contains(list->visualItemRect(list->item(expected))));
}

void TestMainWindow::tabIntoTheListChoosesNothing()
{
    QSignalSpy replaced(Text1(), &QPlainTextEdit::textChanged);
    TabIntoTheList();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(List1()->listIndex(), -1);
    QCOMPARE(replaced.count(), 0);
    QCOMPARE(Text1()->text(), QStringLiteral(" \r\n"));
    QVERIFY(VisibleMarkers().isEmpty());
    QVERIFY(Image(2)->isVisible() && !Image(3)->isVisible() && !Image(4)->isVisible());

    // Round the tab order and back into the list: still nothing.
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(List1()));
    QCOMPARE(List1()->listIndex(), -1);
    QCOMPARE(replaced.count(), 0);
    QVERIFY(Image(2)->isVisible());
}

void TestMainWindow::tabOrder_data()
{
    QTest::addColumn<bool>("chosen"); // a prophet chosen first
    QTest::addColumn<QStringList>("order");

    // The designed controls, then the picture buttons as an Arabic page reads:
    // the upper row from the right, then the exit picture below it. Hidden
    // pictures are passed by.
    QTest::newRow("before a choice")
        << false << QStringList{"Text1", "List1", "Image5", "Image6", "Text1"};
    QTest::newRow("after a choice")
        << true << QStringList{"Text1", "List1", "Image3", "Image4", "Image5", "Image6", "Text1"};
}

// A new main window is the active one, with the focus on the biography box;
// Tab goes round its controls, Shift+Tab the other way.
void TestMainWindow::tabOrder()
{
    QFETCH(bool, chosen);
    QFETCH(QStringList, order);

    Form* window = MainWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Text1()));
    if (chosen) {
        QTest::keyClick(Text1(), Qt::Key_Tab);
        QTest::keyClick(List1(), Qt::Key_Down);
        QCOMPARE(List1()->listIndex(), 0);
        QTest::keyClick(List1(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    QStringList forwards{QApplication::focusWidget()->objectName()};
    for (int step = 1; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forwards.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(forwards, order);
    QStringList backwards{QApplication::focusWidget()->objectName()};
    for (int step = 1; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backwards.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(backwards, order);
}

void TestMainWindow::fontSteps_data()
{
    QTest::addColumn<QString>("clicks"); // e for enlarge, s for shrink
    QTest::addColumn<float>("size");

    QTest::newRow("enlarge") << "e" << 17.5f;
    QTest::newRow("enlarge, shrink") << "es" << 14.5f;
    QTest::newRow("shrink, enlarge") << "se" << 14.5f;
    QTest::newRow("shrink twice") << "ss" << 7.5f;
    QTest::newRow("down to the smallest") << "sss" << TextBox::SmallestFontSize;
    QTest::newRow("far below the smallest") << "ssssssss" << TextBox::SmallestFontSize;
    QTest::newRow("back up from the smallest") << "sssssse" << TextBox::SmallestFontSize + 4;
    QTest::newRow("up to the largest") << QString(15, u'e') << TextBox::LargestFontSize;
    QTest::newRow("down from the largest")
        << QString(15, u'e') + u's' << TextBox::LargestFontSize - 3;
}

void TestMainWindow::fontSteps()
{
    QFETCH(QString, clicks);
    QFETCH(float, size);

    ClickRow(3);
    for (QChar click : clicks)
        QTest::mouseClick(Image(click == u'e' ? 3 : 4), Qt::LeftButton, {}, QPoint(58, 40));
    QCOMPARE(Text1()->fontSize(), size);
    // The box really shows its text at that size, in pixels as at 96 dots per
    // inch whatever the font density; the font may round it to a size it
    // offers.
    const float pixels = size * 96.0f / 72.0f;
    for (const QFont& font : {Text1()->font(), Text1()->document()->defaultFont()}) {
        const int shown = QFontInfo(font).pixelSize();
        QVERIFY2(qAbs(float(shown) - pixels) < 1.0f,
                 qPrintable(QStringLiteral("%1 px for %2 px").arg(shown).arg(double(pixels))));
    }
}

void TestMainWindow::fontSizeSurvivesChoices()
{
    ClickRow(0);
    QTest::mouseClick(Image(3), Qt::LeftButton);
    ClickRow(5);
    QTest::keyClick(List1(), Qt::Key_Down);
    QCOMPARE(Text1()->fontSize(), 17.5f);
    QCOMPARE(Text1()->text(), ToQString(ProphetCatalogue[6].Biography));
}

void TestMainWindow::fontKeys_data()
{
    QTest::addColumn<bool>("chosen"); // a prophet chosen first, so that the pictures show
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<float>("size");

    const int plus = (Qt::CTRL | Qt::Key_Plus).toCombined();
    const int minus = (Qt::CTRL | Qt::Key_Minus).toCombined();
    QTest::newRow("Ctrl+Plus") << true << QList<int>{plus} << 17.5f;
    QTest::newRow("Ctrl+= (the Plus key unshifted)")
        << true << QList<int>{(Qt::CTRL | Qt::Key_Equal).toCombined()} << 17.5f;
    QTest::newRow("Ctrl and the keypad's Plus")
        << true
        << QList<int>{QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)
                          .toCombined()}
        << 17.5f;
    QTest::newRow("Ctrl+Minus") << true << QList<int>{minus} << 10.5f;
    QTest::newRow("Ctrl and the keypad's Minus")
        << true
        << QList<int>{QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)
                          .toCombined()}
        << 10.5f;
    QTest::newRow("Ctrl+Plus, Ctrl+Minus") << true << QList<int>{plus, minus} << 14.5f;
    QTest::newRow("Ctrl+Minus down to the smallest")
        << true << QList<int>{minus, minus, minus, minus} << TextBox::SmallestFontSize;
    QTest::newRow("Ctrl+Plus up to the largest")
        << true << QList<int>(16, plus) << TextBox::LargestFontSize;
    QTest::newRow("Plus without Ctrl") << true << QList<int>{int(Qt::Key_Plus)} << 13.5f;
    // Before the first choice the pictures are hidden, and the keys, like a
    // click, cannot reach them.
    QTest::newRow("Ctrl+Plus before a choice") << false << QList<int>{plus} << 13.5f;
    QTest::newRow("Ctrl+Minus before a choice") << false << QList<int>{minus} << 13.5f;
}

// The keys that enlarge and shrink text elsewhere act as the pictures' clicks,
// wherever the focus is in the window.
void TestMainWindow::fontKeys()
{
    QFETCH(bool, chosen);
    QFETCH(QList<int>, keys);
    QFETCH(float, size);

    QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    if (chosen) {
        QTest::keyClick(Text1(), Qt::Key_Tab);
        QTest::keyClick(List1(), Qt::Key_Down);
        QCOMPARE(List1()->listIndex(), 0);
    }
    for (int key : keys) {
        const QKeyCombination combination = QKeyCombination::fromCombined(key);
        QTest::keyClick(QApplication::focusWidget(), combination.key(),
                        combination.keyboardModifiers());
    }
    if (!chosen)
        ClickRow(2);
    QCOMPARE(Text1()->fontSize(), size);
}

void TestMainWindow::keyPressesReachTheRule_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text"); // as the platform reports it with the key
    QTest::addColumn<bool>("offered"); // whether the key reaches the rule at all
    QTest::addColumn<int>("codeAfterRule");

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // Ctrl+letter is its control code whether or not the platform gives the
    // code as the key's text (X11 does, others report no text).
    QTest::newRow("Ctrl+C, code as text")
        << int(Qt::Key_C) << ctrl << QStringLiteral("\x03") << true << 0;
    QTest::newRow("Ctrl+C, no text") << int(Qt::Key_C) << ctrl << QString() << true << 0;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << QStringLiteral("\x16") << true << 0;
    QTest::newRow("Ctrl+Shift+V") << int(Qt::Key_V) << (ctrl | Qt::ShiftModifier) << QString()
                                  << true << 0;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << QString() << true << 1;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << QStringLiteral("\x18") << true << 24;
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << ctrl << QString() << false << 0;
    QTest::newRow("letter c") << int(Qt::Key_C) << none << QStringLiteral("c") << true << int('c');
    QTest::newRow("letter V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                              << QStringLiteral("V") << true << int('V');
    // The Arabic layout's key C types the letter ؤ, V the letter ر.
    QTest::newRow("Arabic letter on key C")
        << int(Qt::Key_C) << none << QStringLiteral("\u0624") << true << 0x0624;
    QTest::newRow("Arabic letter on key V")
        << int(Qt::Key_V) << none << QStringLiteral("\u0631") << true << 0x0631;
    QTest::newRow("Arabic alef on key H")
        << int(Qt::Key_H) << none << QStringLiteral("\u0627") << true << 0x0627;
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << QStringLiteral("\r") << true << 13;
    QTest::newRow("arrow key") << int(Qt::Key_Left) << none << QString() << false << 0;
}

void TestMainWindow::keyPressesReachTheRule()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, offered);
    QFETCH(int, codeAfterRule);

    ClickRow(3);
    TextBox* box = Text1();
    const QString biography = box->text();
    // Wrapped around the window's own handler, so it sees what the rule left.
    QList<int> codes;
    box->setKeyPressHandler([window = box->keyPressHandler(), &codes](std::int16_t& keyAscii) {
        window(keyAscii);
        codes.append(keyAscii);
    });

    QTest::sendKeyEvent(QTest::Press, box, Qt::Key(key), text, modifiers);
    QTest::sendKeyEvent(QTest::Release, box, Qt::Key(key), text, modifiers);

    QCOMPARE(codes.size(), offered ? 1 : 0);
    if (offered)
        QCOMPARE(codes.front(), codeAfterRule);
    QCOMPARE(box->toPlainText(), biography); // the box is for reading
}

void TestMainWindow::copyAndPasteKeysDoNothing()
{
    ClickRow(4);
    TextBox* text = Text1();
    const QString biography = text->text();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("from elsewhere"));

    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier); // select all passes
    QVERIFY(text->selectionLength() > 0);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("from elsewhere"));
    // The box keeps the other copy key.
    QTest::keyClick(text, Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), text->toPlainText());

    // Ctrl+V is refused by the window's rule, not only by the box being for
    // reading: a box that takes text, as the other paste key shows, still
    // takes none from Ctrl+V.
    clipboard->setText(QStringLiteral("from elsewhere"));
    text->setReadOnly(false);
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(text->toPlainText(), biography);
    QTest::keyClick(text, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(text->toPlainText(), biography + QStringLiteral("from elsewhere"));
    text->setReadOnly(true);

    // The next choice replaces whatever the box holds.
    ClickRow(5);
    QCOMPARE(text->text(), ToQString(ProphetCatalogue[5].Biography));
    // No drag and drop and no context menu as side doors.
    QVERIFY(!text->acceptDrops());
    QCOMPARE(text->contextMenuPolicy(), Qt::NoContextMenu);
}

void TestMainWindow::mouseButtons_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("selectionKept");

    QTest::newRow("right collapses") << Qt::RightButton << false;
    QTest::newRow("middle keeps") << Qt::MiddleButton << true;
}

void TestMainWindow::mouseButtons()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, selectionKept);

    ClickRow(2);
    TextBox* text = Text1();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    const int selected = text->selectionLength();
    QVERIFY(selected > 0);
    QTest::mousePress(text->viewport(), button, {}, QPoint(100, 40));
    QCOMPARE(text->selectionLength(), selectionKept ? selected : 0);
    QTest::mouseRelease(text->viewport(), button, {}, QPoint(100, 40));

    // The left button selects as usual.
    QTest::mousePress(text->viewport(), Qt::LeftButton, {}, QPoint(200, 10));
    QTest::mouseMove(text->viewport(), QPoint(20, 60));
    QTest::mouseRelease(text->viewport(), Qt::LeftButton, {}, QPoint(20, 60));
    QVERIFY(text->selectionLength() > 0);
}

void TestMainWindow::informationPictureShowsThenUnloads()
{
    QPointer<Form> first = MainWindow();
    ClickRow(24);
    QTest::mouseClick(Image(3), Qt::LeftButton);
    InformationProbe::mainWasLoaded = false;

    QTest::mouseClick(Image(5), Qt::LeftButton);
    QVERIFY(InformationProbe::mainWasLoaded);
    QVERIFY(LoadedWindow(WindowKind::Information));
    QVERIFY(!MainWindow());
    QVERIFY(!first->isVisible());

    // Coming back gives a main window in its load state again.
    Unload(*LoadedWindow(WindowKind::Information));
    Show(WindowKind::Main);
    QVERIFY(MainWindow() && MainWindow() != first);
    QCOMPARE(Text1()->fontSize(), DesignFontSize);
    QVERIFY(VisibleMarkers().isEmpty());
    QVERIFY(Image(2)->isVisible());
    QCOMPARE(List1()->count(), 25);
    QCOMPARE(List1()->listIndex(), -1);
}

void TestMainWindow::closeButtonUnloadsWithoutSliding()
{
    Form* window = MainWindow();
    const QPoint position = window->pos();
    window->close();
    QVERIFY(!MainWindow());
    QCOMPARE(window->pos(), position);
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
