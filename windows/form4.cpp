#include "windows/form4.h"

#include "shell/fonts.h"
#include "shell/pictures.h"
#include "shell/window_lifetime.h"

#include <QLabel>
#include <QPushButton>

namespace qelvaran {

Form4::Form4()
    : Form(WindowKind::Start, Frame::Fixed, 4710, 3360, 2355, 1320)
{
    setWindowTitle(QStringLiteral(u"     قبل أى شىء  "));
    setWindowIcon(ApplicationIcon());
    // The classic dialog font, in a face that shows Arabic.
    setFont(DesignFont(8.25f));

    // Built from the bottom up; the two do not overlap.
    Label1 = new QLabel(QStringLiteral(u"اذكر اللة الذى خلق كل شىء  "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    place(Label1, 240, 360, 2055, 255);

    Command1 = new QPushButton(QStringLiteral(u"دخول"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    place(Command1, 600, 840, 1215, 375);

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
