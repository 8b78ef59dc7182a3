// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "support/laid_out_text.h"

#include "shell/controls/text_box.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <limits>

namespace qelvaran::support {

QList<ScreenLine> ScreenLines(const TextBox& text)
{
    QList<ScreenLine> lines;
    const QWidget* window = text.window();
    for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QTextCursor cursor(block);
            // The line's position in the box comes from the cursor rectangle of its first
            // character. That top, in viewport coordinates, is mapped into the window and the
            // line's layout y is taken away, giving an offset for the whole layout. For example, a
            // line at layout y 40 whose cursor top is 10 in a viewport at window y 50 gives an
            // origin y of 60 - 40 = 20.
            cursor.setPosition(block.position() + line.textStart());
            // Where the box shows the line, and so the whole layout.
            const int top = text.cursorRect(cursor).top();
            const QPointF origin =
                QPointF(text.viewport()->mapTo(window, QPoint(0, top))) - QPointF(0, line.y());
            ScreenLine screen{line.rect().translated(origin), line.naturalTextWidth(), {}};
            const QList<QGlyphRun> runs = line.glyphRuns();
            for (const QGlyphRun& run : runs) {
                const QRawFont font = run.rawFont();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype g = 0; g < glyphs.size(); ++g) {
                    // Glyph ink is in layout coordinates, like the line's rectangle, so the same
                    // origin moves it.
                    const QRectF ink = font.boundingRect(glyphs[g]).translated(positions[g]);
                    // Glyphs with no ink, such as spaces, are left out.
                    if (!ink.isEmpty())
                        screen.glyphs.append(ink.translated(origin));
                }
            }
            lines.append(screen);
        }
    }
    return lines;
}

qreal InkGap(const ScreenLine& upper, const ScreenLine& lower)
{
    // With no pair of glyphs overlapping horizontally, the result stays at the largest qreal.
    // Edges that only touch do not count as overlapping. For example, an upper bottom at 20 and a
    // lower top at 23 give 3.
    qreal gap = std::numeric_limits<qreal>::max();
    for (const QRectF& a : upper.glyphs) {
        for (const QRectF& b : lower.glyphs) {
            if (a.right() > b.left() && b.right() > a.left())
                gap = std::min(gap, b.top() - a.bottom());
        }
    }
    return gap;
}

QRectF InkOf(const QList<ScreenLine>& lines)
{
    // A null QRectF drops out of united, so the result is empty only when there are no glyphs at
    // all.
    QRectF ink;
    for (const ScreenLine& line : lines) {
        for (const QRectF& glyph : line.glyphs)
            ink = ink.united(glyph);
    }
    return ink;
}

} // namespace qelvaran::support
