// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// A window of the shell with no controls and nothing to do when it loads:
// the frame and the client area alone, for what every window shares
// (geometry in twips, the placement on top).
#pragma once

#include "shell/form.h"

namespace qelvaran::support {

class PlainForm : public Form {
public:
    PlainForm(WindowKind kind, Frame frame, const TwipsRectangle& clientArea);
};

} // namespace qelvaran::support
