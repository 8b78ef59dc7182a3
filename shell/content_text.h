// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The built-in texts (UTF-16, one code unit per character) and the layout's
// names (control and picture file names, ASCII) as the toolkit's strings.
#pragma once

#include <QString>
#include <string_view>

namespace qelvaran {

inline QString ToQString(std::u16string_view text)
{
    return QStringView(text.data(), qsizetype(text.size())).toString();
}

inline QString ToQString(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace qelvaran
