#include "shell/pictures.h"

#include "content/dense_twin.h"

#include <QImage>
#include <QWidget>

namespace qelvaran {

namespace {

QString AssetPath(const QString& fileName)
{
    return QStringLiteral(":/assets/") + fileName;
}

constexpr qreal TwinRatio = 2.0;

QPixmap LoadDenseTwin(const QString& fileName, qreal devicePixelRatio)
{
    QImage twin(AssetPath(QString::fromStdString(DenseTwinName(fileName.toStdString()))));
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

// The ratio a picture is drawn at on a screen: below 100 % the 1x file as it is.
qreal DrawnRatio(qreal devicePixelRatio)
{
    return devicePixelRatio <= 1.0 ? 1.0 : devicePixelRatio;
}

constexpr int CursorSize = 32;

} // namespace

qreal PictureRatio(const QWidget& widget)
{
    return widget.window()->devicePixelRatioF();
}

Picture::Picture(const QString& fileName, qreal ratio, QPixmap pixmap)
    : m_fileName(fileName)
    , m_ratio(ratio)
    , m_pixmap(std::move(pixmap))
{}

bool Picture::isFor(qreal devicePixelRatio) const
{
    return !m_pixmap.isNull() && qFuzzyCompare(DrawnRatio(devicePixelRatio), m_ratio);
}

Picture LoadPicture(const QString& fileName, qreal devicePixelRatio)
{
    const qreal ratio = DrawnRatio(devicePixelRatio);
    if (ratio == 1.0)
        return Picture(fileName, ratio, QPixmap(AssetPath(fileName)));
    return Picture(fileName, ratio, LoadDenseTwin(fileName, ratio));
}

Picture LoadPicture(const QWidget& window, const QString& fileName)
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
