// A text box's text as the box lays it out, line by line where the screen
// shows it: each line's box and the ink of each of its glyphs, in the
// coordinates of the box's window. The window tests judge the introduction
// by it, and the face measurer (tools/faces) measures the candidate faces.
#pragma once

#include "shell/controls/text_box.h"

#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QRectF>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <limits>

namespace qelvaran::testing {

struct ScreenLine {
    QRectF box;           // the line's box
    qreal textWidth = 0;  // the natural width of its text
    QList<QRectF> glyphs; // the ink of each glyph that has any
};

inline QList<ScreenLine> ScreenLines(const TextBox& text)
{
    QList<ScreenLine> lines;
    const QWidget* window = text.window();
    for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + line.textStart());
            // Where the box shows the line, and so the whole layout.
            const int top = text.cursorRect(cursor).top();
            const QPointF origin =
                QPointF(text.viewport()->mapTo(window, QPoint(0, top))) - QPointF(0, line.y());
            ScreenLine screen{line.rect().translated(origin), line.naturalTextWidth(), {}};
            for (const QGlyphRun& run : line.glyphRuns()) {
                const QRawFont font = run.rawFont();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype g = 0; g < glyphs.size(); ++g) {
                    const QRectF ink = font.boundingRect(glyphs[g]).translated(positions[g]);
                    if (!ink.isEmpty())
                        screen.glyphs.append(ink.translated(origin));
                }
            }
            lines.append(screen);
        }
    }
    return lines;
}

// The least vertical space between the ink of a glyph of the upper line and
// a glyph of the lower line standing above or below it (negative: they cross).
inline qreal InkGap(const ScreenLine& upper, const ScreenLine& lower)
{
    qreal gap = std::numeric_limits<qreal>::max();
    for (const QRectF& a : upper.glyphs) {
        for (const QRectF& b : lower.glyphs) {
            if (a.right() > b.left() && b.right() > a.left())
                gap = std::min(gap, b.top() - a.bottom());
        }
    }
    return gap;
}

// All the ink of the lines; an empty rectangle where there is none.
inline QRectF InkOf(const QList<ScreenLine>& lines)
{
    QRectF ink;
    for (const ScreenLine& line : lines) {
        for (const QRectF& glyph : line.glyphs)
            ink = ink.united(glyph);
    }
    return ink;
}

} // namespace qelvaran::testing
