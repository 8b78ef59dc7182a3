// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The families fontconfig offers, asked of fontconfig for one family alone:
// no more than reading its configuration and its caches, which the toolkit
// does at its first text anyway.
#include "shell/platform/system_fonts.h"

#include <fontconfig/fontconfig.h>

namespace qelvaran {

bool SystemHasFontFamily(const QString& family)
{
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* properties = FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
    bool found = false;
    if (pattern && properties &&
        FcPatternAddString(pattern, FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(name.constData()))) {
        // Faces that the configuration rejects are not listed.
        if (FcFontSet* faces = FcFontList(nullptr, pattern, properties)) {
            found = faces->nfont > 0;
            FcFontSetDestroy(faces);
        }
    }
    if (properties)
        FcObjectSetDestroy(properties);
    if (pattern)
        FcPatternDestroy(pattern);
    return found;
}

} // namespace qelvaran
