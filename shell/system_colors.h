// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The desktop's colour roles by their classic index numbers, read from the
// toolkit's palette so that they follow the desktop's colour scheme: a widget
// keeps the roles it was given, and its window reads them from the scheme
// again whenever the scheme changes while the program runs (shell/form.h).
#pragma once

#include <QColor>

class QPalette;
class QWidget;

namespace qelvaran {

enum class SystemColor {
    Desktop = 1,
    Menu = 4,        // menu backgrounds
    Window = 5,      // window backgrounds
    WindowFrame = 6, // window frames
    WindowText = 8,
    Highlight = 13,
};

QColor Resolve(SystemColor color, const QPalette& palette);

// Sets a widget's background and text colours to two roles.
void SetColors(QWidget& widget, SystemColor background, SystemColor text);

// Sets the background and text colours of selected items or text.
void SetSelectionColors(QWidget& widget, SystemColor background, SystemColor text);

// Gives the window and each of its widgets the colours of their roles again,
// as the toolkit's palette has them now.
void FollowColorScheme(QWidget& window);

} // namespace qelvaran
