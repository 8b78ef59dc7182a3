// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The text box's own mouse selection (by character, word and paragraph, Shift
// extending), its copy keys, and its text drawn and replaced as the toolkit's
// own plain text box does it, on the offscreen platform. That selecting
// leaves the desktop's primary selection alone is shown on X11 by
// tests/e2e/test_e2e_primary_selection.cpp.
#include "content/prophet_catalogue.h"
#include "shell/content_text.h"
#include "shell/controls/text_box.h"
#include "shell/fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

using namespace qelvaran;

namespace {

QString FirstLine()
{
    return QStringLiteral(u"أبو البشر خلقه الله بيده");
}
QString SecondLine()
{
    return QStringLiteral(u"ونفخ فيه من روحه");
}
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

QString Biography(int row)
{
    return ToQString(ProphetCatalogue.at(std::size_t(row)).Biography);
}

// The toolkit's own plain text box, set up as the program's box reads its
// texts: read-only, wrapped at the box's width, right to left.
void SetUpLikeTheBox(QPlainTextEdit& plain)
{
    plain.setReadOnly(true);
    plain.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    plain.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTextOption option = plain.document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    plain.document()->setDefaultTextOption(option);
}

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
    void replacedTextStartsAtTheTop_data();
    void replacedTextStartsAtTheTop();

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
    m_box->setText(FirstLine() + QStringLiteral("\r\n") + SecondLine());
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

    const int secondStart = int(FirstLine().size()) + 1;
    QTest::newRow("drag within a line") << Gesture::Drag << 4 << 9 << FirstLine().mid(4, 5);
    QTest::newRow("drag backwards") << Gesture::Drag << 9 << 4 << FirstLine().mid(4, 5);
    QTest::newRow("drag across lines")
        << Gesture::Drag << 15 << secondStart + 4
        << FirstLine().mid(15) + ParagraphBreak + SecondLine().left(4);
    QTest::newRow("double click takes the word")
        << Gesture::DoubleClick << 6 << 6 << QStringLiteral(u"البشر");
    QTest::newRow("dragging on after a double click takes whole words")
        << Gesture::DoubleClickThenDrag << 6 << 11 << QStringLiteral(u"البشر خلقه");
    QTest::newRow("triple click takes the paragraph")
        << Gesture::TripleClick << secondStart + 2 << secondStart + 2 << SecondLine();
    QTest::newRow("Shift extends from the anchor")
        << Gesture::ShiftClick << 4 << secondStart + 2
        << FirstLine().mid(4) + ParagraphBreak + SecondLine().left(2);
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
    QCOMPARE(m_box->selectionLength(), int(FirstLine().size() + 1 + SecondLine().size()));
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
    QCOMPARE(selectionAtPress, int(FirstLine().size() + 1 + SecondLine().size()));
}

// A new text replaces the old one whole and shows from its start, with no
// selection left, and every pixel is what the toolkit's own plain text box
// shows for the same text given with setPlainText (the box shapes each
// paragraph once and keeps it, where the toolkit's box shapes it again and
// again; what it draws must not differ).
void TestTextBox::replacedTextStartsAtTheTop_data()
{
    QTest::addColumn<QString>("before"); // scrolled to its end and partly selected
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("points"); // the font, set after the text

    const QString paragraphs = FirstLine() + QStringLiteral("\r\n") + SecondLine();
    QTest::newRow("a biography after another") << Biography(0) << Biography(3) << 13.5f;
    QTest::newRow("a longer one, enlarged") << Biography(5) << Biography(24) << 17.5f;
    QTest::newRow("enlarged to the largest") << Biography(24) << Biography(10) << 72.0f;
    QTest::newRow("paragraphs after a biography") << Biography(7) << paragraphs << 13.5f;
    QTest::newRow("a biography after paragraphs") << paragraphs << Biography(12) << 9.5f;
    QTest::newRow("a space and a line break, as at load")
        << Biography(1) << QStringLiteral(" \r\n") << 13.5f;
    QTest::newRow("nothing") << Biography(2) << QString() << 13.5f;
}

void TestTextBox::replacedTextStartsAtTheTop()
{
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(float, points);

    QWidget window;
    window.resize(500, 200);
    TextBox box(&window, QStringLiteral("Text1"));
    QPlainTextEdit plain(&window);
    SetUpLikeTheBox(plain);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QPlainTextEdit* edit : {static_cast<QPlainTextEdit*>(&box), &plain})
        edit->setFont(DesignFont(13.5f));
    box.setGeometry(0, 0, 241, 169);
    plain.setGeometry(250, 0, 241, 169);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    box.setText(before);
    plain.setPlainText(before);
    for (QPlainTextEdit* edit : {static_cast<QPlainTextEdit*>(&box), &plain}) {
        edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum());
        QTextCursor cursor(edit->document());
        cursor.setPosition(1);
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }
    box.setText(text);
    plain.setPlainText(text);
    box.setFontSize(points);
    plain.setFont(box.font());

    QCOMPARE(box.text(), text);
    QCOMPARE(box.toPlainText(), plain.toPlainText());
    QCOMPARE(box.selectionLength(), 0);
    QCOMPARE(box.textCursor().position(), 0);
    QCOMPARE(box.verticalScrollBar()->value(), 0);
    QCOMPARE(box.verticalScrollBar()->maximum(), plain.verticalScrollBar()->maximum());
    QCOMPARE(box.viewport()->grab().toImage(), plain.viewport()->grab().toImage());
}

QTEST_MAIN(TestTextBox)
#include "test_text_box.moc"
