// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The introduction window: a borderless panel filled with the introduction
// text, and the Enter picture over it, which opens the main window.
#pragma once

#include "shell/form.h"

namespace qelvaran {

class PictureBox;
class TextBox;

class Form2 : public Form {
    Q_OBJECT

public:
    Form2();
    void formLoad() override;

private:
    void picture1Click();

    TextBox* Text1 = nullptr;
    PictureBox* Picture1 = nullptr;
};

} // namespace qelvaran
