// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/controls/image_control.h"

namespace qelvaran {

ImageControl::ImageControl(QWidget* window, const QString& name)
    : PictureControl(window, name)
{
    // Only the picture is drawn; whatever lies beneath shows through elsewhere.
    setAttribute(Qt::WA_NoSystemBackground);
}

} // namespace qelvaran
