// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "support/controls.h"

#include "shell/controls/image_control.h"

namespace qelvaran::support {

ImageControl* ImageOf(const QWidget& window, int number)
{
    return ControlOf<ImageControl>(window, QStringLiteral("Image%1").arg(number));
}

} // namespace qelvaran::support
