// The main window: the illustrated tree with the list of the prophets, the
// biography box and the picture buttons. Choosing a prophet puts his
// biography in the box and lights his flower on the tree with a red ring.
//
// The window keeps nothing but its controls; every load starts afresh.
#pragma once

#include "shell/form.h"

#include <array>
#include <cstdint>

namespace qelvaran {

class ImageControl;
class ListBox;
class TextBox;
struct Form1Control;
struct TwipsRectangle;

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

    ImageControl* addImage(const Form1Control& layout);
    void placeAt(QWidget* control, const TwipsRectangle& twips);
    ImageControl* marker(int number) const { return m_images.at(std::size_t(number)); }

    // Image1 to Image31 by number; element 0 is unused.
    std::array<ImageControl*, 32> m_images{};
    ImageControl* Image2 = nullptr;
    ImageControl* Image3 = nullptr;
    ImageControl* Image4 = nullptr;
    ImageControl* Image5 = nullptr;
    ImageControl* Image6 = nullptr;
    TextBox* Text1 = nullptr;
    ListBox* List1 = nullptr;
};

} // namespace qelvaran
