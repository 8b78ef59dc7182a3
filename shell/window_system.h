// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Small services of the window system that the toolkit does not offer.
#pragma once

#include <chrono>
#include <functional>

class QWidget;

namespace qelvaran {

// Handles every pending event without waiting for new ones.
void ProcessPendingEvents();

// Handles events as they come for this long, user input included, then
// returns.
void ProcessEventsFor(std::chrono::milliseconds duration);

// Makes a move of a top-level window (done by `move`) and returns once the
// window system has reported where the window now stands, so that the move is
// on the screen and the window's geometry is current before the next one.
// A window manager moves windows on its own time and may place them elsewhere
// than asked, or leave a move unanswered; waiting for its answer is bounded.
// User input waits meanwhile; the window system's reports and anything already
// posted (a deferred deletion, for one) are handled, so the window may be gone
// when this returns. Whether an answer came is not said: a report may come
// after the wait has given up, so only where the window stands later tells
// what became of the move.
void MoveAndWaitForWindowSystem(QWidget& window, const std::function<void()>& move);

} // namespace qelvaran
