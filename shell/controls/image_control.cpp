#include "shell/controls/image_control.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace qelvaran {

ImageControl::ImageControl(QWidget* window, const QString& name)
    : QWidget(window)
{
    setObjectName(name);
    // Only the picture is drawn; whatever lies beneath shows through elsewhere.
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageControl::setPicture(const Picture& picture)
{
    m_picture = picture;
    update();
}

void ImageControl::showPictureFor(qreal devicePixelRatio)
{
    if (m_picture.fileName().isEmpty() || m_picture.isFor(devicePixelRatio))
        return;
    setPicture(LoadPicture(m_picture.fileName(), devicePixelRatio));
}

void ImageControl::paintEvent(QPaintEvent* event)
{
    const QPixmap& pixels = m_picture.pixmap();
    if (pixels.isNull())
        return;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // The picture was decoded for the window's device pixel ratio, and is
    // decoded again before the window paints at another one (shell/form.h); should
    // a paint ever come between, the toolkit scales it smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, pixels);
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    m_click.press(*event);
    event->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_click.release(*event, rect());
    event->accept();
    if (click)
        emit clicked();
}

bool ImageControl::hasClickHandler() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ImageControl::clicked));
}

} // namespace qelvaran
