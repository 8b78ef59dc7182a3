// A picture at a fixed place: drawn unscaled from its top-left corner, clipped
// by its rectangle and by the window, transparent where the picture is. It
// takes the mouse on its whole rectangle, so where pictures overlap the one
// stacked higher gets the click.
#pragma once

#include "shell/controls/left_click.h"
#include "shell/pictures.h"

#include <QPixmap>
#include <QWidget>

namespace qelvaran {

class ImageControl : public QWidget {
    Q_OBJECT

public:
    ImageControl(QWidget* window, const QString& name);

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
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Picture m_picture;
    LeftClick m_click;
};

} // namespace qelvaran
