// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "windows/form2.h"

#include "content/introduction_text.h"
#include "content/window_layout.h"
#include "shell/content_text.h"
#include "shell/controls/picture_box.h"
#include "shell/controls/text_box.h"
#include "shell/fonts.h"
#include "shell/pictures.h"
#include "shell/system_colors.h"
#include "shell/window_lifetime.h"

namespace qelvaran {

Form2::Form2()
    : Form(WindowKind::Introduction, Frame::None, Form2Layout.ClientArea)
{
    setWindowTitle(QStringLiteral("Form2"));
    // The caption is never shown, having no title bar; a screen reader says
    // what the window is.
    setAccessibleName(QStringLiteral(u"مقدمة البرنامج"));
    SetColors(*this, SystemColor::Window, SystemColor::WindowText);
    setAutoFillBackground(true);

    // Built from the bottom up: the Enter picture lies over the text.
    const ControlLayout& text1 = Form2Layout[Form2Control::Text1];
    Text1 = new TextBox(this, ToQString(text1.Name));
    place(Text1, text1.Rectangle);
    Text1->setFont(DesignFont(text1.FontPoints));
    Text1->setCentred();
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Disabled, yet readable: the text keeps its menu colour, not the grey of
    // disabled controls.
    SetColors(*Text1, SystemColor::WindowFrame, SystemColor::Menu);
    Text1->setCursor(Qt::SizeAllCursor);
    Text1->viewport()->setCursor(Qt::SizeAllCursor);
    Text1->setEnabled(false);
    Text1->setText(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral(u"نص المقدمة"));

    const ControlLayout& picture1 = Form2Layout[Form2Control::Picture1];
    Picture1 = new PictureBox(this, ToQString(picture1.Name));
    place(Picture1, picture1.Rectangle);
    SetColors(*Picture1, SystemColor::Window, SystemColor::WindowText);
    Picture1->setPicture(LoadPicture(*this, ToQString(picture1.Picture)));
    Picture1->setAccessibleName(QStringLiteral(u"دخول"));
    Picture1->setClickable(true);
    // The one control that takes the focus: Return goes on.
    Picture1->setFocus();

    connect(Picture1, &PictureBox::clicked, this, &Form2::picture1Click);
}

void Form2::formLoad()
{
    Text1->setText(ToQString(ComposeIntroductionText()));
    // The box never takes the focus, so a screen reader would not come to
    // it: the window carries the text as its description (and so as its
    // help, see accessible_controls.h), which a reader reads out with the
    // window's name as the window opens.
    setAccessibleDescription(Text1->text());
}

void Form2::picture1Click()
{
    Show(WindowKind::Main);
    Unload(*this);
}

} // namespace qelvaran
