// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "windows/form3.h"

#include "content/window_layout.h"
#include "shell/controls/image_control.h"
#include "shell/window_lifetime.h"

#include <QShortcut>

namespace qelvaran {

Form3::Form3()
    : Form(WindowKind::Information, Frame::None, Form3Layout.ClientArea)
{
    setWindowTitle(QStringLiteral("Form3"));
    // The caption is never shown, having no title bar; a screen reader says
    // what the window is.
    setAccessibleName(QStringLiteral(u"معلومات البرنامج"));

    // Built from the bottom up. Image1, a copy of the banner, stands wholly
    // above the client area and is never seen; Image2, the banner, is one
    // pixel wider than the window: its last column is cut off.
    Image1 = addImage(Form3Layout[Form3Control::Image1]);
    Image1->setDecorative(true);
    Image2 = addImage(Form3Layout[Form3Control::Image2]);
    Image2->setToolTip(QStringLiteral(u"نقرة للعودة"));
    // Named after what it does; the tooltip is its description.
    Image2->setAccessibleName(QStringLiteral(u"العودة إلى النافذة الرئيسية"));
    Image2->setClickable(true);

    connect(Image2, &ImageControl::clicked, this, &Form3::image2Click);
    // Escape goes back as a click on the banner does.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &Form3::image2Click);
}

void Form3::image2Click()
{
    // Unload first: between the two steps no window is loaded, and the
    // program goes on because it only ends once control is back in its loop.
    Unload(*this);
    Show(WindowKind::Main);
}

} // namespace qelvaran
