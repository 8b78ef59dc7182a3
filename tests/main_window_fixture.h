// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Reaching the main window's controls by their names, as a user of the
// window would find them.
#pragma once

#include "content/prophet_catalogue.h"
#include "shell/controls/image_control.h"
#include "shell/controls/list_box.h"
#include "shell/controls/text_box.h"
#include "shell/form.h"
#include "tests/window_fixture.h"

#include <QTest>

namespace qelvaran::testing {

inline Form* MainWindow()
{
    return LoadedWindow(WindowKind::Main);
}

template <typename Control> Control* Find(const char* name)
{
    return FindIn<Control>(WindowKind::Main, name);
}

inline ListBox* List1()
{
    return Find<ListBox>("List1");
}
inline TextBox* Text1()
{
    return Find<TextBox>("Text1");
}
inline ImageControl* Image(int number)
{
    Form* window = MainWindow();
    return window ? support::ImageOf(*window, number) : nullptr;
}

// The biography's size of the design font, in points, as the window loads.
inline constexpr float DesignFontSize = 13.5f;

// The numbers of the markers that are visible.
inline QList<int> VisibleMarkers()
{
    QList<int> visible;
    for (const MarkerId marker : AllMarkers) {
        const int number = MarkerNumber(marker);
        if (Image(number)->isVisibleTo(MainWindow()))
            visible.append(number);
    }
    return visible;
}

// Clicks a list row where it is shown, as the mouse would.
inline void ClickRow(int row)
{
    ListBox* list = List1();
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

} // namespace qelvaran::testing
