// The 25 markers of the main window: each prophet's flower cut from the tree
// picture and framed by a red ring.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <array>

namespace artwork {

struct MarkerPlace {
    int control; // 7 for Image7, ... 31 for Image31
    QRect rect;  // pixels of the tree picture under the marker
};

inline constexpr std::array<MarkerPlace, 25> kMarkerPlaces{{
    {7, {312, 464, 65, 61}},  {8, {320, 400, 56, 52}},  {9, {320, 336, 63, 62}},
    {10, {216, 272, 55, 57}}, {11, {64, 232, 50, 48}},  {12, {24, 200, 58, 47}},
    {13, {8, 96, 56, 55}},    {14, {88, 88, 48, 41}},   {15, {112, 56, 65, 41}},
    {16, {208, 56, 57, 49}},  {17, {312, 200, 67, 55}}, {18, {344, 144, 70, 49}},
    {19, {288, 160, 60, 37}}, {20, {304, 128, 55, 40}}, {21, {400, 256, 48, 47}},
    {22, {520, 256, 55, 37}}, {23, {600, 168, 60, 42}}, {24, {16, 32, 57, 48}},
    {25, {48, 0, 59, 41}},    {26, {128, 8, 69, 43}},   {27, {208, 0, 55, 41}},
    {28, {256, 0, 69, 43}},   {29, {336, 16, 63, 53}},  {30, {312, 80, 59, 55}},
    {31, {616, 0, 135, 156}},
}};

// The only marker drawn as a medallion instead of a plain ring.
inline constexpr int kMedallionControl = 31;

inline constexpr QRgb kRingRed = 0xffff0000;
inline constexpr QRgb kBandBlack = 0xff000000;

// The marker's picture: `place.rect` of `tree`, framed; transparent outside
// the frame, and every other pixel fully opaque. At the tree's scale: from the
// 2x tree, the 2x marker.
QImage DrawMarker(const QImage& tree, const MarkerPlace& place);

} // namespace artwork
