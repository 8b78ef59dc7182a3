// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Runs the real event loop for a while, as the program's own loop would: it
// waits for events, so the end-of-program test runs when the loop goes idle.
#pragma once

#include <QEventLoop>
#include <QTimer>

inline void RunEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
