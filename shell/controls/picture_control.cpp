#include "shell/controls/picture_control.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace qelvaran {

PictureControl::PictureControl(QWidget* window, const QString& name)
    : QFrame(window)
{
    setObjectName(name);
}

void PictureControl::setPicture(const Picture& picture)
{
    m_picture = picture;
    update();
}

void PictureControl::showPictureFor(qreal devicePixelRatio)
{
    if (m_picture.fileName().isEmpty() || m_picture.isFor(devicePixelRatio))
        return;
    setPicture(LoadPicture(m_picture.fileName(), devicePixelRatio));
}

bool PictureControl::hasClickHandler() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PictureControl::clicked));
}

void PictureControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QPixmap& pixels = m_picture.pixmap();
    if (pixels.isNull())
        return;
    // The picture was decoded for the window's device pixel ratio, and is
    // decoded again before the window paints at another one (shell/form.h);
    // should a paint ever come between, the toolkit scales it smoothly.
    if (!qFuzzyCompare(pixels.devicePixelRatio(), devicePixelRatioF()))
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Unscaled from the inside's top-left corner, and no further than the
    // inside: the border stays whole whatever the picture's size.
    style()->drawItemPixmap(&painter, contentsRect(),
                            Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute, pixels);
}

void PictureControl::mousePressEvent(QMouseEvent* event)
{
    m_leftPressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a left press and its release, both over the control.
    const bool click = m_leftPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_leftPressed = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace qelvaran
