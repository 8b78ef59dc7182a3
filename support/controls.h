// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// A window's controls by their design names ("List1", "Image7"), as a user of
// the window finds them.
#pragma once

#include "shell/form.h"
#include "shell/window_lifetime.h"

#include <QString>
#include <QWidget>

namespace qelvaran {
class ImageControl;
}

namespace qelvaran::support {

// The control of that name and type in the window, or nothing.
template <typename Control> Control* ControlOf(const QWidget& window, const QString& name)
{
    return window.findChild<Control*>(name);
}

// The control of that name and type in the loaded window of that kind, or
// nothing (nothing too while no such window is loaded).
template <typename Control> Control* ControlOf(WindowKind kind, const QString& name)
{
    const Form* window = LoadedWindow(kind);
    return window ? ControlOf<Control>(*window, name) : nullptr;
}

// The image control "Image<number>" of the window, or nothing.
ImageControl* ImageOf(const QWidget& window, int number);

} // namespace qelvaran::support
