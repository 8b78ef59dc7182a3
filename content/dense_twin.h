// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The name of a picture's twin, drawn at twice the resolution for
// high-density screens and named as the toolkit names such files:
// "Form1_Image7.gif" has "Form1_Image7@2x.png". A JPEG painting keeps its
// format: "Form1_Image1.jpg" has "Form1_Image1@2x.jpg". This is the one
// statement of the rule: the program decodes the twins by it, and the artwork
// generator writes them by it into assets/, whose list builds in every twin it
// finds there (tests/test_asset_files.cpp holds that they are exactly the
// pictures' twins).
#pragma once

#include <string>
#include <string_view>

namespace qelvaran {

inline std::string DenseTwinName(std::string_view fileName)
{
    const std::size_t dot = fileName.rfind('.');
    const std::string_view base = fileName.substr(0, dot);
    const bool jpeg = dot != std::string_view::npos && fileName.substr(dot) == ".jpg";
    return std::string(base) + (jpeg ? "@2x.jpg" : "@2x.png");
}

} // namespace qelvaran
