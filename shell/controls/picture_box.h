// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// A box that shows a picture at its inner top-left corner, inside a flat
// one-pixel border, on its own background colour, and reports left-button
// clicks.
#pragma once

#include "shell/controls/picture_control.h"

namespace qelvaran {

class PictureBox : public PictureControl {
    Q_OBJECT

public:
    PictureBox(QWidget* window, const QString& name);
};

} // namespace qelvaran
