// The text box's own mouse selection (by character, word and paragraph, Shift
// extending) and its copy keys, on the offscreen platform. That selecting
// leaves the desktop's primary selection alone is shown on X11 by
// tests/e2e/test_e2e_primary_selection.cpp.
#include "shell/controls/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QTest>

using namespace qelvaran;

namespace {

const QString FirstLine = QStringLiteral(u"أبو البشر خلقه الله بيده");
const QString SecondLine = QStringLiteral(u"ونفخ فيه من روحه");
// QTextCursor::selectedText gives a paragraph break as U+2029.
const QChar ParagraphBreak(0x2029);

// A point over the text just after the document position.
QPoint PointAt(TextBox& box, int position)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(position);
    return box.cursorRect(cursor).center();
}

// One mouse event as the window system delivers it; buttons are those held
// after it.
void Send(QWidget* surface, QEvent::Type type, QPoint position, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, surface->mapToGlobal(position), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(surface, &event);
}

enum class Gesture { Drag, DoubleClick, TripleClick, DoubleClickThenDrag, ShiftClick };

} // namespace

class TestTextBox : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void mouseSelects_data();
    void mouseSelects();
    void controlInsertCopies();
    void selectAllKeySelects();
    void mouseDownHandlerGetsTheButton_data();
    void mouseDownHandlerGetsTheButton();

private:
    QWidget* m_window = nullptr;
    TextBox* m_box = nullptr;
};

void TestTextBox::init()
{
    m_window = new QWidget;
    m_window->resize(400, 200);
    m_box = new TextBox(m_window, QStringLiteral("Text1"));
    m_box->setGeometry(10, 10, 380, 180);
    m_box->setText(FirstLine + QStringLiteral("\r\n") + SecondLine);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestTextBox::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void TestTextBox::mouseSelects_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<int>("from"); // document positions
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("selected");

    const int secondStart = int(FirstLine.size()) + 1;
    QTest::newRow("drag within a line") << Gesture::Drag << 4 << 9 << FirstLine.mid(4, 5);
    QTest::newRow("drag backwards") << Gesture::Drag << 9 << 4 << FirstLine.mid(4, 5);
    QTest::newRow("drag across lines") << Gesture::Drag << 15 << secondStart + 4
                                       << FirstLine.mid(15) + ParagraphBreak + SecondLine.left(4);
    QTest::newRow("double click takes the word")
        << Gesture::DoubleClick << 6 << 6 << QStringLiteral(u"البشر");
    QTest::newRow("dragging on after a double click takes whole words")
        << Gesture::DoubleClickThenDrag << 6 << 11 << QStringLiteral(u"البشر خلقه");
    QTest::newRow("triple click takes the paragraph")
        << Gesture::TripleClick << secondStart + 2 << secondStart + 2 << SecondLine;
    QTest::newRow("Shift extends from the anchor")
        << Gesture::ShiftClick << 4 << secondStart + 2
        << FirstLine.mid(4) + ParagraphBreak + SecondLine.left(2);
}

void TestTextBox::mouseSelects()
{
    QFETCH(Gesture, gesture);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, selected);

    QWidget* surface = m_box->viewport();
    const QPoint start = PointAt(*m_box, from);
    const QPoint end = PointAt(*m_box, to);
    switch (gesture) {
    case Gesture::Drag:
        QTest::mousePress(surface, Qt::LeftButton, {}, start);
        QTest::mouseMove(surface, (start + end) / 2);
        QTest::mouseMove(surface, end);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, end);
        break;
    case Gesture::DoubleClick:
        QTest::mouseDClick(surface, Qt::LeftButton, {}, start);
        break;
    case Gesture::DoubleClickThenDrag:
        // The second press is held and moved.
        Send(surface, QEvent::MouseButtonPress, start, Qt::LeftButton);
        Send(surface, QEvent::MouseButtonRelease, start, Qt::NoButton);
        Send(surface, QEvent::MouseButtonPress, start, Qt::LeftButton);
        Send(surface, QEvent::MouseButtonDblClick, start, Qt::LeftButton);
        Send(surface, QEvent::MouseMove, end, Qt::LeftButton);
        Send(surface, QEvent::MouseButtonRelease, end, Qt::NoButton);
        break;
    case Gesture::TripleClick:
        QTest::mouseDClick(surface, Qt::LeftButton, {}, start);
        QTest::mouseClick(surface, Qt::LeftButton, {}, start);
        break;
    case Gesture::ShiftClick:
        QTest::mouseClick(surface, Qt::LeftButton, {}, start);
        QTest::mouseClick(surface, Qt::LeftButton, Qt::ShiftModifier, end);
        break;
    }
    QCOMPARE(m_box->textCursor().selectedText(), selected);
}

// The explicit copy key hands the selection to the clipboard, as before.
void TestTextBox::controlInsertCopies()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseDClick(m_box->viewport(), Qt::LeftButton, {}, PointAt(*m_box, 6));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QTest::keyClick(m_box, Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(u"البشر"));
}

void TestTextBox::selectAllKeySelects()
{
    QTest::keyClick(m_box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_box->selectionLength(), int(FirstLine.size() + 1 + SecondLine.size()));
}

void TestTextBox::mouseDownHandlerGetsTheButton_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
    QTest::newRow("back") << Qt::BackButton;
}

// Every press reaches the handler with its button, before the box handles it.
void TestTextBox::mouseDownHandlerGetsTheButton()
{
    QFETCH(Qt::MouseButton, button);
    QList<Qt::MouseButton> pressed;
    int selectionAtPress = -1;
    m_box->setMouseDownHandler([&](Qt::MouseButton down) {
        pressed.append(down);
        selectionAtPress = m_box->selectionLength();
    });
    m_box->selectAll();
    QTest::mousePress(m_box->viewport(), button, {}, PointAt(*m_box, 6));
    QTest::mouseRelease(m_box->viewport(), button, {}, PointAt(*m_box, 6));
    QCOMPARE(pressed, QList<Qt::MouseButton>{button});
    QCOMPARE(selectionAtPress, int(FirstLine.size() + 1 + SecondLine.size()));
}

QTEST_MAIN(TestTextBox)
#include "test_text_box.moc"
