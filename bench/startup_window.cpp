// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The program itself, started exactly as it starts, ending its event loop
// once the start window has painted for the first time: the launch as a user
// sees it, for timing against the floor program (first_paint.h).
#include "bench/first_paint.h"
#include "shell/form.h"
#include "shell/startup.h"
#include "shell/window_lifetime.h"
#include "windows/window_set.h"

#include <QCoreApplication>
#include <QEvent>

using namespace qelvaran;

namespace {

class ExitOnStartWindowPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == LoadedWindow(WindowKind::Start))
            bench::EndLaunchAfterThisPaint();
        return false;
    }
};

// Runs inside the application object's constructor, before any window.
void WatchForTheFirstPaint()
{
    QCoreApplication::instance()->installEventFilter(
        new ExitOnStartWindowPaint(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForTheFirstPaint)

int main(int argc, char** argv)
{
    RegisterWindows();
    return RunSystem(argc, argv);
}
