// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// How Qelvaran's windows come and go.
//
// Start-up shows the start window; from then on every action is a handler of
// one window, run on the one event thread. Windows lead the user on with two
// operations: Show loads a window when it is not loaded (builds it in its
// design-time state, places it on top, which makes it visible, and runs its
// load handler) and makes it the active window; Unload destroys it. The
// start, introduction and main windows show the next window before they
// unload themselves; the information window unloads itself first and then
// shows a fresh main window.
//
// The program ends when control is back in the event loop and no window is
// loaded, never inside a handler, so unloading the last window and then
// showing another one within one handler does not end it.
#pragma once

#include "shell/window_kind.h"

#include <functional>
#include <memory>

namespace qelvaran {

class Form;

// Builds a window of one kind in its design-time state (not yet loaded).
using FormFactory = std::function<std::unique_ptr<Form>()>;
void SetFormFactory(WindowKind kind, FormFactory factory);

// Loads the kind's window if it is not loaded, then makes it visible and asks
// for it to become the active window. Loading builds the window, puts it on
// top keeping its geometry (PlaceOnTopKeepingGeometry, which shows it without
// activating it), then runs its load handler to its end. Modeless: returns at
// once. Closing the window through the window manager unloads it.
void Show(WindowKind kind);

// Destroys the window and its controls as far as anyone can observe: it
// leaves the screen at once and counts as not loaded. Safe inside a handler of
// that very window; runs no handler of it.
void Unload(Form& window);

// The loaded window of a kind, or nullptr.
Form* LoadedWindow(WindowKind kind);
bool IsLoaded(const Form& window);
bool AnyWindowLoaded();

// From now on, whenever the event loop is about to wait for the next event
// and no window is loaded, calls `end` (QCoreApplication::quit by default).
void InstallEndRule(std::function<void()> end = {});

} // namespace qelvaran
