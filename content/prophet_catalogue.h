// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The catalogue of the 25 prophets that drives the main window.
//
// Row N is list position N: the main window appends the labels in this order
// and never sorts them, so the selected position selects the row directly.
// Every text is one UTF-16 code unit per character and is kept exactly as
// written, leading and trailing spaces included.
#pragma once

#include "content/form1_images.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qelvaran {

// One of the 25 name pictures on the main window's tree: the image control
// it names, Image7 to Image31.
using MarkerId = Form1Image;

// The number of the image control a marker names: 7 for Image7.
constexpr int MarkerNumber(MarkerId marker)
{
    return static_cast<int>(marker) + 1;
}

inline constexpr int FirstMarkerNumber = MarkerNumber(MarkerId::Image7);
inline constexpr int LastMarkerNumber = MarkerNumber(MarkerId::Image31);

struct ProphetEntry {
    int Index;                     // 0 to 24, the row's list position
    std::u16string_view Label;     // the list item, exactly as shown
    MarkerId Marker;               // the flower that lights up for this prophet
    std::u16string_view Biography; // one paragraph, no line break
};

inline constexpr std::size_t ProphetCount = 25;
static_assert(LastMarkerNumber - FirstMarkerNumber + 1 == ProphetCount,
              "each prophet has one marker and each marker one prophet");

// The markers, Image7 to Image31 in ascending order.
inline constexpr std::array<MarkerId, ProphetCount> AllMarkers = [] {
    std::array<MarkerId, ProphetCount> markers{};
    for (std::size_t i = 0; i < markers.size(); ++i)
        markers[i] = static_cast<MarkerId>(static_cast<std::size_t>(MarkerId::Image7) + i);
    return markers;
}();

// Read-only, in Index order; iterate it to visit the rows 0 to 24. Each row's
// Index is its position, which the catalogue's own file checks as it compiles.
extern const std::array<ProphetEntry, ProphetCount> ProphetCatalogue;

// The row whose Index equals index, or nothing for any other value (the list
// reports -1 while nothing is selected).
std::optional<ProphetEntry> FindProphetEntry(std::int32_t index) noexcept;

} // namespace qelvaran
