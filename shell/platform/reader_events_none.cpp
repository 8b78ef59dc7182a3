// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Windows (and any platform without an accessibility bus of the toolkit's):
// the screen readers learn of the foreground window from the system itself.
#include "shell/platform/reader_events.h"

namespace qelvaran {

bool TellWindowActivated(QWidget&)
{
    return false;
}

} // namespace qelvaran
