#include "text_box.h"

#include "twips.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>

namespace qelvaran {

namespace {

int ButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int ShiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

int CharacterCode(const QKeyEvent& event)
{
    // Ctrl with a letter gives the letter's control code (Ctrl+A is 1) on every
    // platform, whether or not the platform reports it as the event's text.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers == Qt::ControlModifier && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier))
        return 0;
    const QString text = event.text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

TextBox::TextBox(QWidget* window, const QString& name)
    : QPlainTextEdit(window)
{
    setObjectName(name);
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No route for the text other than the keys the handlers allow: no drag
    // and drop, and no context menu with its Copy and Select All.
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setUndoRedoEnabled(false);

    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    document()->setDefaultTextOption(option);
}

void TextBox::setText(const QString& text)
{
    m_text = text;
    setPlainText(text);
}

float TextBox::fontSize() const
{
    return static_cast<float>(font().pointSizeF());
}

void TextBox::setFontSize(float points)
{
    QFont changed = font();
    changed.setPointSizeF(double(qBound(SmallestFontSize, points, LargestFontSize)));
    setFont(changed);
}

void TextBox::setSelectionLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(qMin(start + qMax(length, 0), document()->characterCount() - 1),
                       QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

int TextBox::selectionLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextBox::setCentred()
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    document()->setDefaultTextOption(option);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (const int code = CharacterCode(*event)) {
        auto keyAscii = static_cast<std::int16_t>(code);
        emit keyPress(keyAscii);
        if (keyAscii == 0) {
            event->accept();
            return;
        }
    }
    // The explicit Copy keys that remain (Ctrl+Insert) copy as usual.
    m_copyRequested = event->matches(QKeySequence::Copy);
    QPlainTextEdit::keyPressEvent(event);
    m_copyRequested = false;
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                   float(event->position().x()) * TwipsPerPixelX(*this),
                   float(event->position().y()) * TwipsPerPixelY(*this));
    // A press inside the selection would start dragging the text out; it
    // starts a new selection instead.
    if (event->button() == Qt::LeftButton && textCursor().hasSelection()) {
        const int position = cursorForPosition(event->position().toPoint()).position();
        QTextCursor cursor = textCursor();
        if (position >= cursor.selectionStart() && position <= cursor.selectionEnd()) {
            cursor.setPosition(position);
            setTextCursor(cursor);
        }
    }
    QPlainTextEdit::mousePressEvent(event);
}

QMimeData* TextBox::createMimeDataFromSelection() const
{
    // Selecting text on X11 would also publish it as the primary selection;
    // only an explicit Copy key hands the text out.
    if (m_copyRequested)
        return QPlainTextEdit::createMimeDataFromSelection();
    return new QMimeData;
}

} // namespace qelvaran
