// A list of texts in the order they were added, never sorted, one selectable.
// clicked() comes on every change of the selection, by mouse or keyboard.
#pragma once

#include <QListWidget>

namespace qelvaran {

class ListBox : public QListWidget {
    Q_OBJECT

public:
    ListBox(QWidget* window, const QString& name);

    void addItem(const QString& text);
    // The selected position, -1 while nothing is selected.
    int listIndex() const;

signals:
    void clicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace qelvaran
