// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "support/clicks.h"

#include "support/controls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace qelvaran::support {

namespace {

// Builds one left-button event at the target's point and delivers it synchronously with sendEvent,
// so the event goes to exactly the widget named in the target, with no lookup of what lies under
// the point.
void SendButton(const ClickTarget& target, QEvent::Type type)
{
    const QPointF local(target.local);
    const QPointF global = target.widget->mapToGlobal(local);
    // The held buttons are the state after the event: the left button is down after a press and
    // none is down after a release.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, local, global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(target.widget, &event);
}

} // namespace

ClickTarget TargetAt(QWidget& window, QPoint point)
{
    // childAt gives null where no child stands at the point, and the click then falls to the
    // window itself.
    QWidget* widget = window.childAt(point);
    if (!widget)
        widget = &window;
    return {widget, widget->mapFrom(&window, point)};
}

ClickTarget TargetInMiddleOf(QWidget& control)
{
    QWidget& window = *control.window();
    // The control's centre is mapped into window coordinates and looked up again, so a child or
    // sibling drawn over the control takes the click, as it would from a real mouse.
    return TargetAt(window, control.mapTo(&window, control.rect().center()));
}

void SendClick(const ClickTarget& target)
{
    // The press must come before the release, as a widget reacts to a click on the release that
    // follows a press.
    SendButton(target, QEvent::MouseButtonPress);
    SendButton(target, QEvent::MouseButtonRelease);
}

void SendClickInMiddleOf(WindowKind kind, const QString& controlName)
{
    SendClick(TargetInMiddleOf(*ControlOf<QWidget>(kind, controlName)));
}

} // namespace qelvaran::support
