#include "fonts.h"

#include <QStringList>

namespace qelvaran {

namespace {

// In order of preference. The UI faces (Debian's fonts-noto-ui-core) keep the
// compact line height of an interface font; the others (fonts-noto-core) are
// the fallback where they are missing.
QStringList ArabicFaces()
{
    return {QStringLiteral("Noto Naskh Arabic UI"), QStringLiteral("Noto Sans Arabic UI"),
            QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans Arabic")};
}

} // namespace

void InstallFontSubstitutes()
{
    QFont::insertSubstitutions(QString::fromLatin1(DesignFontFamily), ArabicFaces());
}

QFont DesignFont(float pointSize)
{
    QFont font;
    QStringList families = ArabicFaces();
    families.prepend(QString::fromLatin1(DesignFontFamily));
    font.setFamilies(families);
    font.setPointSizeF(double(pointSize));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace qelvaran
