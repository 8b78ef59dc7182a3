// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/controls/list_box.h"

#include <algorithm>

namespace qelvaran {

ListBox::ListBox(QWidget* window, const QString& name)
    : QListWidget(window)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::chosen);
}

int ListBox::listIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // Taking the focus chooses nothing: the first arrow key then selects the
    // first item, as it does in a list where nothing was ever chosen.
    if (listIndex() < 0)
        selectionModel()->clearCurrentIndex();
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // With nothing chosen the focus is on no row, and the toolkit would send
    // every move to the first row. The arrow keys go there; Home and End go
    // to their ends, and the page keys go where they would from the top row
    // of the view.
    if (!currentIndex().isValid() && count() > 0) {
        switch (action) {
        case MoveHome:
            return indexFromItem(item(0));
        case MoveEnd:
            return indexFromItem(item(count() - 1));
        case MovePageUp:
            return indexFromItem(item(wholeRowsInView().first));
        case MovePageDown:
            return indexFromItem(item(wholeRowsInView().second));
        default:
            break;
        }
    }
    return QListWidget::moveCursor(action, modifiers);
}

std::pair<int, int> ListBox::wholeRowsInView() const
{
    const QRect view = viewport()->rect();
    int first = std::max(0, row(itemAt(QPoint(view.center().x(), view.top()))));
    if (visualItemRect(item(first)).top() < view.top() && first + 1 < count())
        ++first;
    int last = first;
    while (last + 1 < count() && visualItemRect(item(last + 1)).bottom() <= view.bottom())
        ++last;
    return {first, last};
}

} // namespace qelvaran
