// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The introduction window's text: an opening invocation, twelve lines on the
// one message of all the prophets, and a closing rule.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qelvaran {

inline constexpr std::size_t IntroductionLineCount = 14;

// The 14 lines in reading order (line 1 is element 0), with their spaces and
// vowel marks exactly as written.
extern const std::array<std::u16string_view, IntroductionLineCount> IntroductionLines;

// The lines joined by CR LF, without a break before the first or after the last.
std::u16string ComposeIntroductionText();

} // namespace qelvaran
