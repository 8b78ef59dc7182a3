// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// What a screen reader hears of a window's activation, told by the program
// where the toolkit could not tell it.
//
// On Linux a screen reader learns that a window was activated from the event
// the toolkit's bridge sends on the desktop's accessibility bus (AT-SPI) as
// the window system activates it. The bridge hears activations only once it is
// connected to that bus, and it connects after answers from the session bus:
// a window activated before then is never told, and a reader that is already
// listening does not hear which window it is in. The program then tells it in
// the bridge's stead, on the bridge's own connection, in the form the bridge
// gives it, so that the reader takes it for the toolkit's. On Windows a screen
// reader hears of the foreground window from Windows itself, and there is
// nothing to tell.
//
// Linux has its own file (reader_events_atspi.cpp); elsewhere
// reader_events_none.cpp tells nothing. CMake chooses.
#pragma once

class QWidget;

namespace qelvaran {

// Tells the readers on the accessibility bus that the top-level window was
// activated, as the toolkit tells an activation it hears. Returns whether it
// was sent: not where the program is not on an accessibility bus, or where
// there is no bus to tell.
bool TellWindowActivated(QWidget& window);

} // namespace qelvaran
