#include "image_control.h"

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

void ImageControl::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void ImageControl::paintEvent(QPaintEvent* event)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // The picture was decoded for the screen's density; only when the window
    // has since moved to a screen of another density is it scaled here.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, m_picture);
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
