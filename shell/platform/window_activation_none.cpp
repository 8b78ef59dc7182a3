// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The toolkit's own request: on Windows, SetForegroundWindow, granted by
// Windows' foreground rules; nothing to keep from the launch.
#include "shell/platform/window_activation.h"

#include <QWidget>

namespace qelvaran {

void KeepLaunchDetails() {}

void RequestActivation(QWidget& window)
{
    window.activateWindow();
}

} // namespace qelvaran
