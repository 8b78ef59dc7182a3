// The catalogue of the 25 prophets that drives the main window.
//
// Row N is list position N: the main window appends the labels in this order
// and never sorts them, so the selected position selects the row directly.
// Every text is one UTF-16 code unit per character and is kept exactly as
// written, leading and trailing spaces included.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qelvaran {

// One of the 25 name pictures on the main window's tree. The value is the
// number of the image control it names (Image7 to Image31).
enum class MarkerId : std::uint8_t {
    Image7 = 7,
    Image8,
    Image9,
    Image10,
    Image11,
    Image12,
    Image13,
    Image14,
    Image15,
    Image16,
    Image17,
    Image18,
    Image19,
    Image20,
    Image21,
    Image22,
    Image23,
    Image24,
    Image25,
    Image26,
    Image27,
    Image28,
    Image29,
    Image30,
    Image31
};

constexpr int MarkerNumber(MarkerId marker)
{
    return static_cast<int>(marker);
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

// Read-only, in Index order; iterate it to visit the rows 0 to 24. Each row's
// Index is its position, which the catalogue's own file checks as it compiles.
extern const std::array<ProphetEntry, ProphetCount> ProphetCatalogue;

// The row whose Index equals index, or nothing for any other value (the list
// reports -1 while nothing is selected).
std::optional<ProphetEntry> FindProphetEntry(std::int32_t index) noexcept;

} // namespace qelvaran
