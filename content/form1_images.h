// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The main window's image controls by the design's names, in stacking order
// from the bottom: the tree, the placeholder lid, the four picture buttons and
// the 25 markers. The window's layout (window_layout.h) gives each its row, and
// the prophet catalogue names each prophet's marker by it (MarkerId).
#pragma once

#include <cstdint>

namespace qelvaran {

enum class Form1Image : std::uint8_t {
    Image1, // the tree
    Image2, // the placeholder lid
    Image3, // enlarge
    Image4, // shrink
    Image5, // information
    Image6, // exit
    // The markers, each over its prophet's flower on the tree.
    Image7,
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
    Image31,
};

} // namespace qelvaran
