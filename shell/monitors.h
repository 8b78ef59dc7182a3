// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The monitors of the desktop, as the windows' positions and the slide-out
// see them.
//
// Every window position (Left, Top, a designed client area) counts from the
// top-left corner of the primary monitor, wherever the desktop puts that
// monitor among the others: a window designed at 20, 40 opens on the primary
// monitor even when a projector stands left of it or above it. Monitors left
// of or above the primary one have negative positions. The primary monitor
// and its corner are read again at every use, so a desktop whose user names
// another monitor primary is taken as found.
//
// Sizes and positions are converted with the ratio of shell/twips.h.
#pragma once

class QPoint;
class QScreen;
class QWidget;

namespace qelvaran {

// The primary monitor: the desktop's own, or the one a test stands in for it.
const QScreen& PrimaryScreen();

// The primary monitor's top-left corner in the toolkit's desktop
// coordinates, from which every window position counts.
QPoint PrimaryCorner();

// The monitor the widget is on: the one the toolkit counts it as on (the
// monitor under its centre), the primary one before it has any.
const QScreen& ScreenOf(const QWidget& widget);

// The right and bottom edges of the monitor, in twips as the widget's Left
// and Top count them (from the primary monitor's corner): the monitor's
// origin plus its size. On the primary monitor they are its width and height.
float ScreenRightTwips(const QWidget& widget, const QScreen& monitor);
float ScreenBottomTwips(const QWidget& widget, const QScreen& monitor);

// For tests on a platform whose primary monitor cannot change while it runs
// (the offscreen platform's monitors are fixed when it starts): from now on
// the program takes the given monitor as the primary one, as when the user
// names another primary monitor in the desktop's settings. Null, or a
// monitor that has gone away, gives the desktop's own primary back.
void StandInPrimaryScreen(const QScreen* monitor);

} // namespace qelvaran
