// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The kind of graphical session the program starts in, and the toolkit
// platform it runs on there.
//
// The windows keep themselves on top and the exit picture slides the main
// window away; a Wayland compositor allows neither to any program, while the
// same desktops honour both for X11 programs, shown through XWayland. So in a
// Wayland session with an X server at hand the program runs on X11, unless the
// user chose a platform himself. Without any display it says so and ends,
// rather than letting the toolkit abort.
//
// Linux has its own file (session_type_linux.cpp), which looks at the session
// and takes the platform from a plain table (platform_choice.h); on Windows
// there is nothing to choose (session_type_none.cpp). CMake chooses.
#pragma once

namespace qelvaran {

// What the program says of its session goes to the logging category
// qelvaran.startup: on standard error, in both languages, unless the logging
// rules or a message handler send it elsewhere. The message that ends the
// program is on standard error also where the rules silence the category.

// Looks at the session and sets the toolkit's platform for it. Called before
// the application object exists. Returns false when there is no display to
// open windows on, having said so (a critical message, or straight on
// standard error where the logging rules silence it).
bool SetUpPlatform();

// Called once the application object exists: where the session denies the
// windows their place on top and their positions, says so once (a warning).
void ReportSessionLimits();

} // namespace qelvaran
