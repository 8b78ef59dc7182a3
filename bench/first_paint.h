// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The end of a timed launch, alike for the floor and the program: once a
// window has painted for the first time, the launch ends as soon as control is
// back in the event loop (the paint has then been flushed to the screen), and
// says when on the standard output, "first paint <microseconds>" on the
// real-time clock, so that the launching shell can take the time to the first
// window apart from the time the process takes to exit.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace bench {

inline void EndLaunchAfterThisPaint()
{
    static bool ending = false;
    if (ending)
        return;
    ending = true;
    QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("first paint %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

} // namespace bench
