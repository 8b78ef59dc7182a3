// A box that shows a picture at its inner top-left corner, inside a flat
// one-pixel border, and reports left-button clicks.
#pragma once

#include "shell/controls/left_click.h"
#include "shell/pictures.h"

#include <QLabel>

namespace qelvaran {

class PictureBox : public QLabel {
    Q_OBJECT

public:
    PictureBox(QWidget* window, const QString& name);

    void setPicture(const Picture& picture);
    // Decodes the picture again if it was made for another device pixel ratio.
    void showPictureFor(qreal devicePixelRatio);

    // True while a handler listens to clicked(): the box then acts on a
    // click, and assistive technology offers it as a button.
    bool hasClickHandler() const;
    // The click a user makes, for assistive technology's press action.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Picture m_picture;
    LeftClick m_click;
};

} // namespace qelvaran
