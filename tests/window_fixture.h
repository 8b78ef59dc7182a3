// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The program's windows as the tests find them: by kind, all of them at once,
// and cleared away between tests.
#pragma once

#include "shell/fonts.h"
#include "shell/form.h"
#include "shell/window_lifetime.h"
#include "support/controls.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QList>
#include <QTest>
#include <array>

namespace qelvaran::testing {

inline constexpr std::array<WindowKind, WindowKindCount> AllWindowKinds = [] {
    std::array<WindowKind, WindowKindCount> kinds{};
    for (int kind = 0; kind < WindowKindCount; ++kind)
        kinds[std::size_t(kind)] = WindowKind(kind);
    return kinds;
}();

// The kinds whose window is loaded now.
inline QList<WindowKind> LoadedKinds()
{
    QList<WindowKind> kinds;
    for (WindowKind kind : AllWindowKinds) {
        if (LoadedWindow(kind))
            kinds.append(kind);
    }
    return kinds;
}

// A control of a loaded window by its name, or nothing.
template <typename Control> Control* FindIn(WindowKind kind, const char* name)
{
    return support::ControlOf<Control>(kind, QString::fromLatin1(name));
}

// Unloads every loaded window and destroys it at once, as the event loop
// would, so that the next test starts with none.
inline void UnloadAllWindows()
{
    for (WindowKind kind : AllWindowKinds) {
        if (Form* window = LoadedWindow(kind))
            Unload(*window);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sets up the fonts as the program does at start-up. A run
// with QELVARAN_TEST_WITHOUT_SYSTEM_FACE set stands for a machine without
// the face (its FONTCONFIG_FILE hides it): there the system must have none,
// so that the windows can only show the program's built-in copy.
inline void SetUpFontsAsTheProgramDoes()
{
    if (qEnvironmentVariableIsSet("QELVARAN_TEST_WITHOUT_SYSTEM_FACE"))
        QVERIFY2(!QFontDatabase::hasFamily(QString::fromLatin1(DesignFace)),
                 "the system still offers the design face");
    // QTEST_MAIN assumes 96 dots per inch for the style on its own; the
    // program must do that itself.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    SetUpFonts();
}

} // namespace qelvaran::testing
