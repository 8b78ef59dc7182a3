// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Where a click lands: the widget that stands under a point of a window, as
// the mouse would reach it, rather than a chosen control. The tests deliver
// the click through the test library (tests/user_input.h); a benchmark, which
// must not load that library, delivers it with SendClick.
#pragma once

#include "shell/window_kind.h"

#include <QPoint>
#include <QString>

class QWidget;

namespace qelvaran::support {

struct ClickTarget {
    QWidget* widget; // the widget the click reaches
    QPoint local;    // the point in that widget's coordinates
};

// The widget a click at this point of the window's client area reaches, the
// window itself where no control stands.
ClickTarget TargetAt(QWidget& window, QPoint point);

// The widget a click in the middle of a control reaches.
ClickTarget TargetInMiddleOf(QWidget& control);

// A left button's press and release, sent straight to the target.
void SendClick(const ClickTarget& target);

// A left click sent in the middle of the control of that name in the loaded
// window of that kind, which must be there.
void SendClickInMiddleOf(WindowKind kind, const QString& controlName);

} // namespace qelvaran::support
