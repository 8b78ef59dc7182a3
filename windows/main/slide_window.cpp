// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The exit picture's slide: right to the screen's right edge, then down until
// the window is one window height out of sight, then unload.
//
// There is no timer: each step handles the pending events and makes one move,
// so the pace follows the machine and the window manager (only a window held
// in place is tried at a pace of the slide's own, below), and the program's
// handlers stay live throughout (a second click on the exit picture starts a
// second slide inside the first). Every test and every move reads the
// geometry and the screen again, so a window moved meanwhile is taken as found.
//
// On a desktop of several monitors, "the screen" is the monitor the window
// stood on when the slide began: the monitor under its centre then, the
// primary one when it was on none. The slide's limits are that monitor's
// right and bottom edges, and it stays the slide's monitor to the end, so a
// window does not slide on across a monitor that adjoins it on the right or
// below. Its geometry is read again at every test, like the window's, as is
// the primary monitor's corner from which Left and Top count: a monitor that
// changes size, or a primary monitor that moves or is another one now, is
// taken as found. Should the monitor go away during the slide, the limits
// become the primary monitor's.
#include "windows/main/slide_window.h"

#include "shell/form.h"
#include "shell/monitors.h"
#include "shell/window_lifetime.h"
#include "shell/window_system.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>

#include <chrono>

namespace qelvaran {

namespace {

// A window manager may keep a window on the screen however far it is asked to
// move it (openbox keeps a tenth of it in sight), or not answer a move at all;
// the slide would then never reach its limit. A phase ends when the window has
// not got any further for this many steps in a row, and for this long: a
// window system that answers at once may still hand back an older position
// for a while (Wine does when its window manager's reports lag on a busy
// machine), and a few quick steps held are not yet a window held for good.
constexpr int StepsWithoutProgress = 8;
constexpr std::chrono::milliseconds HeldLongEnough{1000};
// Once the steps have run out, the slide tries again at this pace until the
// time has too, rather than asking the window system for moves it refuses as
// fast as it answers.
constexpr std::chrono::milliseconds PauseWhileHeld{100};

// Progress is where the window now stands against the furthest it has stood,
// whenever the window system reported it: on a busy machine a move is often
// reported only after the wait for it has given up, and such a move is
// progress all the same. Only a window held in place, however its moves are
// answered, stalls. Positions are the toolkit's desktop pixels, which do not
// depend on which monitor is primary: Left and Top would jump back when a
// monitor further right or down became primary, and a window still moving on
// would look held.
class ProgressWatch {
public:
    // Progressing: step on. Held: no further for the steps, not yet for the
    // time; pause, then step again. Stalled: the phase is over.
    enum class Verdict { Progressing, Held, Stalled };

    Verdict judge(int position)
    {
        if (m_steps == 0 || position > m_best) {
            m_best = position;
            m_withoutProgress = 0;
            m_sinceProgress.start();
        } else {
            ++m_withoutProgress;
        }
        ++m_steps;
        if (m_withoutProgress < StepsWithoutProgress)
            return Verdict::Progressing;
        return std::chrono::milliseconds(m_sinceProgress.elapsed()) >= HeldLongEnough
                   ? Verdict::Stalled
                   : Verdict::Held;
    }

private:
    int m_best = 0;
    int m_steps = 0;
    int m_withoutProgress = 0;
    QElapsedTimer m_sinceProgress;
};

// The monitor the slide began on, as it is now; the primary monitor once that
// one has gone away.
class SlideMonitor {
public:
    explicit SlideMonitor(const Form& window)
        : m_monitor(&ScreenOf(window))
    {}
    const QScreen& now() const { return m_monitor ? *m_monitor : PrimaryScreen(); }

private:
    QPointer<const QScreen> m_monitor;
};

// One direction of the slide.
struct Phase {
    // Whether the window is still short of the monitor's limit.
    bool (*unfinished)(const Form& window, const QScreen& monitor);
    // Where the window stands along the phase, in desktop pixels.
    int (*standing)(const Form& window);
    // Left or Top, in twips.
    float (Form::*position)() const;
    void (Form::*setPosition)(float);
};

// One phase: while the test holds, handle the pending events, then move the
// window one step along. Returns false when the window was unloaded meanwhile.
bool RunPhase(const QPointer<Form>& sliding, const SlideMonitor& monitor, float step,
              const Phase& phase)
{
    // Anything that ran while events were handled, in a step or while the
    // window system answered a move, may have unloaded the window.
    const auto gone = [&sliding] { return !sliding || !IsLoaded(*sliding); };
    ProgressWatch progress;
    while (!gone() && phase.unfinished(*sliding, monitor.now())) {
        ProcessPendingEvents();
        if (gone())
            return false;
        const auto verdict = progress.judge(phase.standing(*sliding));
        if (verdict == ProgressWatch::Verdict::Stalled)
            return true;
        if (verdict == ProgressWatch::Verdict::Held) {
            ProcessEventsFor(PauseWhileHeld);
            if (gone())
                return false;
        }
        // The wait paces the slide to the window system; a move it leaves
        // unanswered is judged by where the window stands at the next step.
        MoveAndWaitForWindowSystem(
            *sliding, [&] { (*sliding.*phase.setPosition)((*sliding.*phase.position)() + step); });
    }
    return !gone();
}

// The limits are the edges of the slide's monitor, its origin plus its size,
// as Left and Top count them: from the primary monitor's corner.
bool RightEdgeShortOfScreen(const Form& window, const QScreen& monitor)
{
    return window.widthTwips() + window.leftTwips() < ScreenRightTwips(window, monitor);
}

// Top minus height: the window goes on until it is one height out of sight.
bool NotFarEnoughBelow(const Form& window, const QScreen& monitor)
{
    return window.topTwips() - window.heightTwips() < ScreenBottomTwips(window, monitor);
}

constexpr Phase ToTheRight{RightEdgeShortOfScreen,
                           [](const Form& window) { return window.frameGeometry().x(); },
                           &Form::leftTwips, &Form::setLeftTwips};
constexpr Phase Downwards{NotFarEnoughBelow,
                          [](const Form& window) { return window.frameGeometry().y(); },
                          &Form::topTwips, &Form::setTopTwips};

} // namespace

void SlideWindow(Form& window, SlideStep step)
{
    // With no positive step the window would never reach its limits.
    if (step.twips <= 0)
        return;
    const auto stepTwips = static_cast<float>(step.twips);
    const QPointer<Form> sliding(&window);
    const SlideMonitor monitor(window);
    if (!RunPhase(sliding, monitor, stepTwips, ToTheRight))
        return;
    if (!RunPhase(sliding, monitor, stepTwips, Downwards))
        return;
    Unload(*sliding);
}

} // namespace qelvaran
