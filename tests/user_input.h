// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Mouse input as a user's click gives it: delivered through the test library
// to the widget that stands under the point (support/clicks.h finds it),
// whichever that is, rather than to a chosen control.
#pragma once

#include "support/clicks.h"

#include <QTest>

namespace qelvaran::testing {

// The widget a click at this point of the window's client area reaches.
inline QWidget* WidgetAt(QWidget& window, QPoint point)
{
    return support::TargetAt(window, point).widget;
}

inline QWidget* Click(const support::ClickTarget& target, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(target.widget, button, modifiers, target.local);
    return target.widget;
}

// Clicks at a point of the window's client area; returns the widget reached.
inline QWidget* ClickAt(QWidget& window, QPoint point, Qt::MouseButton button = Qt::LeftButton,
                        Qt::KeyboardModifiers modifiers = {})
{
    return Click(support::TargetAt(window, point), button, modifiers);
}

// Clicks where a control stands, in the middle of it.
inline QWidget* ClickMiddleOf(QWidget& control)
{
    return Click(support::TargetInMiddleOf(control), Qt::LeftButton, {});
}

} // namespace qelvaran::testing
