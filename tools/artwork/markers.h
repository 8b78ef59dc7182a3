// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The 25 markers of the main window: each prophet's flower cut from the tree
// picture and framed by a red ring.
#pragma once

#include "content/prophet_catalogue.h"
#include "tools/artwork/places.h"

#include <QImage>
#include <QRect>
#include <QRgb>

#include <array>
#include <cstddef>

namespace artwork {

struct MarkerPlace {
    qelvaran::MarkerId marker;
    QRect rect; // pixels of the tree picture under the marker
};

// The markers' places, Image7 to Image31, from the main window's layout.
constexpr std::array<MarkerPlace, qelvaran::ProphetCount> MarkerPlaces()
{
    std::array<MarkerPlace, qelvaran::ProphetCount> places{};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const qelvaran::MarkerId marker = qelvaran::AllMarkers[i];
        places[i] = {marker, Form1Place(marker)};
    }
    return places;
}
inline constexpr std::array<MarkerPlace, qelvaran::ProphetCount> kMarkerPlaces = MarkerPlaces();

// The only marker drawn as a medallion instead of a plain ring.
inline constexpr qelvaran::MarkerId kMedallion = qelvaran::MarkerId::Image31;

inline constexpr QRgb kRingRed = 0xffff0000;
inline constexpr QRgb kBandBlack = 0xff000000;

// The marker's picture: `place.rect` of `tree`, framed; transparent outside
// the frame, and every other pixel fully opaque. At the tree's scale: from the
// 2x tree, the 2x marker.
QImage DrawMarker(const QImage& tree, const MarkerPlace& place);

} // namespace artwork
