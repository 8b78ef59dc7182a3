#include "pictures.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace qelvaran {

namespace {

QString AssetPath(const QString& fileName)
{
    return QStringLiteral(":/assets/") + fileName;
}

// "Form1_Image7.gif" -> "Form1_Image7@2x.png"; JPEG paintings stay JPEG.
QString DenseTwinName(const QString& fileName)
{
    const QFileInfo file(fileName);
    const QString suffix = file.suffix() == u"jpg" ? QStringLiteral("jpg") : QStringLiteral("png");
    return file.completeBaseName() + QStringLiteral("@2x.") + suffix;
}

constexpr qreal TwinRatio = 2.0;

QPixmap LoadDenseTwin(const QString& fileName, qreal devicePixelRatio)
{
    QImage twin(AssetPath(DenseTwinName(fileName)));
    if (twin.isNull())
        return QPixmap(AssetPath(fileName));
    if (!qFuzzyCompare(devicePixelRatio, TwinRatio)) {
        // Scaled here, when the window is built, so that painting never scales.
        const QSize logical = twin.size() / TwinRatio;
        const QSize pixels(qRound(logical.width() * devicePixelRatio),
                           qRound(logical.height() * devicePixelRatio));
        twin = twin.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap picture = QPixmap::fromImage(std::move(twin));
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

constexpr int CursorSize = 32;

} // namespace

qreal PictureRatio(const QWidget& widget)
{
    if (const QWindow* window = widget.window()->windowHandle())
        return window->devicePixelRatio();
    if (const QScreen* screen = widget.screen())
        return screen->devicePixelRatio();
    return 1.0;
}

QPixmap LoadPicture(const QString& fileName, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0)
        return QPixmap(AssetPath(fileName));
    return LoadDenseTwin(fileName, devicePixelRatio);
}

QPixmap LoadPicture(const QWidget& window, const QString& fileName)
{
    return LoadPicture(fileName, PictureRatio(window));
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
