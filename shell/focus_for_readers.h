// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// What a screen reader hears of the focus when the program's accessibility
// comes up after its first window.
//
// A reader learns which window is active, and which control holds the focus
// in it, from the events the toolkit sends as the window system activates the
// window and as the focus moves. The toolkit sends them only once its bridge
// to the desktop's accessibility bus is up, and on Linux the bridge waits for
// answers from the session bus after start-up: the start window may have
// been activated, and its Enter button focused, before then (on a busy
// machine it often is). The reader then finds the program on the bus but
// hears neither the window's title nor its button until the user presses a
// key. So when accessibility comes up while a window of the program is
// already active, that window is told as activated and then the control that
// holds the focus as focused, in the order the toolkit would have told them.
//
// Each is told once, and only where the toolkit could not have told it: an
// activation only the first time accessibility comes up (until then the
// bridge does not exist; afterwards it follows activations itself), the focus
// each time (the toolkit drops focus events while accessibility is down); and
// neither when the window or the focus has moved on by the time the bridge can
// send, since the toolkit tells that move itself.
#pragma once

namespace qelvaran {

// Once per run, after the application object exists.
void TellFocusWhenAccessibilityStarts();

} // namespace qelvaran
