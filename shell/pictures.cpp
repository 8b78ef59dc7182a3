// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/pictures.h"

#include "content/dense_twin.h"

#include <QImage>
#include <QLoggingCategory>
#include <QWidget>

namespace qelvaran {

namespace {

Q_LOGGING_CATEGORY(lcPictures, "qelvaran.pictures")

QString AssetPath(const QString& fileName)
{
    return QStringLiteral(":/assets/") + fileName;
}

// A picture file as it is. A control without a picture has no file name; any
// other name is one of the program's own files, and one that cannot be read
// leaves its control blank.
QPixmap LoadFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return {};
    QPixmap picture(AssetPath(fileName));
    if (picture.isNull())
        qCWarning(lcPictures,
                  "The picture %s is missing or cannot be read: its control stays blank",
                  qUtf8Printable(fileName));
    return picture;
}

constexpr qreal TwinRatio = 2.0;

QPixmap LoadDenseTwin(const QString& fileName, qreal devicePixelRatio)
{
    const QString twinName = QString::fromStdString(DenseTwinName(fileName.toStdString()));
    QImage twin(AssetPath(twinName));
    if (twin.isNull()) {
        qCWarning(lcPictures, "The picture %s is missing or cannot be read: %s is shown enlarged",
                  qUtf8Printable(twinName), qUtf8Printable(fileName));
        return LoadFile(fileName);
    }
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
    if (ratio == 1.0 || fileName.isEmpty())
        return Picture(fileName, ratio, LoadFile(fileName));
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
