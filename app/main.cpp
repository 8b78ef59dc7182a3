// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/startup.h"
#include "windows/window_set.h"

int main(int argc, char** argv)
{
    qelvaran::RegisterWindows();
    return qelvaran::RunSystem(argc, argv);
}
