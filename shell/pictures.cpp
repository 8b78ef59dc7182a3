#include "pictures.h"

namespace qelvaran {

namespace {

QString AssetPath(const QString& fileName)
{
    return QStringLiteral(":/assets/") + fileName;
}

constexpr int CursorSize = 32;

} // namespace

QPixmap LoadPicture(const QString& fileName)
{
    return QPixmap(AssetPath(fileName));
}

QIcon ApplicationIcon()
{
    return QIcon(AssetPath(QStringLiteral("AppIcon.ico")));
}

QCursor IconCursor(const QIcon& icon)
{
    const QPixmap image = icon.pixmap(CursorSize, CursorSize);
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(image);
}

} // namespace qelvaran
