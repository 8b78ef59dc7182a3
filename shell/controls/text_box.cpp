// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/controls/text_box.h"

#include "shell/controls/shaped_text_layout.h"
#include "shell/fonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextDocument>
#include <algorithm>

namespace qelvaran {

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
    // A document of the box's own, set up as the toolkit sets up the one it
    // makes (fonts resolved for the viewport, in the box's font).
    auto* text = new QTextDocument(this);
    text->setDocumentLayout(new ShapedTextLayout(text));
    setDocument(text);
    text->documentLayout()->setPaintDevice(viewport());
    text->setDefaultFont(font());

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
    // One edit replaces the whole text, so that a paragraph is laid out once
    // (setPlainText lays it out twice); the cursor then goes to the start,
    // without a selection, as setPlainText leaves it.
    QTextCursor whole(document());
    whole.select(QTextCursor::Document);
    whole.insertText(text);
    document()->setModified(false);
    setTextCursor(QTextCursor(document()));
}

float TextBox::fontSize() const
{
    return DesignPointSize(font().pointSizeF());
}

void TextBox::setFontSize(float points)
{
    QFont changed = font();
    changed.setPointSizeF(ToolkitPointSize(qBound(SmallestFontSize, points, LargestFontSize)));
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

void TextBox::RefuseCopyAndPaste(std::int16_t& keyAscii)
{
    constexpr std::int16_t CtrlV = 22;
    constexpr std::int16_t CtrlC = 3;
    if (keyAscii == CtrlV || keyAscii == CtrlC)
        keyAscii = 0;
}

void TextBox::collapseSelectionOnRightButton(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        setSelectionLength(0);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const int code = CharacterCode(*event);
    if (code != 0 && m_keyPress) {
        auto keyAscii = static_cast<std::int16_t>(code);
        m_keyPress(keyAscii);
        if (keyAscii == 0) {
            event->accept();
            return;
        }
    }
    // Selecting everything is a selection like the mouse's: it stays in the box.
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return;
    }
    // The explicit Copy keys that remain (Ctrl+Insert) copy as usual.
    m_copyRequested = event->matches(QKeySequence::Copy);
    QPlainTextEdit::keyPressEvent(event);
    m_copyRequested = false;
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    if (m_mouseDown)
        m_mouseDown(event->button());
    if (event->button() != Qt::LeftButton) {
        QPlainTextEdit::mousePressEvent(event);
        return;
    }
    const QPoint position = event->position().toPoint();
    const bool thirdClick =
        m_sinceDoubleClick.isValid() &&
        m_sinceDoubleClick.elapsed() < QApplication::doubleClickInterval() &&
        (position - m_doubleClickPosition).manhattanLength() < QApplication::startDragDistance();
    m_sinceDoubleClick.invalidate();
    if (thirdClick) {
        startSelection(position, SelectionUnit::Paragraph);
    } else if (event->modifiers() == Qt::ShiftModifier) {
        // Extends the selection from its anchor.
        m_mouseSelecting = true;
        m_unit = SelectionUnit::Character;
        m_firstUnit = QTextCursor(document());
        m_firstUnit.setPosition(textCursor().anchor());
        extendSelection(position);
    } else {
        startSelection(position, SelectionUnit::Character);
    }
    event->accept();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QPlainTextEdit::mouseDoubleClickEvent(event);
        return;
    }
    startSelection(event->position().toPoint(), SelectionUnit::Word);
    m_sinceDoubleClick.start();
    m_doubleClickPosition = event->position().toPoint();
    event->accept();
}

void TextBox::mouseMoveEvent(QMouseEvent* event)
{
    if (m_mouseSelecting && (event->buttons() & Qt::LeftButton))
        extendSelection(event->position().toPoint());
    // Dragging past the edge scrolls the text, and the scrolling moves the
    // selection on through this same handler.
    QPlainTextEdit::mouseMoveEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_mouseSelecting = false;
    QPlainTextEdit::mouseReleaseEvent(event);
}

QTextCursor TextBox::unitAt(const QPoint& position) const
{
    QTextCursor cursor = cursorForPosition(position);
    switch (m_unit) {
    case SelectionUnit::Character:
        break;
    case SelectionUnit::Word:
        cursor.select(QTextCursor::WordUnderCursor);
        break;
    case SelectionUnit::Paragraph:
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        break;
    }
    return cursor;
}

void TextBox::startSelection(const QPoint& position, SelectionUnit unit)
{
    m_mouseSelecting = true;
    m_unit = unit;
    m_firstUnit = unitAt(position);
    setTextCursor(m_firstUnit);
}

void TextBox::extendSelection(const QPoint& position)
{
    // The selection covers the first unit and the unit reached, anchored at
    // the first unit's far side.
    const QTextCursor reached = unitAt(position);
    const int start = std::min(m_firstUnit.selectionStart(), reached.selectionStart());
    const int end = std::max(m_firstUnit.selectionEnd(), reached.selectionEnd());
    const bool backwards = reached.selectionStart() < m_firstUnit.selectionStart();
    QTextCursor cursor(document());
    cursor.setPosition(backwards ? end : start);
    cursor.setPosition(backwards ? start : end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QMimeData* TextBox::createMimeDataFromSelection() const
{
    // Only an explicit Copy key hands the text out; nothing else that asks
    // for it (dragging, should it ever be allowed) gets any.
    if (m_copyRequested)
        return QPlainTextEdit::createMimeDataFromSelection();
    return new QMimeData;
}

} // namespace qelvaran
