// Clicks as the mouse gives them, without the test library: a press and a
// release delivered to whichever widget stands under the point.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace bench {

inline void SendButton(QWidget* target, QEvent::Type type, QPoint local)
{
    const QPointF global = target->mapToGlobal(QPointF(local));
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(local), QPointF(local), global, Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Clicks at a point of the window's client area.
inline void ClickAt(QWidget& window, QPoint point)
{
    QWidget* target = window.childAt(point);
    if (!target)
        target = &window;
    const QPoint local = target->mapFrom(&window, point);
    SendButton(target, QEvent::MouseButtonPress, local);
    SendButton(target, QEvent::MouseButtonRelease, local);
}

// Clicks the middle of a control.
inline void ClickMiddleOf(QWidget& control)
{
    ClickAt(*control.window(), control.mapTo(control.window(), control.rect().center()));
}

} // namespace bench
