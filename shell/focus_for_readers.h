// What a screen reader hears of the focus when the program's accessibility
// comes up after its first window.
//
// A reader learns which control holds the focus from the events the toolkit
// sends as the focus moves. The toolkit sends them only once its bridge to
// the desktop's accessibility bus is up, and on Linux the bridge waits for
// answers from the session bus after start-up: the start window may have
// been activated, and its Enter button focused, before then. The reader then
// finds the program's window but never hears of the button until the user
// presses a key. So when accessibility comes up while a window of the
// program is already active, the control that holds the focus there is told
// as focused then, as it would have been told when the window was activated.
#pragma once

namespace qelvaran {

// Once per run, after the application object exists.
void TellFocusWhenAccessibilityStarts();

} // namespace qelvaran
