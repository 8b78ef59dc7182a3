// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Qelvaran's application shell: what every window stands on.
//
// Start-up (here) looks at the session and fixes the toolkit's platform
// (platform/session_type.h), sets up the toolkit, shows the start window and
// runs the event loop. From then on the windows lead the user on with Show
// and Unload (window_lifetime.h), each window kind (window_kind.h) once at a
// time. A window is a Form (form.h): a top-level window whose geometry is in
// twips (twips.h), counted from the primary monitor's corner (monitors.h),
// built from the control kinds in controls/ (text box, list box, image
// control, picture box, and how assistive technology sees them), showing
// the built-in pictures (pictures.h) in the design font (fonts.h) and the
// desktop's colours (system_colors.h). Show puts every window on top
// (topmost.h) before its load handler runs, and then makes it the active
// window (platform/window_activation.h); the slide-out moves the main window
// and waits for the window system's answer (window_system.h).
//
// What differs between platforms lives in platform/: one header per service
// and one small file per platform, named for what it does there, chosen by
// CMake. Nothing else in the shell, and nothing in the windows, asks which
// platform it runs on.
#pragma once

namespace qelvaran {

// The toolkit as the program uses it, once the application object exists:
// the program ends by its own rule rather than on the last window closed, the
// design font has its substitutes, the pixmap cache is kept small, the
// controls describe themselves to assistive technology, which hears the
// focus even when it comes up after the first window (focus_for_readers.h),
// and the picture buttons know when the user works with the keyboard.
void SetUpToolkit();

// Sets up the toolkit, shows the first window and runs the event loop until
// no window is loaded. Returns the process's exit code.
int RunSystem(int argc, char** argv);

} // namespace qelvaran
