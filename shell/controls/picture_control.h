// A picture that may take the mouse: the image control and the picture box
// are both one of these. The picture is drawn unscaled at the top-left corner
// of the control's inside (inside the border, where the control has one),
// clipped by the control. A left-button press and release over the control is
// a click; while a handler listens to clicked(), assistive technology offers
// the control as a button whose press is that click (accessible_controls.h).
#pragma once

#include "shell/pictures.h"

#include <QFrame>
#include <QPixmap>

namespace qelvaran {

class PictureControl : public QFrame {
    Q_OBJECT

public:
    void setPicture(const Picture& picture);
    const QPixmap& picture() const { return m_picture.pixmap(); }
    // Decodes the picture again if it was made for another device pixel ratio.
    void showPictureFor(qreal devicePixelRatio);

    // True while a handler listens to clicked(): the control then acts on a
    // click, and assistive technology offers it as a button.
    bool hasClickHandler() const;
    // The click a user makes, for assistive technology's press action.
    void click() { emit clicked(); }

signals:
    // A left-button press and release on the control.
    void clicked();

protected:
    PictureControl(QWidget* window, const QString& name);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Picture m_picture;
    bool m_leftPressed = false;
};

} // namespace qelvaran
