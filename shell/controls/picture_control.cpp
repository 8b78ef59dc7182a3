// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "shell/controls/picture_control.h"

#include "shell/controls/keyboard_use.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>

namespace qelvaran {

namespace {

// Between the picture's drawn pixels and its focus ring.
constexpr int RingGap = 2;

// The bounding box of the pixels a picture draws (those not transparent), in
// its device-independent pixels from its top-left corner.
QRect PixelBounds(const QPixmap& pixels)
{
    if (pixels.isNull())
        return {};
    if (!pixels.hasAlphaChannel())
        return QRect(QPoint(0, 0), pixels.deviceIndependentSize().toSize());
    const QImage image = pixels.toImage().convertToFormat(QImage::Format_ARGB32);
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    const qreal ratio = pixels.devicePixelRatio();
    return QRect(
        QPoint(int(left / ratio), int(top / ratio)),
        QPoint(int(std::ceil((right + 1) / ratio)) - 1, int(std::ceil((bottom + 1) / ratio)) - 1));
}

} // namespace

PictureControl::PictureControl(QWidget* window, const QString& name)
    : QFrame(window)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    connect(&KeyboardUse::instance(), &KeyboardUse::changed, this,
            &PictureControl::keyboardUseChanged);
}

void PictureControl::keyboardUseChanged()
{
    // The focus ring comes or goes (see the header).
    if (hasFocus())
        update();
}

void PictureControl::setPicture(const Picture& picture)
{
    m_picture = picture;
    m_pictureBounds.reset();
    update();
}

void PictureControl::showPictureFor(qreal devicePixelRatio)
{
    if (m_picture.fileName().isEmpty() || m_picture.isFor(devicePixelRatio))
        return;
    setPicture(LoadPicture(m_picture.fileName(), devicePixelRatio));
}

void PictureControl::setClickable(bool clickable)
{
    m_clickable = clickable;
    // By Tab only: a click on a picture leaves the focus where it is.
    setFocusPolicy(clickable ? Qt::TabFocus : Qt::NoFocus);
    if (!clickable && hasFocus())
        clearFocus();
}

QRect PictureControl::drawnPart() const
{
    if (!m_pictureBounds)
        m_pictureBounds = PixelBounds(m_picture.pixmap());
    return m_pictureBounds->translated(contentsRect().topLeft()) & contentsRect();
}

QRect PictureControl::focusRingRectangle() const
{
    // A control may reach past its window's edge (the main window's exit
    // picture does): the ring stays where it can be seen.
    QRect shown = rect();
    if (const QWidget* window = parentWidget())
        shown &= QRect(mapFromParent(QPoint(0, 0)), window->size());
    const QRect around = drawnPart().adjusted(-RingGap, -RingGap, RingGap, RingGap);
    return around & shown.adjusted(RingGap, RingGap, -RingGap, -RingGap);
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

    if (hasFocus() && KeyboardInUse())
        drawFocusRing(painter);
}

void PictureControl::drawFocusRing(QPainter& painter) const
{
    QStyleOptionFocusRect ring;
    ring.initFrom(this);
    ring.rect = focusRingRectangle();
    // The styles draw their focus ring for plain backgrounds, faint or dotted;
    // over a picture of any colour it shows on two lines of the desktop's
    // selection colours beneath it, one dark and one light.
    painter.save();
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawRect(ring.rect.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawRect(ring.rect.adjusted(1, 1, -2, -2));
    painter.restore();
    // The ring is drawn only for the keyboard (see the header): the style is
    // told so, whatever it assumes of a window.
    ring.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    ring.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, &painter, this);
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

void PictureControl::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool pressKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!m_clickable || !pressKey || !plain) {
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key held down repeats its press: only the first one is a click.
    if (!event->isAutoRepeat())
        emit clicked();
}

} // namespace qelvaran
