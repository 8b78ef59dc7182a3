// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "windows/window_set.h"

#include "shell/window_lifetime.h"
#include "windows/form2.h"
#include "windows/form3.h"
#include "windows/form4.h"
#include "windows/main/form1.h"

namespace qelvaran {

// Maps each of the four window kinds to its form. The windows lead from one to the next: Start,
// then Introduction, then Main, and Information goes back to Main.
void RegisterWindows()
{
    // Each factory builds a new form on every call, so no state carries over from one load to the
    // next.
    SetFormFactory(WindowKind::Start, [] { return std::make_unique<Form4>(); });
    SetFormFactory(WindowKind::Introduction, [] { return std::make_unique<Form2>(); });
    SetFormFactory(WindowKind::Main, [] { return std::make_unique<Form1>(); });
    SetFormFactory(WindowKind::Information, [] { return std::make_unique<Form3>(); });
}

} // namespace qelvaran
