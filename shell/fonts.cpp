#include "fonts.h"

#include <QStringList>

namespace qelvaran {

namespace {

// In order of preference; all come with the Debian package fonts-noto-core.
QStringList ArabicFaces() {
    return {QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Naskh Arabic"),
            QStringLiteral("DejaVu Sans")};
}

} // namespace

void InstallFontSubstitutes() {
    QFont::insertSubstitutions(QString::fromLatin1(DesignFontFamily), ArabicFaces());
}

QFont DesignFont(float pointSize) {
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
