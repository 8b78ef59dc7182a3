// The exit picture's slide: right to the screen's right edge, then down until
// the window is one window height out of sight, then unload.
//
// There is no timer: each step handles the pending events and makes one move,
// so the pace follows the machine and the window manager, and the program's
// handlers stay live throughout (a second click on the exit picture starts a
// second slide inside the first). Every test and every move reads the
// geometry and the screen again, so a window moved meanwhile is taken as found.
#include "form1.h"

#include "twips.h"
#include "window_lifetime.h"
#include "window_system.h"

#include <QPointer>

namespace qelvaran {

namespace {

// A window manager may keep a window on the screen however far it is asked to
// move it; the slide would then never reach its limit. A phase ends when the
// window has not got any further for this many steps in a row.
constexpr int StepsWithoutProgress = 8;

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

} // namespace

void Form1::SlideWindow(Form& window, std::int16_t step)
{
    // With no positive step the window would never reach its limits.
    if (step <= 0)
        return;
    const auto stepTwips = static_cast<float>(step);
    const QPointer<Form> sliding(&window);
    // A handler run during a step may unload the window; then the slide is over.
    const auto stillLoaded = [&sliding] { return sliding && IsLoaded(*sliding); };

    ProgressWatch right;
    while (sliding->widthTwips() + sliding->leftTwips() < ScreenWidthTwips(*sliding)) {
        ProcessPendingEvents();
        if (!stillLoaded())
            return;
        if (right.stalled(sliding->leftTwips()))
            break;
        MoveAndWaitForWindowSystem(
            *sliding, [&] { sliding->setLeftTwips(sliding->leftTwips() + stepTwips); });
    }

    ProgressWatch down;
    while (sliding->topTwips() - sliding->heightTwips() < ScreenHeightTwips(*sliding)) {
        ProcessPendingEvents();
        if (!stillLoaded())
            return;
        if (down.stalled(sliding->topTwips()))
            break;
        MoveAndWaitForWindowSystem(*sliding,
                                   [&] { sliding->setTopTwips(sliding->topTwips() + stepTwips); });
    }

    Unload(*sliding);
}

} // namespace qelvaran
