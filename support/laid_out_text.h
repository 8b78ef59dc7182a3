// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// A text box's text as the box lays it out, line by line where the screen
// shows it: each line's box and the ink of each of its glyphs, in the
// coordinates of the box's window. The window tests judge the introduction
// by it, and the face measurer (tools/faces) measures the candidate faces.
#pragma once

#include <QList>
#include <QRectF>

namespace qelvaran {
class TextBox;
}

namespace qelvaran::support {

struct ScreenLine {
    QRectF box;           // the line's box
    qreal textWidth = 0;  // the natural width of its text
    QList<QRectF> glyphs; // the ink of each glyph that has any
};

QList<ScreenLine> ScreenLines(const TextBox& text);

// The least vertical space between the ink of a glyph of the upper line and
// a glyph of the lower line standing above or below it (negative: they cross).
qreal InkGap(const ScreenLine& upper, const ScreenLine& lower);

// All the ink of the lines; an empty rectangle where there is none.
QRectF InkOf(const QList<ScreenLine>& lines);

} // namespace qelvaran::support
