// Mouse input as a user's click gives it: delivered to the widget that stands
// under the point, whichever that is, rather than to a chosen control.
#pragma once

#include <QtTest>

namespace qelvaran::testing {

// The widget a click at this point of the window's client area reaches.
inline QWidget* WidgetAt(QWidget& window, QPoint point)
{
    QWidget* target = window.childAt(point);
    return target ? target : &window;
}

// Clicks at a point of the window's client area; returns the widget reached.
inline QWidget* ClickAt(QWidget& window, QPoint point, Qt::MouseButton button = Qt::LeftButton,
                        Qt::KeyboardModifiers modifiers = {})
{
    QWidget* target = WidgetAt(window, point);
    QTest::mouseClick(target, button, modifiers, target->mapFrom(&window, point));
    return target;
}

// Clicks where a control stands, in the middle of it.
inline QWidget* ClickMiddleOf(QWidget& control)
{
    QWidget& window = *control.window();
    return ClickAt(window, control.mapTo(&window, control.rect().center()));
}

} // namespace qelvaran::testing
