// The built-in texts (UTF-16, one code unit per character) as the toolkit's
// strings.
#pragma once

#include <QString>
#include <string_view>

namespace qelvaran {

inline QString ToQString(std::u16string_view text)
{
    return QStringView(text.data(), qsizetype(text.size())).toString();
}

} // namespace qelvaran
