// The windows' layout that the program, the artwork generator and the tests
// of the picture files share: where each control of the main window stands,
// which picture it shows and which pictures show when it loads, and the sizes
// of the design font. The main window is built from this table, the generator
// draws every picture to fit its place here (the flowers under the markers,
// the buttons on the glass boxes), and the tests check the picture files
// against it. Standard C++ only, so that the generator needs neither the
// toolkit's widgets nor the windows.
//
// Rectangles are Left, Top, Width and Height in twips relative to the client
// area, at 15 twips per pixel as designed; every picture is exactly the size
// of its control and is never scaled.
#pragma once

#include "content/prophet_catalogue.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace qelvaran {

inline constexpr int DesignTwipsPerPixel = 15;

struct TwipsRectangle {
    int Left, Top, Width, Height;

    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }
};

// The client area of the main window, where it is designed on the screen.
inline constexpr TwipsRectangle Form1ClientArea{300, 600, 11295, 7950};

struct Form1Control {
    std::string_view Name;    // "Image7", "Text1"
    TwipsRectangle Rectangle; // relative to the client area
    std::string_view Picture; // the asset file it shows; empty for the list and the text box
    bool VisibleAtLoad;
};

// Every control of the main window, in stacking order from the bottom:
// Image1, the tree, first, each image over the ones before it, and the text
// box and the list above every image. Image1 to Image31 stand at 0 to 30.
inline constexpr std::array<Form1Control, 33> Form1Layout{{
    {"Image1", {0, 0, 11295, 9525}, "Form1_Image1.jpg", true},       // the tree
    {"Image2", {8040, 2760, 3135, 2490}, "Form1_Image2.gif", true},  // the placeholder lid
    {"Image3", {8520, 4200, 1740, 1200}, "Form1_Image3.gif", false}, // enlarge
    {"Image4", {7080, 4200, 1740, 1200}, "Form1_Image4.gif", false}, // shrink
    {"Image5", {960, 4080, 1740, 1200}, "Form1_Image5.gif", true},   // information
    {"Image6", {10320, 5040, 1020, 2490}, "Form1_Image6.gif", true}, // exit
    // The markers, each over its prophet's flower on the tree.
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
    {"Text1", {6480, 5280, 3615, 2535}, {}, true},                    // the biography
    {"List1", {1080, 5160, 2415, 2460}, {}, true},                    // the prophets
}};

inline constexpr int Form1ImageCount = 31;

// Image1 to Image31 by number.
constexpr const Form1Control& Form1Image(int number)
{
    return Form1Layout.at(std::size_t(number - 1));
}

constexpr const Form1Control& Form1Marker(MarkerId marker)
{
    return Form1Image(MarkerNumber(marker));
}

inline constexpr const Form1Control& Form1Text1 = Form1Layout[31];
inline constexpr const Form1Control& Form1List1 = Form1Layout[32];

// The design font's sizes in points: the text boxes (the main window's
// biography and the introduction window's text) and the main window's list.
inline constexpr float TextBoxFontPoints = 13.5f;
inline constexpr float ListBoxFontPoints = 9.75f;

} // namespace qelvaran
