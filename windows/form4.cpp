// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "windows/form4.h"

#include "content/window_layout.h"
#include "shell/content_text.h"
#include "shell/fonts.h"
#include "shell/pictures.h"
#include "shell/window_lifetime.h"

#include <QLabel>
#include <QPushButton>

namespace qelvaran {

Form4::Form4()
    : Form(WindowKind::Start, Frame::Fixed, Form4Layout.ClientArea)
{
    setWindowTitle(QStringLiteral(u"     قبل أى شىء  "));
    setWindowIcon(ApplicationIcon());
    // The classic dialog font, in a face that shows Arabic.
    setFont(DesignFont(Form4Layout.FontPoints));

    // Built from the bottom up; the two do not overlap.
    const ControlLayout& label1 = Form4Layout[Form4Control::Label1];
    Label1 = new QLabel(QStringLiteral(u"اذكر اللة الذى خلق كل شىء  "), this);
    Label1->setObjectName(ToQString(label1.Name));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    place(Label1, label1.Rectangle);

    const ControlLayout& command1 = Form4Layout[Form4Control::Command1];
    Command1 = new QPushButton(QStringLiteral(u"دخول"), this);
    Command1->setObjectName(ToQString(command1.Name));
    Command1->setDefault(true);
    place(Command1, command1.Rectangle);

    // The button is first in the tab order; the label takes no focus.
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form4::command1Click);
}

void Form4::command1Click()
{
    Show(WindowKind::Introduction);
    Unload(*this);
}

} // namespace qelvaran
