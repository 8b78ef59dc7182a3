// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Waiting for the desktop to reach a state. The program, the window manager
// and the X server all run on their own, so a test never sleeps a fixed time:
// it polls for what it expects, within a generous bound that a slow, loaded
// machine still meets.
#pragma once

#include <QDeadlineTimer>
#include <QThread>
#include <chrono>

namespace qelvaran::e2e {

inline constexpr std::chrono::milliseconds DefaultTimeout{10'000};
inline constexpr std::chrono::milliseconds PollInterval{20};

// The program's first window waits for the toolkit's start, which on a cold
// font cache and a busy machine takes a while.
inline constexpr std::chrono::milliseconds StartUpTimeout{30'000};

// The exit picture's slide takes as many steps as the window manager or the
// compositor allows, each waiting for its answer: this bounds a hang, not the
// slide's pace.
inline constexpr std::chrono::milliseconds SlideOutTimeout{60'000};

// Polls the condition until it holds or the timeout passes; returns whether it
// held. The condition is always tested once more at the deadline.
template <typename Condition>
bool waitUntil(Condition&& condition, std::chrono::milliseconds timeout = DefaultTimeout)
{
    const QDeadlineTimer deadline(timeout);
    for (;;) {
        const bool expired = deadline.hasExpired();
        if (condition())
            return true;
        if (expired)
            return false;
        QThread::msleep(static_cast<unsigned long>(PollInterval.count()));
    }
}

} // namespace qelvaran::e2e
