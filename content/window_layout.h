// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The four windows' layout, which the program, the artwork generator and the
// tests of the picture files share: where each window's client area is
// designed to stand, where each of its controls stands, which picture it
// shows, whether it shows when the window loads, and its size of the design
// font. The windows are built from these tables, the generator draws every
// picture to fit its place here (the flowers under the markers, the buttons on
// the glass boxes), and the tests check the picture files against them.
// Standard C++ only, so that the generator needs neither the toolkit's
// widgets nor the windows.
//
// Rectangles are Left, Top, Width and Height in twips, at 15 twips per pixel
// as designed: a client area's on the screen, a control's relative to its
// window's client area. Every image control is exactly the size of its
// picture, which is never scaled; the picture box is its picture and a
// border of PictureBoxBorder pixels.
//
// Each window names its controls in an enumeration with the design's names
// (Form1Image::Image7, Form2Control::Text1), in stacking order from the
// bottom, and its table holds them in that order: the name is the row. The
// checks after each table tie the two together.
#pragma once

#include "content/form1_images.h"
#include "content/twips_rectangle.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace qelvaran {

// The size of the design font a window or control is given, in points; or
// none: the toolkit's own font for a window, its window's for a control.
inline constexpr float NoFont = 0.0f;

// The width of a picture box's flat border in pixels, on every side: its
// picture fills the rest.
inline constexpr int PictureBoxBorder = 1;

// One control as designed.
struct ControlLayout {
    std::string_view Name;         // "Image7", "Text1"
    TwipsRectangle Rectangle;      // relative to the client area
    std::string_view Picture = {}; // the asset file it shows; empty for a control without one
    bool VisibleAtLoad = true;
    float FontPoints = NoFont;
};

// One window as designed: its client area, the design font it gives its
// controls, and its controls, each at the place of its name in Control.
template <typename Control, std::size_t Count> struct WindowLayout {
    TwipsRectangle ClientArea;
    float FontPoints;
    std::array<ControlLayout, Count> Controls;

    constexpr const ControlLayout& operator[](Control control) const
    {
        return Controls[static_cast<std::size_t>(control)];
    }
};

// Whether each control's row bears its name, and the table has no other rows.
template <typename Control, std::size_t Count>
constexpr bool RowsNamed(const WindowLayout<Control, Count>& layout,
                         std::initializer_list<std::pair<Control, std::string_view>> names)
{
    for (const auto& [control, name] : names) {
        if (layout[control].Name != name)
            return false;
    }
    return names.size() == Count;
}

// A window's layout with as many controls as its table has rows.
template <typename Control, std::size_t Count>
constexpr WindowLayout<Control, Count> MakeWindowLayout(TwipsRectangle clientArea, float fontPoints,
                                                        const ControlLayout (&controls)[Count])
{
    WindowLayout<Control, Count> layout{clientArea, fontPoints, {}};
    for (std::size_t i = 0; i < Count; ++i)
        layout.Controls[i] = controls[i];
    return layout;
}

// The main window, Form1: the tree with the list, the biography box, the
// picture buttons and the 25 markers. Its client area is covered by the tree;
// it sets no font of its own. Its images are named by Form1Image
// (form1_images.h); the text box and the list, which stand above them, by
// Form1Text1 and Form1List1.

// Image1, the tree, first, each image over the ones before it, and the text
// box and the list above every image.
inline constexpr auto Form1Layout = MakeWindowLayout<Form1Image>(
    {300, 600, 11295, 7950}, NoFont,
    {
        {"Image1", {0, 0, 11295, 9525}, "Form1_Image1.jpg", true},        // the tree
        {"Image2", {8040, 2760, 3135, 2490}, "Form1_Image2.gif", true},   // the placeholder lid
        {"Image3", {8520, 4200, 1740, 1200}, "Form1_Image3.gif", false},  // enlarge
        {"Image4", {7080, 4200, 1740, 1200}, "Form1_Image4.gif", false},  // shrink
        {"Image5", {960, 4080, 1740, 1200}, "Form1_Image5.gif", true},    // information
        {"Image6", {10320, 5040, 1020, 2490}, "Form1_Image6.gif", true},  // exit
        {"Image7", {4680, 6960, 975, 915}, "Form1_Image7.gif", false},    // Adam
        {"Image8", {4800, 6000, 840, 780}, "Form1_Image8.gif", false},    // Idris
        {"Image9", {4800, 5040, 945, 930}, "Form1_Image9.gif", false},    // Noah
        {"Image10", {3240, 4080, 825, 855}, "Form1_Image10.gif", false},  // Lot
        {"Image11", {960, 3480, 750, 720}, "Form1_Image11.gif", false},   // Job
        {"Image12", {360, 3000, 870, 705}, "Form1_Image12.gif", false},   // Dhu al-Kifl
        {"Image13", {120, 1440, 840, 825}, "Form1_Image13.gif", false},   // Jonah
        {"Image14", {1320, 1320, 720, 615}, "Form1_Image14.gif", false},  // David
        {"Image15", {1680, 840, 975, 615}, "Form1_Image15.gif", false},   // Solomon
        {"Image16", {3120, 840, 855, 735}, "Form1_Image16.gif", false},   // Aaron
        {"Image17", {4680, 3000, 1005, 825}, "Form1_Image17.gif", false}, // Abraham
        {"Image18", {5160, 2160, 1050, 735}, "Form1_Image18.gif", false}, // Ishmael
        {"Image19", {4320, 2400, 900, 555}, "Form1_Image19.gif", false},  // Isaac
        {"Image20", {4560, 1920, 825, 600}, "Form1_Image20.gif", false},  // Jacob
        {"Image21", {6000, 3840, 720, 705}, "Form1_Image21.gif", false},  // Hud
        {"Image22", {7800, 3840, 825, 555}, "Form1_Image22.gif", false},  // Salih
        {"Image23", {9000, 2520, 900, 630}, "Form1_Image23.gif", false},  // Shu'ayb
        {"Image24", {240, 480, 855, 720}, "Form1_Image24.gif", false},    // Zechariah
        {"Image25", {720, 0, 885, 615}, "Form1_Image25.gif", false},      // John
        {"Image26", {1920, 120, 1035, 645}, "Form1_Image26.gif", false},  // Jesus
        {"Image27", {3120, 0, 825, 615}, "Form1_Image27.gif", false},     // Elijah
        {"Image28", {3840, 0, 1035, 645}, "Form1_Image28.gif", false},    // Elisha
        {"Image29", {5040, 240, 945, 795}, "Form1_Image29.gif", false},   // Moses
        {"Image30", {4680, 1200, 885, 825}, "Form1_Image30.gif", false},  // Joseph
        {"Image31", {9240, 0, 2025, 2340}, "Form1_Image31.gif", false},   // Muhammad
        {"Text1", {6480, 5280, 3615, 2535}, {}, true, 13.5f},             // the biography
        {"List1", {1080, 5160, 2415, 2460}, {}, true, 9.75f},             // the prophets
    });

// Image1 to Image31, the rows before the text box and the list.
inline constexpr std::size_t Form1ImageCount = static_cast<std::size_t>(Form1Image::Image31) + 1;
inline constexpr const ControlLayout& Form1Text1 = Form1Layout.Controls[Form1ImageCount];
inline constexpr const ControlLayout& Form1List1 = Form1Layout.Controls[Form1ImageCount + 1];

// Whether a row's name is "Image" and the number.
constexpr bool NamesImage(std::string_view name, std::size_t number)
{
    constexpr std::string_view prefix = "Image";
    if (!name.starts_with(prefix) || name.size() == prefix.size())
        return false;
    std::size_t named = 0;
    for (const char digit : name.substr(prefix.size())) {
        if (digit < '0' || digit > '9')
            return false;
        named = named * 10 + static_cast<std::size_t>(digit - '0');
    }
    return named == number;
}

constexpr bool Form1RowsFollowTheirNames()
{
    for (std::size_t row = 0; row < Form1ImageCount; ++row) {
        if (!NamesImage(Form1Layout.Controls[row].Name, row + 1))
            return false;
    }
    return Form1Layout.Controls.size() == Form1ImageCount + 2 && Form1Text1.Name == "Text1" &&
           Form1List1.Name == "List1";
}
static_assert(Form1RowsFollowTheirNames(), "a row of the main window stands at another's name");

// The introduction window, Form2: the introduction text, with the Enter
// picture over its lower middle.
enum class Form2Control : std::uint8_t {
    Text1,    // the introduction text
    Picture1, // the Enter picture
};

inline constexpr auto Form2Layout =
    MakeWindowLayout<Form2Control>({1860, 165, 8175, 7950}, NoFont,
                                   {
                                       {"Text1", {0, 0, 8175, 7935}, {}, true, 13.5f},
                                       {"Picture1", {3240, 6960, 1410, 900}, "Form2_Picture1.gif"},
                                   });
static_assert(RowsNamed(Form2Layout,
                        {{Form2Control::Text1, "Text1"}, {Form2Control::Picture1, "Picture1"}}),
              "a row of the introduction window stands at another's name");

// The information window, Form3: the credit banner, and a copy of it that
// stands wholly above the client area and is never seen. The banner is one
// pixel wider than the window: its last column is cut off.
enum class Form3Control : std::uint8_t {
    Image1, // the copy, out of sight
    Image2, // the credit banner
};

inline constexpr auto Form3Layout =
    MakeWindowLayout<Form3Control>({3285, 3960, 5685, 2340}, NoFont,
                                   {
                                       {"Image1", {840, -3720, 5700, 2340}, "Form3_Image1.jpg"},
                                       {"Image2", {0, 0, 5700, 2340}, "Form3_Image2.bmp"},
                                   });
static_assert(RowsNamed(Form3Layout,
                        {{Form3Control::Image1, "Image1"}, {Form3Control::Image2, "Image2"}}),
              "a row of the information window stands at another's name");

// The start window, Form4: a line of remembrance and the Enter button, both
// in the classic dialog font, the window's, in a face that shows Arabic.
enum class Form4Control : std::uint8_t {
    Label1,   // the remembrance
    Command1, // the Enter button
};

inline constexpr auto Form4Layout =
    MakeWindowLayout<Form4Control>({4710, 3360, 2355, 1320}, 8.25f,
                                   {
                                       {"Label1", {240, 360, 2055, 255}},
                                       {"Command1", {600, 840, 1215, 375}},
                                   });
static_assert(RowsNamed(Form4Layout,
                        {{Form4Control::Label1, "Label1"}, {Form4Control::Command1, "Command1"}}),
              "a row of the start window stands at another's name");

} // namespace qelvaran
