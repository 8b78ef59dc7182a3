// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The session on Windows (and any platform without a choice of sessions): one
// desktop, always at hand, and the toolkit's only platform for it.
#include "shell/platform/session_type.h"

namespace qelvaran {

bool SetUpPlatform()
{
    return true;
}

void ReportSessionLimits() {}

} // namespace qelvaran
