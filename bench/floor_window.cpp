// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The floor for the start-up and memory figures: a bare toolkit program with
// one window of the start window's frame and size (157 x 88 pixels of client
// area, fixed, with a title bar), one label and one button carrying the same
// texts, that exits on its first paint. Nothing of the program is linked in.
#include "bench/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

class ExitOnFirstPaint : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            bench::EndLaunchAfterThisPaint();
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    Q_UNUSED(argc);
    int argumentCount = 1;
    QApplication application(argumentCount, argv);

    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral(u"     قبل أى شىء  "));
    window.setGeometry(314, 224, 157, 88);
    window.setFixedSize(157, 88);
    auto* label = new QLabel(QStringLiteral(u"اذكر اللة الذى خلق كل شىء  "), &window);
    label->setGeometry(16, 24, 137, 17);
    auto* button = new QPushButton(QStringLiteral(u"دخول"), &window);
    button->setGeometry(40, 56, 81, 25);

    ExitOnFirstPaint exit;
    window.installEventFilter(&exit);
    window.show();
    return QApplication::exec();
}
