#include "shell/controls/picture_box.h"

namespace qelvaran {

PictureBox::PictureBox(QWidget* window, const QString& name)
    : PictureControl(window, name)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
}

} // namespace qelvaran
