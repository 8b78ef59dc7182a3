/*
 * A framed, non-focusable picture label that emits clicked only for a left-button press and
 * release both inside it; the press handler records the press and the release handler consumes it.
 */
#include "picture_box.h"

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

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared on every release, so each click needs its own press.
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace qelvaran
