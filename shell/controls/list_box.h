// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// A list of texts in the order they were added, never sorted, one selectable.
// chosen() comes on every change of the selection, by mouse or keyboard: the
// list's click, named apart from the item view's clicked(QModelIndex), which
// comes for a mouse click alone.
//
// The keys choose as in any list box, whether a row is chosen or not: the
// arrow keys the row above or below (the first row while nothing is chosen),
// Home and End the first and the last row, Page Up and Page Down the row one
// page of the view away (the rows it shows whole, less one). While nothing is
// chosen the page keys go from the top row of the view: Page Up chooses that
// row, Page Down the last row shown whole.
#pragma once

#include <QListWidget>
#include <utility>

namespace qelvaran {

class ListBox : public QListWidget {
    Q_OBJECT

public:
    ListBox(QWidget* window, const QString& name);

    // The selected position, -1 while nothing is selected.
    int listIndex() const;

signals:
    void chosen();

protected:
    void focusInEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    // The first and the last row that the list shows whole (the first row
    // shown, should none fit whole).
    std::pair<int, int> wholeRowsInView() const;
};

} // namespace qelvaran
