#include "list_box.h"

namespace qelvaran {

ListBox::ListBox(QWidget* window, const QString& name)
    : QListWidget(window)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::clicked);
}

void ListBox::addItem(const QString& text)
{
    QListWidget::addItem(text);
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

} // namespace qelvaran
