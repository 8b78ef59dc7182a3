// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// A picture that may take the mouse: the image control and the picture box
// are both one of these. The picture is drawn unscaled at the top-left corner
// of the control's inside (inside the border, where the control has one),
// clipped by the control. A left-button press and release over the control is
// a click.
//
// Whether a picture acts on clicks is said when the window builds it
// (setClickable), and everything a button is follows from that one fact: the
// keyboard reaches it by Tab (a click leaves the focus where it was), Return,
// Enter and Space press it once per press of the key, never on the key's
// repeat, and assistive technology offers it as a push button whose press is
// that click (accessible_controls.h). While it holds the focus and the user
// works with the keyboard (from a key press on, until the next press of a
// mouse button anywhere in the program: keyboard_use.h) it shows the style's
// focus ring around its drawing, on two lines of the selection colours that
// keep it in sight over any picture; a mouse user never sees one.
#pragma once

#include "shell/pictures.h"

#include <QFrame>
#include <QPixmap>
#include <QRect>
#include <optional>

class QPainter;

namespace qelvaran {

class PictureControl : public QFrame {
    Q_OBJECT

public:
    void setPicture(const Picture& picture);
    const QPixmap& picture() const { return m_picture.pixmap(); }
    // Decodes the picture again if it was made for another device pixel ratio.
    void showPictureFor(qreal devicePixelRatio);

    // Makes the picture a button (see above), or only a picture again.
    void setClickable(bool clickable);
    bool isClickable() const { return m_clickable; }
    // Makes the picture one that carries nothing to tell (a plain panel, a
    // copy that is never in view): assistive technology does not see it among
    // its window's controls. It is drawn and stacked as before.
    void setDecorative(bool decorative) { m_decorative = decorative; }
    bool isDecorative() const { return m_decorative; }
    // The click a user makes, for assistive technology's press action.
    void click() { emit clicked(); }

signals:
    // A left-button press and release on the control, or a key that presses it.
    void clicked();

protected:
    PictureControl(QWidget* window, const QString& name);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The part of the control its picture covers with pixels that are not
    // transparent, in the control's coordinates.
    QRect drawnPart() const;
    // Where the focus ring stands, in the control's coordinates: a little
    // outside the picture's drawn pixels, and within the part of the control
    // that shows in its window.
    QRect focusRingRectangle() const;
    void drawFocusRing(QPainter& painter) const;
    void keyboardUseChanged();

    Picture m_picture;
    // The picture's drawn pixels (drawnPart), found at its first focus ring
    // rather than at every paint that shows one.
    mutable std::optional<QRect> m_pictureBounds;
    bool m_clickable = false;
    bool m_decorative = false;
    bool m_leftPressed = false;
};

} // namespace qelvaran
