// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// A picture at a fixed place: drawn unscaled from its top-left corner, clipped
// by its rectangle and by the window, transparent where the picture is. It
// takes the mouse on its whole rectangle, so where pictures overlap the one
// stacked higher gets the click.
#pragma once

#include "shell/controls/picture_control.h"

namespace qelvaran {

class ImageControl : public PictureControl {
    Q_OBJECT

public:
    ImageControl(QWidget* window, const QString& name);
};

} // namespace qelvaran
