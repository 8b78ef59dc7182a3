// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The start window: a line of remembrance and the Enter button, which opens
// the introduction window and closes this one.
#pragma once

#include "shell/form.h"

class QLabel;
class QPushButton;

namespace qelvaran {

class Form4 : public Form {
    Q_OBJECT

public:
    Form4();

private:
    void command1Click();

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
};

} // namespace qelvaran
