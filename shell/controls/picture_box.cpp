#include "shell/controls/picture_box.h"

#include <QMetaMethod>
#include <QMouseEvent>

namespace qelvaran {

PictureBox::PictureBox(QWidget* window, const QString& name)
    : QLabel(window)
{
    setObjectName(name);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMargin(0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setPicture(const Picture& picture)
{
    m_picture = picture;
    setPixmap(picture);
}

void PictureBox::showPictureFor(qreal devicePixelRatio)
{
    if (m_picture.fileName().isEmpty() || m_picture.isFor(devicePixelRatio))
        return;
    setPicture(LoadPicture(m_picture.fileName(), devicePixelRatio));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    m_click.press(*event);
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_click.release(*event, rect());
    event->accept();
    if (click)
        emit clicked();
}

bool PictureBox::hasClickHandler() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked));
}

} // namespace qelvaran
