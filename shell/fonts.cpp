// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/fonts.h"

#include "shell/platform/system_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QResource>
#include <QScreen>
#include <QStringList>

namespace qelvaran {

namespace {

Q_LOGGING_CATEGORY(lcFonts, "qelvaran.fonts")

// The design face first. Should even the built-in copy fail to register, the
// Noto faces (Debian's fonts-noto-ui-core and fonts-noto-core) still show
// every text, though larger: the introduction then runs under its Enter
// picture.
QStringList ArabicFaces()
{
    return {QString::fromLatin1(DesignFace), QStringLiteral("Noto Naskh Arabic UI"),
            QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Naskh Arabic"),
            QStringLiteral("Noto Sans Arabic")};
}

constexpr double DesignFontDensity = 96.0;

// The dots per inch at which the toolkit turns points into logical pixels.
double FontDensity()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return DesignFontDensity;
    // Widgets take their density as a whole number.
    const int density = qRound(screen->logicalDotsPerInchY());
    return density > 0 ? double(density) : DesignFontDensity;
}

// The built-in copy, registered straight from the program's own pages: the
// resource is stored uncompressed, so the toolkit reads the face where it
// lies and copies nothing.
void RegisterBuiltInFace()
{
    const QResource face(QStringLiteral(QELVARAN_DESIGN_FACE_RESOURCE));
    RegisterFace(face.uncompressedData(), face.fileName());
}

} // namespace

bool RegisterFace(const QByteArray& face, const QString& name)
{
    if (QFontDatabase::addApplicationFontFromData(face) >= 0)
        return true;
    qCWarning(lcFonts, "The face %s could not be registered: the texts are shown in its stand-ins",
              qUtf8Printable(name));
    return false;
}

void SetUpFonts()
{
    if (!SystemHasFontFamily(QString::fromLatin1(DesignFace)))
        RegisterBuiltInFace();
    QFont::insertSubstitutions(QString::fromLatin1(DesignFontFamily), ArabicFaces());
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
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
    font.setPointSizeF(ToolkitPointSize(pointSize));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

double ToolkitPointSize(float designPoints)
{
    return double(designPoints) * DesignFontDensity / FontDensity();
}

float DesignPointSize(double toolkitPoints)
{
    // At any density the two ratios undo each other to the float's precision.
    return float(toolkitPoints * FontDensity() / DesignFontDensity);
}

} // namespace qelvaran
