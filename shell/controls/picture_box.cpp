// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/controls/picture_box.h"

#include "content/window_layout.h"

namespace qelvaran {

PictureBox::PictureBox(QWidget* window, const QString& name)
    : PictureControl(window, name)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(PictureBoxBorder);
    setAutoFillBackground(true);
}

} // namespace qelvaran
