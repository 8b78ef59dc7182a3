// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "support/plain_form.h"

namespace qelvaran::support {

PlainForm::PlainForm(WindowKind kind, Frame frame, const TwipsRectangle& clientArea)
    : Form(kind, frame, clientArea)
{}

} // namespace qelvaran::support
