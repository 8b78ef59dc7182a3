// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/platform/platform_choice.h"

#include <QList>

namespace qelvaran {

bool IsX11Platform(const QByteArray& name)
{
    return name == "xcb";
}

bool IsWaylandPlatform(const QByteArray& name)
{
    return name.startsWith("wayland");
}

PlatformChoice ChoosePlatform(const SessionFacts& facts)
{
    if (!facts.chosenPlatform.isEmpty()) {
        // The user's choice stands. Only where every platform it names needs
        // a display and none of them answers is there nothing to run on.
        bool needsDisplay = true;
        bool reachable = false;
        const QList<QByteArray> entries = facts.chosenPlatform.split(';');
        for (const QByteArray& entry : entries) {
            const QByteArray name = entry.split(':').constFirst().trimmed();
            if (IsX11Platform(name))
                reachable = reachable || facts.x11Reachable;
            else if (IsWaylandPlatform(name))
                reachable = reachable || facts.waylandReachable;
            else
                needsDisplay = false;
        }
        return {!needsDisplay || reachable, {}};
    }
    const bool wayland = facts.waylandSession && facts.waylandReachable;
    if (facts.x11Reachable)
        return {true, wayland ? QByteArray("xcb;wayland") : QByteArray("xcb")};
    if (wayland)
        return {true, QByteArray("wayland")};
    return {false, {}};
}

} // namespace qelvaran
