// Whether the user works the program with the keyboard: from a key press on,
// until the next press of a mouse button, in any of its windows, as the
// desktops decide when to show focus rings. The picture buttons show their
// focus ring only while it is so (picture_control.h); when it changes, the
// picture that holds the focus is painted again, so that its ring comes or
// goes with it.
#pragma once

namespace qelvaran {

// Starts watching, for the rest of the run: once, after the application
// object exists, before the first window. Until then the keyboard counts as
// not in use.
void WatchKeyboardUse();

bool KeyboardInUse();

} // namespace qelvaran
