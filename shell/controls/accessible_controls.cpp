// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/controls/accessible_controls.h"

#include "shell/controls/list_box.h"
#include "shell/controls/picture_control.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <utility>

namespace qelvaran {

namespace {

// A picture control: a push button when it is a button, else an image (see
// accessible_controls.h).
class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(PictureControl* control)
        : QAccessibleWidget(control)
    {}

    QAccessible::Role role() const override
    {
        return control()->isClickable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override
    {
        // As the toolkit's own push button: pressed, or given the focus.
        return pressOffered() ? QStringList{pressAction(), setFocusAction()} : QStringList{};
    }

    QStringList keyBindingsForAction(const QString&) const override
    {
        // Return, Enter and Space press it, as they press any button; it has
        // no shortcut of its own.
        return {};
    }

    void doAction(const QString& actionName) override
    {
        if (!pressOffered())
            return;
        if (actionName == setFocusAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (actionName != pressAction())
            return;
        // The handler may unload the window, and with it this control and
        // this description: nothing may touch either once it has run.
        control()->click();
    }

private:
    PictureControl* control() const { return static_cast<PictureControl*>(widget()); }
    bool pressOffered() const { return control()->isClickable() && control()->isVisible(); }
};

// A row of the list. Its press chooses the row as a click on it does: the
// row becomes the chosen one in one step, and choosing the chosen row again
// changes nothing. Its toggle is Ctrl and a click: it chooses a row that is
// not chosen and clears the choice of the chosen one. (UI Automation selects
// a row through the toggle.)
class AccessibleListRow : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleListRow(ListBox* list, int row)
        : m_list(list)
        , m_row(row)
    {}

    bool isValid() const override { return m_list && m_row < m_list->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_list ? QAccessible::queryAccessibleInterface(m_list) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name && isValid() ? m_list->item(m_row)->text() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect area = m_list->visualItemRect(m_list->item(m_row));
        return {m_list->viewport()->mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.selectable = true;
        state.focusable = true;
        state.selected = m_list->listIndex() == m_row;
        state.focused = m_list->hasFocus() && m_list->currentRow() == m_row;
        state.invisible = !m_list->isVisible();
        state.offscreen =
            !m_list->viewport()->rect().intersects(m_list->visualItemRect(m_list->item(m_row)));
        state.disabled = !m_list->isEnabled();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override
    {
        return offered() ? QStringList{pressAction(), toggleAction()} : QStringList{};
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& actionName) override
    {
        if (!offered())
            return;
        if (actionName == pressAction() ||
            (actionName == toggleAction() && m_list->listIndex() != m_row)) {
            m_list->scrollToItem(m_list->item(m_row));
            // The row becomes the current and only chosen one; the list's
            // click handler runs once, if the choice changed.
            m_list->setCurrentRow(m_row, QItemSelectionModel::ClearAndSelect);
        } else if (actionName == toggleAction()) {
            m_list->setCurrentRow(m_row, QItemSelectionModel::Deselect);
        }
    }

private:
    bool offered() const { return isValid() && m_list->isVisible() && m_list->isEnabled(); }

    QPointer<ListBox> m_list;
    int m_row;
};

// The list: its rows are its children, one for each item.
class AccessibleList : public QAccessibleWidget {
public:
    explicit AccessibleList(ListBox* list)
        : QAccessibleWidget(list, QAccessible::List)
    {}
    ~AccessibleList() override
    {
        for (QAccessible::Id id : std::as_const(m_rows))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->count(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        QAccessible::Id& id = m_rows[index];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new AccessibleListRow(list(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto row = m_rows.cbegin(); row != m_rows.cend(); ++row) {
            if (QAccessible::accessibleInterface(row.value()) == child)
                return row.key();
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint point = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = list()->indexAt(point);
        return index.isValid() ? child(index.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        return list()->hasFocus() ? child(list()->currentRow()) : nullptr;
    }

private:
    ListBox* list() const { return static_cast<ListBox*>(widget()); }

    mutable QHash<int, QAccessible::Id> m_rows;
};

// A window, as the toolkit describes any window, with its description also as
// its help and its decorative pictures left out (see accessible_controls.h).
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* window)
        : QAccessibleWidget(window)
    {}

    QString text(QAccessible::Text type) const override
    {
        QString text = QAccessibleWidget::text(type);
        if (type == QAccessible::Help && text.isEmpty())
            text = QAccessibleWidget::text(QAccessible::Description);
        return text;
    }

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> children = shownChildren();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(shownChildren().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> shownChildren() const
    {
        QList<QAccessibleInterface*> children;
        for (int index = 0, count = QAccessibleWidget::childCount(); index < count; ++index) {
            QAccessibleInterface* child = QAccessibleWidget::child(index);
            const auto* picture = child ? qobject_cast<PictureControl*>(child->object()) : nullptr;
            if (child && !(picture && picture->isDecorative()))
                children.append(child);
        }
        return children;
    }
};

QAccessibleInterface* DescribeControl(const QString& className, QObject* object)
{
    // Asked for each class of the object from its own up: the image control
    // and the picture box are described as the picture control they are.
    if (className == QLatin1String(PictureControl::staticMetaObject.className()))
        return new AccessiblePicture(static_cast<PictureControl*>(object));
    if (className == QLatin1String(ListBox::staticMetaObject.className()))
        return new AccessibleList(static_cast<ListBox*>(object));
    // A window of the program is a plain widget as the toolkit sees it; the
    // toolkit's own windows (menus, tooltips) are described before this.
    if (className == QLatin1String(QWidget::staticMetaObject.className()) &&
        static_cast<QWidget*>(object)->isWindow())
        return new AccessibleWindow(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(DescribeControl);
}

} // namespace qelvaran
