// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The main window: the illustrated tree with the list of the prophets, the
// biography box and the picture buttons. Choosing a prophet puts his
// biography in the box and lights his flower on the tree with a red ring.
//
// The window keeps nothing but its controls; every load starts afresh.
#pragma once

#include "content/window_layout.h"
#include "shell/form.h"

#include <array>
#include <cstdint>

namespace qelvaran {

class ImageControl;
class ListBox;
class TextBox;

class Form1 : public Form {
    Q_OBJECT

public:
    Form1();

    void formLoad() override;

private:
    void list1Click();
    void image3Click();
    void image4Click();
    void image5Click();
    void image6Click();
    void text1KeyPress(std::int16_t& keyAscii);
    void text1MouseDown(Qt::MouseButton button);

    ImageControl* image(Form1Image name) const { return m_images[std::size_t(name)]; }

    // Image1 to Image31, in the order of their names.
    std::array<ImageControl*, Form1ImageCount> m_images{};
    TextBox* Text1 = nullptr;
    ListBox* List1 = nullptr;
};

} // namespace qelvaran
