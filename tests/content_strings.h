// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The content library's UTF-16 texts as QString for comparisons and readable
// failure messages (the shell's ToQString), and measures of their spacing.
#pragma once

#include "shell/content_text.h"

#include <QString>

inline int leadingSpaces(const QString& text)
{
    int count = 0;
    while (count < text.size() && text.at(count) == u' ')
        ++count;
    return count;
}

inline int trailingSpaces(const QString& text)
{
    int count = 0;
    while (count < text.size() && text.at(text.size() - 1 - count) == u' ')
        ++count;
    return count;
}

// Longest run of spaces strictly between the first and the last word.
inline int longestInnerSpaceRun(const QString& text)
{
    const QString inner =
        text.mid(leadingSpaces(text), text.size() - leadingSpaces(text) - trailingSpaces(text));
    int longest = 0, run = 0;
    for (QChar c : inner) {
        run = (c == u' ') ? run + 1 : 0;
        longest = qMax(longest, run);
    }
    return longest;
}

inline bool isArabicLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0621 && u <= 0x063A) || (u >= 0x0641 && u <= 0x064A);
}
