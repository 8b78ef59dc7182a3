// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The program itself, started exactly as it starts, driven by clicks through
// the whole path a user takes: start, introduction, main with every prophet
// chosen, information, main again, and the exit picture's slide, after which
// the program ends by itself. For the peak resident memory of a whole run.
#include "shell/controls/list_box.h"
#include "shell/form.h"
#include "shell/startup.h"
#include "shell/window_lifetime.h"
#include "support/clicks.h"
#include "support/controls.h"
#include "windows/window_set.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

using namespace qelvaran;

namespace {

std::vector<std::function<void()>> Steps()
{
    std::vector<std::function<void()>> steps;
    steps.push_back(
        [] { support::SendClickInMiddleOf(WindowKind::Start, QStringLiteral("Command1")); });
    steps.push_back(
        [] { support::SendClickInMiddleOf(WindowKind::Introduction, QStringLiteral("Picture1")); });
    for (int row = 0; row < 25; ++row) {
        steps.push_back([row] {
            auto& list = *support::ControlOf<ListBox>(WindowKind::Main, QStringLiteral("List1"));
            list.scrollToItem(list.item(row));
            const QRect rect = list.visualItemRect(list.item(row));
            support::SendClick(support::TargetAt(
                *list.window(), list.viewport()->mapTo(list.window(), rect.center())));
        });
    }
    steps.push_back(
        [] { support::SendClickInMiddleOf(WindowKind::Main, QStringLiteral("Image5")); });
    steps.push_back(
        [] { support::SendClickInMiddleOf(WindowKind::Information, QStringLiteral("Image2")); });
    steps.push_back(
        [] { support::SendClickInMiddleOf(WindowKind::Main, QStringLiteral("Image6")); });
    return steps;
}

// One step every 30 ms, so that each window is on the screen and painted
// before the next click.
class Driver : public QObject {
public:
    explicit Driver(QObject* parent)
        : QObject(parent)
        , m_steps(Steps())
    {
        startTimer(30);
    }
    ~Driver() override
    {
        if (m_next != m_steps.size())
            std::fprintf(stderr, "the program ended after %zu of %zu steps\n", m_next,
                         m_steps.size());
    }

protected:
    void timerEvent(QTimerEvent* /*event*/) override
    {
        if (m_next < m_steps.size())
            m_steps[m_next++]();
    }

private:
    std::vector<std::function<void()>> m_steps;
    std::size_t m_next = 0;
};

void Drive()
{
    new Driver(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Drive)

int main(int argc, char** argv)
{
    RegisterWindows();
    return RunSystem(argc, argv);
}
