// A multi-line box that shows a text it is given, kept exactly as given (the
// box displays CR LF as a line break but reads back what it was given). The
// program's text boxes are for reading: they never take typed text.
//
// Each key that produces a character is first offered to the keyPress signal
// as its character code (Ctrl+C is 3, Ctrl+V is 22); a handler that sets the
// code to 0 drops the key. Each mouse button press is reported by mouseDown
// with the button (1 left, 2 right, 4 middle) before the box handles it.
//
// The box selects with the mouse itself (by character, by word after a double
// click, by paragraph after a triple click, Shift extending): selecting hands
// the text to nobody, and on X11 it leaves the desktop's primary selection
// with whichever program owns it. Only the explicit Copy keys copy.
#pragma once

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <cstdint>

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

signals:
    void keyPress(std::int16_t& keyAscii);
    void mouseDown(int button);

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
