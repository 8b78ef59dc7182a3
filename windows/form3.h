// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The information window: the credit banner. A click anywhere on it closes
// the window and brings back a freshly loaded main window.
#pragma once

#include "shell/form.h"

namespace qelvaran {

class ImageControl;

class Form3 : public Form {
    Q_OBJECT

public:
    Form3();

private:
    void image2Click();

    ImageControl* Image1 = nullptr;
    ImageControl* Image2 = nullptr;
};

} // namespace qelvaran
