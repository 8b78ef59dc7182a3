#include "fonts.h"

#include <QStringList>

namespace qelvaran {

namespace {

// The design face first. Where it is missing the Noto faces (Debian's
// fonts-noto-ui-core and fonts-noto-core) still show every text, though
// larger: the introduction then runs under its Enter picture.
QStringList ArabicFaces()
{
    return {QString::fromLatin1(DesignFace), QStringLiteral("Noto Naskh Arabic UI"),
            QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Naskh Arabic"),
            QStringLiteral("Noto Sans Arabic")};
}

} // namespace

void InstallFontSubstitutes()
{
    QFont::insertSubstitutions(QString::fromLatin1(DesignFontFamily), ArabicFaces());
}

QFont DesignFont(float pointSize)
{
    // The design face comes before the design family: a platform that has a
    // face named "MS Sans Serif" still shows the face the windows were
    // measured with.
    QFont font;
    QStringList families = ArabicFaces();
    families.append(QString::fromLatin1(DesignFontFamily));
    font.setFamilies(families);
    font.setPointSizeF(double(pointSize));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace qelvaran
