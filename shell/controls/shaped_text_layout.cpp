// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/controls/shaped_text_layout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace qelvaran {

void ShapedTextLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    // Each block the edit touched, from the one holding from to the last starting within the added
    // text, keeps its shaped text.
    for (QTextBlock block = document()->findBlock(from);
         block.isValid() && block.position() <= from + charsAdded; block = block.next())
        block.layout()->setCacheEnabled(true);
    // The cache is on before the base layout lays these blocks out again.
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
}

} // namespace qelvaran
