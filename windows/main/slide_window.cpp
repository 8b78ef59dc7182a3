// The exit picture's slide: right to the screen's right edge, then down until
// the window is one window height out of sight, then unload.
//
// There is no timer: each step handles the pending events and makes one move,
// so the pace follows the machine and the window manager, and the program's
// handlers stay live throughout (a second click on the exit picture starts a
// second slide inside the first). Every test and every move reads the
// geometry and the screen again, so a window moved meanwhile is taken as found.
#include "windows/main/slide_window.h"

#include "shell/form.h"
#include "shell/twips.h"
#include "shell/window_lifetime.h"
#include "shell/window_system.h"

#include <QPointer>

namespace qelvaran {

namespace {

// A window manager may keep a window on the screen however far it is asked to
// move it (openbox keeps a tenth of it in sight), or not answer a move at all;
// the slide would then never reach its limit. A phase ends when the window has
// not got any further for this many steps in a row.
constexpr int StepsWithoutProgress = 8;

// Progress is where the window now stands against the furthest it has stood,
// whenever the window system reported it: on a busy machine a move is often
// reported only after the wait for it has given up, and such a move is
// progress all the same. Only a window held in place, however its moves are
// answered, stalls.
class ProgressWatch {
public:
    // Returns true when the position has not passed its best for too long.
    bool stalled(float position)
    {
        if (m_steps == 0 || position > m_best) {
            m_best = position;
            m_withoutProgress = 0;
        } else {
            ++m_withoutProgress;
        }
        ++m_steps;
        return m_withoutProgress >= StepsWithoutProgress;
    }

private:
    float m_best = 0;
    int m_steps = 0;
    int m_withoutProgress = 0;
};

using Test = bool (*)(const Form&);
using Getter = float (Form::*)() const;
using Setter = void (Form::*)(float);

// One phase: while the test holds, handle the pending events, then move the
// window one step along. Returns false when the window was unloaded meanwhile.
bool RunPhase(const QPointer<Form>& sliding, float step, Test unfinished, Getter position,
              Setter setPosition)
{
    // Anything that ran while events were handled, in a step or while the
    // window system answered a move, may have unloaded the window.
    const auto gone = [&sliding] { return !sliding || !IsLoaded(*sliding); };
    ProgressWatch progress;
    while (!gone() && unfinished(*sliding)) {
        ProcessPendingEvents();
        if (gone())
            return false;
        if (progress.stalled((*sliding.*position)()))
            return true;
        // The wait paces the slide to the window system; a move it leaves
        // unanswered is judged by where the window stands at the next step.
        MoveAndWaitForWindowSystem(*sliding,
                                   [&] { (*sliding.*setPosition)((*sliding.*position)() + step); });
    }
    return !gone();
}

// The limits are the edges of the monitor the window is on, its origin plus
// its size, as Left and Top count them: from the primary monitor's corner.
bool RightEdgeShortOfScreen(const Form& window)
{
    return window.widthTwips() + window.leftTwips() < ScreenRightTwips(window);
}

// Top minus height: the window goes on until it is one height out of sight.
bool NotFarEnoughBelow(const Form& window)
{
    return window.topTwips() - window.heightTwips() < ScreenBottomTwips(window);
}

} // namespace

void SlideWindow(Form& window, SlideStep step)
{
    // With no positive step the window would never reach its limits.
    if (step.twips <= 0)
        return;
    const auto stepTwips = static_cast<float>(step.twips);
    const QPointer<Form> sliding(&window);
    if (!RunPhase(sliding, stepTwips, RightEdgeShortOfScreen, &Form::leftTwips,
                  &Form::setLeftTwips))
        return;
    if (!RunPhase(sliding, stepTwips, NotFarEnoughBelow, &Form::topTwips, &Form::setTopTwips))
        return;
    Unload(*sliding);
}

} // namespace qelvaran
