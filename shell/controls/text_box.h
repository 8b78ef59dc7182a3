// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// A multi-line box that shows a text it is given, kept exactly as given (the
// box displays CR LF as a line break but reads back what it was given). The
// program's text boxes are for reading: they never take typed text.
//
// Its window may give it two handlers. Each key that produces a character is
// first offered to the key press handler as its character code (Ctrl+C is 3,
// Ctrl+V is 22); a handler that sets the code to 0 drops the key. Each mouse
// button press is given to the mouse down handler before the box handles it.
//
// The box selects with the mouse itself (by character, by word after a double
// click, by paragraph after a triple click, Shift extending): selecting hands
// the text to nobody, and on X11 it leaves the desktop's primary selection
// with whichever program owns it. Only the explicit Copy keys copy. A box
// whose text stays in it (the main window's biography) also refuses Ctrl+C
// and the paste key Ctrl+V, and drops its selection on a right click: the
// rules below, which its window's handlers apply.
#pragma once

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <cstdint>
#include <functional>

namespace qelvaran {

class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    TextBox(QWidget* window, const QString& name);

    void setText(const QString& text);
    const QString& text() const { return m_text; }

    // Font size in points as a single-precision value, at the design's density
    // whatever the toolkit's (see shell/fonts.h). The box keeps it within
    // SmallestFontSize and LargestFontSize, so that it stays usable whatever
    // sizes are asked of it.
    float fontSize() const;
    void setFontSize(float points);
    static constexpr float SmallestFontSize = 6.0f;
    static constexpr float LargestFontSize = 72.0f;

    // Sets the length of the selection from its start; 0 collapses it.
    void setSelectionLength(int length);
    int selectionLength() const;

    // Centres every line instead of aligning it to the right.
    void setCentred();

    // The window's handlers (see above); without them the box offers its keys
    // and button presses to nobody.
    using KeyPressHandler = std::function<void(std::int16_t& keyAscii)>;
    using MouseDownHandler = std::function<void(Qt::MouseButton button)>;
    void setKeyPressHandler(KeyPressHandler handler) { m_keyPress = std::move(handler); }
    const KeyPressHandler& keyPressHandler() const { return m_keyPress; }
    void setMouseDownHandler(MouseDownHandler handler) { m_mouseDown = std::move(handler); }

    // The rules of a box that keeps its text in, for its window's handlers:
    // the character codes of the copy and paste keys become 0, every other
    // code passes unchanged;
    static void RefuseCopyAndPaste(std::int16_t& keyAscii);
    // a right button press leaves nothing selected.
    void collapseSelectionOnRightButton(Qt::MouseButton button);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    enum class SelectionUnit { Character, Word, Paragraph };
    QTextCursor unitAt(const QPoint& position) const;
    void startSelection(const QPoint& position, SelectionUnit unit);
    void extendSelection(const QPoint& position);

    QString m_text;
    KeyPressHandler m_keyPress;
    MouseDownHandler m_mouseDown;
    bool m_copyRequested = false;
    // The mouse selection under way: its unit and the first unit it took.
    bool m_mouseSelecting = false;
    SelectionUnit m_unit = SelectionUnit::Character;
    QTextCursor m_firstUnit;
    QElapsedTimer m_sinceDoubleClick;
    QPoint m_doubleClickPosition;
};

// The character code a key press produces, or 0 for keys that produce none.
int CharacterCode(const QKeyEvent& event);

} // namespace qelvaran
