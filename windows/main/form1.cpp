// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "windows/main/form1.h"

#include "content/prophet_catalogue.h"
#include "product_info.h"
#include "shell/content_text.h"
#include "shell/controls/image_control.h"
#include "shell/controls/list_box.h"
#include "shell/controls/text_box.h"
#include "shell/fonts.h"
#include "shell/pictures.h"
#include "shell/system_colors.h"
#include "shell/window_lifetime.h"
#include "windows/main/slide_window.h"

#include <QShortcut>

namespace qelvaran {

namespace {

// The biography's font steps in points, added to its size by the enlarge
// picture (Image3) and the shrink picture (Image4).
constexpr float EnlargeFontStep = 4.0f;
constexpr float ShrinkFontStep = -3.0f;

// A prophet's name as a screen reader says it: his list label without the
// braces and the padding.
QString SpokenName(const ProphetEntry& entry)
{
    return ToQString(entry.Label).remove(u'{').simplified();
}

} // namespace

Form1::Form1()
    : Form(WindowKind::Main, Frame::Fixed, Form1Layout.ClientArea)
{
    setWindowTitle(QString(80, u' ') + product::ApplicationName.toString() + QString(6, u' '));
    // One decoding of the icon serves the title bar and the text box's cursor.
    const QIcon icon = ApplicationIcon();
    setWindowIcon(icon);

    // Built from the bottom up, each control lying over the ones before it:
    // the tree, the lid, the four picture buttons and the 25 markers.
    for (std::size_t row = 0; row < m_images.size(); ++row)
        m_images[row] = addImage(Form1Layout.Controls[row]);
    image(Form1Image::Image1)->setAccessibleName(QStringLiteral(u"شجرة الأنبياء"));
    // The lid is a plain dark panel until the first choice: nothing to say.
    image(Form1Image::Image2)->setDecorative(true);
    for (const ProphetEntry& entry : ProphetCatalogue)
        image(entry.Marker)->setAccessibleName(SpokenName(entry));
    image(Form1Image::Image3)->setAccessibleName(QStringLiteral(u"تكبير"));
    image(Form1Image::Image4)->setAccessibleName(QStringLiteral(u"تصغير"));
    image(Form1Image::Image5)->setAccessibleName(QStringLiteral(u"معلومات"));
    image(Form1Image::Image6)->setAccessibleName(QStringLiteral(u"خروج"));
    for (Form1Image button :
         {Form1Image::Image3, Form1Image::Image4, Form1Image::Image5, Form1Image::Image6})
        image(button)->setClickable(true);

    Text1 = new TextBox(this, ToQString(Form1Text1.Name));
    place(Text1, Form1Text1.Rectangle);
    Text1->setFont(DesignFont(Form1Text1.FontPoints));
    SetColors(*Text1, SystemColor::Desktop, SystemColor::Menu);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->viewport()->setCursor(IconCursor(icon));
    Text1->setText(QStringLiteral(" \r\n"));
    Text1->setAccessibleName(QStringLiteral(u"سيرة النبي"));

    List1 = new ListBox(this, ToQString(Form1List1.Name));
    place(List1, Form1List1.Rectangle);
    List1->setFont(DesignFont(Form1List1.FontPoints));
    SetColors(*List1, SystemColor::Highlight, SystemColor::Menu);
    // The list's background already is the highlight colour; the chosen row
    // stands out in reverse.
    SetSelectionColors(*List1, SystemColor::Menu, SystemColor::Highlight);
    List1->setAccessibleName(QStringLiteral(u"قائمة الأنبياء"));

    // The designed controls, then the picture buttons as an Arabic page reads:
    // the upper row from the right (enlarge, shrink, information), then the
    // exit picture below it, last also as the one that ends the program.
    setTabOrder(Text1, List1);
    setTabOrder(List1, image(Form1Image::Image3));
    setTabOrder(image(Form1Image::Image3), image(Form1Image::Image4));
    setTabOrder(image(Form1Image::Image4), image(Form1Image::Image5));
    setTabOrder(image(Form1Image::Image5), image(Form1Image::Image6));
    // The window opens with the focus on the first of them.
    Text1->setFocus();

    connect(List1, &ListBox::chosen, this, &Form1::list1Click);
    connect(image(Form1Image::Image3), &ImageControl::clicked, this, &Form1::image3Click);
    connect(image(Form1Image::Image4), &ImageControl::clicked, this, &Form1::image4Click);
    connect(image(Form1Image::Image5), &ImageControl::clicked, this, &Form1::image5Click);
    connect(image(Form1Image::Image6), &ImageControl::clicked, this, &Form1::image6Click);
    Text1->setKeyPressHandler([this](std::int16_t& keyAscii) { text1KeyPress(keyAscii); });
    Text1->setMouseDownHandler([this](Qt::MouseButton button) { text1MouseDown(button); });

    // The keys that enlarge and shrink text in other programs act as a click
    // on the enlarge and shrink pictures: only while they are shown.
    const auto clickWhenShown = [this](QKeyCombination keys, ImageControl* picture) {
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, picture, [picture] {
            if (picture->isVisible())
                picture->click();
        });
    };
    clickWhenShown(Qt::CTRL | Qt::Key_Plus, image(Form1Image::Image3));
    clickWhenShown(Qt::CTRL | Qt::Key_Equal, image(Form1Image::Image3));
    clickWhenShown(Qt::CTRL | Qt::Key_Minus, image(Form1Image::Image4));
}

void Form1::formLoad()
{
    for (const ProphetEntry& entry : ProphetCatalogue)
        List1->addItem(ToQString(entry.Label));
}

void Form1::list1Click()
{
    image(Form1Image::Image2)->hide();
    image(Form1Image::Image3)->show();
    image(Form1Image::Image4)->show();
    const std::optional<ProphetEntry> entry = FindProphetEntry(List1->listIndex());
    if (!entry)
        return;
    Text1->setText(ToQString(entry->Biography));
    for (const MarkerId marker : AllMarkers)
        image(marker)->setVisible(marker == entry->Marker);
}

void Form1::image3Click()
{
    Text1->setFontSize(Text1->fontSize() + EnlargeFontStep);
}

void Form1::image4Click()
{
    Text1->setFontSize(Text1->fontSize() + ShrinkFontStep);
}

void Form1::image5Click()
{
    Show(WindowKind::Information);
    Unload(*this);
}

void Form1::image6Click()
{
    SlideWindow(*this, ExitSlideStep);
}

// The biography stays in its box: the box's rules, turned on here.
void Form1::text1KeyPress(std::int16_t& keyAscii)
{
    TextBox::RefuseCopyAndPaste(keyAscii);
}

void Form1::text1MouseDown(Qt::MouseButton button)
{
    Text1->collapseSelectionOnRightButton(button);
}

} // namespace qelvaran
