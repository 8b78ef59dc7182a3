// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace qelvaran {

// Tells the shell how to build each of the program's windows.
void RegisterWindows();

} // namespace qelvaran
