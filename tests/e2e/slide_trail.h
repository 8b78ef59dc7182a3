// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The main window's way out of the screen as the window manager recorded its
// frame (XDriver::frameTrail), judged against the monitor it slid on.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace qelvaran::e2e {

inline QString DescribeTrail(const std::vector<QRect>& trail)
{
    QStringList places;
    for (const QRect& frame : trail)
        places.append(QStringLiteral("%1,%2").arg(frame.x()).arg(frame.y()));
    const QSize size = trail.empty() ? QSize() : trail.front().size();
    return QStringLiteral("frame (%1x%2) at ").arg(size.width()).arg(size.height()) +
           places.join(u' ');
}

// What a desktop of several monitors allows of the way out.
struct SlideLimits {
    // How far the frame's right edge may turn down past the monitor's (less
    // than one step, rather than across a neighbour); any when negative.
    int mostPastTheRightEdge = -1;
};

// What is wrong with a frame's way out of the monitor (in root coordinates),
// or nothing: first right along its row until its right edge meets the
// monitor's, then straight down until its bottom edge has at least passed the
// monitor's (a window manager may keep a part of a window on the screen).
inline QString SlideOutFault(const std::vector<QRect>& trail, const QRect& monitor,
                             const SlideLimits& limits = {})
{
    if (trail.size() < 2)
        return QStringLiteral("it did not move");
    const auto byX = [](const QRect& a, const QRect& b) { return a.x() < b.x(); };
    const auto byY = [](const QRect& a, const QRect& b) { return a.y() < b.y(); };
    const QRect start = trail.front();
    const auto down = std::find_if(trail.begin(), trail.end(),
                                   [&](const QRect& frame) { return frame.y() != start.y(); });
    if (down == trail.begin() + 1)
        return QStringLiteral("it did not move right first");
    if (!std::is_sorted(trail.begin(), down, byX))
        return QStringLiteral("it went back left while moving right");
    const QRect turn = *(down - 1);
    if (turn.right() < monitor.right())
        return QStringLiteral("it turned before its right edge met the monitor's");
    if (limits.mostPastTheRightEdge >= 0 &&
        turn.right() > monitor.right() + limits.mostPastTheRightEdge)
        return QStringLiteral("it went on past the monitor's right edge");
    if (down == trail.end())
        return QStringLiteral("it did not move down");
    if (!std::all_of(down, trail.end(), [&](const QRect& frame) { return frame.x() == turn.x(); }))
        return QStringLiteral("it moved sideways while moving down");
    if (!std::is_sorted(down, trail.end(), byY))
        return QStringLiteral("it went back up while moving down");
    if (trail.back().bottom() <= monitor.bottom())
        return QStringLiteral("its bottom edge never passed the monitor's");
    return {};
}

} // namespace qelvaran::e2e
