// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// How the controls appear to assistive technology: screen readers reach them
// through the desktop's accessibility bus on Linux and through UI Automation
// on Windows, and the toolkit bridges both from the same description, so
// nothing here depends on the platform.
//
// A picture that acts on a click (it was made a button) is a push button named
// by its accessible name, whose press action is that click: the same handler,
// run the same way; like the toolkit's own buttons it takes the focus and
// offers that as an action too. A picture that only shows something is an
// image. A hidden picture offers no action, as neither the mouse nor the
// keyboard can reach it either.
// The list's rows are list items whose press action chooses the row as a
// click on it does.
// A decorative picture is not among its window's children.
// A window gives its name, and its description also as its help: UI
// Automation offers the help as the help text that Windows screen readers say
// as the window opens, as readers on the accessibility bus say the
// description.
#pragma once

namespace qelvaran {

// Makes the toolkit describe the picture controls as above; once per run,
// after the application object exists.
void InstallAccessibleControls();

} // namespace qelvaran
