// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The toolkit platform for a Linux desktop session, chosen from what the
// session offers (shell/platform/session_type.h says why X11 comes first). A
// plain table of the session's facts, apart from looking at the session
// itself, so that every kind of session can be tried without one.
#pragma once

#include <QByteArray>

namespace qelvaran {

// What the environment tells of the session, gathered before the toolkit
// starts.
struct SessionFacts {
    QByteArray chosenPlatform;     // QT_QPA_PLATFORM as the user set it, or empty
    bool waylandSession = false;   // WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland
    bool x11Reachable = false;     // the X server named by DISPLAY accepts a connection
    bool waylandReachable = false; // the compositor's socket accepts a connection
};

struct PlatformChoice {
    bool displayFound = true;
    // The toolkit platforms to try in turn (QT_QPA_PLATFORM syntax), or empty
    // to leave the toolkit's own choice, and the user's, unchanged.
    QByteArray platforms;
};

// The user's platform stands, and is only checked for a display that answers
// where every platform it names needs one. Otherwise X11 comes first where its
// server answers, with Wayland after it in a Wayland session whose compositor
// answers; Wayland alone where only the compositor answers; no display where
// neither does.
PlatformChoice ChoosePlatform(const SessionFacts& facts);

// Toolkit platform names: "xcb", and "wayland" with its variants ("wayland-egl").
bool IsX11Platform(const QByteArray& name);
bool IsWaylandPlatform(const QByteArray& name);

} // namespace qelvaran
