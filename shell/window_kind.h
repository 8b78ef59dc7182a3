#pragma once

namespace qelvaran {

// The four windows of the program; each has one slot for the whole run.
enum class WindowKind { Start, Introduction, Main, Information };

inline constexpr int WindowKindCount = 4;

} // namespace qelvaran
