// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The text box's document layout: the toolkit's plain text layout, with every
// paragraph keeping its shaped text.
//
// The toolkit's plain text layout throws a paragraph's shaped text away once
// it has broken it into lines, and shapes it again for every cursor position
// asked of it and for every paint. Shaping Arabic in the design face is most
// of the work of showing a text, so here every paragraph keeps its shaping
// until its text, its font or the box's width changes.
#pragma once

#include <QPlainTextDocumentLayout>

namespace qelvaran {

class ShapedTextLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
};

} // namespace qelvaran
