// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace qelvaran {

// The four windows of the program; each has one slot for the whole run.
// Information stays the last: the count follows from it.
enum class WindowKind { Start, Introduction, Main, Information };

inline constexpr int WindowKindCount = static_cast<int>(WindowKind::Information) + 1;

} // namespace qelvaran
