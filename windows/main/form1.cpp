#include "windows/main/form1.h"

#include "content/prophet_catalogue.h"
#include "content/window_layout.h"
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

QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// A prophet's name as a screen reader says it: his list label without the
// braces and the padding.
QString SpokenName(const ProphetEntry& entry)
{
    return ToQString(entry.Label).remove(u'{').simplified();
}

} // namespace

Form1::Form1()
    : Form(WindowKind::Main, Frame::Fixed, Form1ClientArea.Left, Form1ClientArea.Top,
           Form1ClientArea.Width, Form1ClientArea.Height)
{
    setWindowTitle(QString(80, u' ') + QStringLiteral("Qelvaran") + QString(6, u' '));
    // One decoding of the icon serves the title bar and the text box's cursor.
    const QIcon icon = ApplicationIcon();
    setWindowIcon(icon);

    // Built from the bottom up, each control lying over the ones before it:
    // the tree, the lid, the four picture buttons and the 25 markers.
    for (int number = 1; number <= Form1ImageCount; ++number)
        m_images.at(std::size_t(number)) = addImage(Form1Image(number));
    Image2 = m_images[2];
    Image3 = m_images[3];
    Image4 = m_images[4];
    Image5 = m_images[5];
    Image6 = m_images[6];
    m_images[1]->setAccessibleName(QStringLiteral(u"شجرة الأنبياء"));
    for (const ProphetEntry& entry : ProphetCatalogue)
        marker(MarkerNumber(entry.Marker))->setAccessibleName(SpokenName(entry));
    Image3->setAccessibleName(QStringLiteral(u"تكبير"));
    Image4->setAccessibleName(QStringLiteral(u"تصغير"));
    Image5->setAccessibleName(QStringLiteral(u"معلومات"));
    Image6->setAccessibleName(QStringLiteral(u"خروج"));
    for (ImageControl* button : {Image3, Image4, Image5, Image6})
        button->setClickable(true);

    Text1 = new TextBox(this, QStringLiteral("Text1"));
    placeAt(Text1, Form1Text1.Rectangle);
    Text1->setFont(DesignFont(TextBoxFontPoints));
    SetColors(*Text1, SystemColor::Desktop, SystemColor::Menu);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->viewport()->setCursor(IconCursor(icon));
    Text1->setText(QStringLiteral(" \r\n"));
    Text1->setAccessibleName(QStringLiteral(u"سيرة النبي"));

    List1 = new ListBox(this, QStringLiteral("List1"));
    placeAt(List1, Form1List1.Rectangle);
    List1->setFont(DesignFont(ListBoxFontPoints));
    SetColors(*List1, SystemColor::Highlight, SystemColor::Menu);
    // The list's background already is the highlight colour; the chosen row
    // stands out in reverse.
    SetSelectionColors(*List1, SystemColor::Menu, SystemColor::Highlight);
    List1->setAccessibleName(QStringLiteral(u"قائمة الأنبياء"));

    // The designed controls, then the picture buttons as an Arabic page reads:
    // the upper row from the right (enlarge, shrink, information), then the
    // exit picture below it, last also as the one that ends the program.
    setTabOrder(Text1, List1);
    setTabOrder(List1, Image3);
    setTabOrder(Image3, Image4);
    setTabOrder(Image4, Image5);
    setTabOrder(Image5, Image6);
    // The window opens with the focus on the first of them.
    Text1->setFocus();

    connect(List1, &ListBox::clicked, this, &Form1::list1Click);
    connect(Image3, &ImageControl::clicked, this, &Form1::image3Click);
    connect(Image4, &ImageControl::clicked, this, &Form1::image4Click);
    connect(Image5, &ImageControl::clicked, this, &Form1::image5Click);
    connect(Image6, &ImageControl::clicked, this, &Form1::image6Click);
    connect(Text1, &TextBox::keyPress, this, &Form1::text1KeyPress);
    connect(Text1, &TextBox::mouseDown, this, &Form1::text1MouseDown);

    // The keys that enlarge and shrink text in other programs act as a click
    // on the enlarge and shrink pictures: only while they are shown.
    const auto clickWhenShown = [this](QKeyCombination keys, ImageControl* picture) {
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, picture, [picture] {
            if (picture->isVisible())
                picture->click();
        });
    };
    clickWhenShown(Qt::CTRL | Qt::Key_Plus, Image3);
    clickWhenShown(Qt::CTRL | Qt::Key_Equal, Image3);
    clickWhenShown(Qt::CTRL | Qt::Key_Minus, Image4);
}

ImageControl* Form1::addImage(const Form1Control& layout)
{
    auto* image = new ImageControl(this, Latin1(layout.Name));
    placeAt(image, layout.Rectangle);
    image->setPicture(LoadPicture(*this, Latin1(layout.Picture)));
    image->setVisible(layout.VisibleAtLoad);
    return image;
}

void Form1::placeAt(QWidget* control, const TwipsRectangle& twips)
{
    place(control, float(twips.Left), float(twips.Top), float(twips.Width), float(twips.Height));
}

void Form1::formLoad()
{
    for (const ProphetEntry& entry : ProphetCatalogue)
        List1->addItem(ToQString(entry.Label));
}

void Form1::list1Click()
{
    Image2->hide();
    Image3->show();
    Image4->show();
    const std::optional<ProphetEntry> entry = FindProphetEntry(List1->listIndex());
    if (!entry)
        return;
    Text1->setText(ToQString(entry->Biography));
    for (int number = FirstMarkerNumber; number <= LastMarkerNumber; ++number)
        marker(number)->setVisible(number == MarkerNumber(entry->Marker));
}

void Form1::image3Click()
{
    Text1->setFontSize(Text1->fontSize() + 4.0f);
}

void Form1::image4Click()
{
    Text1->setFontSize(Text1->fontSize() - 3.0f);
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

void Form1::text1KeyPress(std::int16_t& keyAscii)
{
    constexpr std::int16_t CtrlV = 22;
    constexpr std::int16_t CtrlC = 3;
    if (keyAscii == CtrlV || keyAscii == CtrlC)
        keyAscii = 0;
}

void Form1::text1MouseDown(int button)
{
    constexpr int RightButton = 2;
    if (button == RightButton)
        Text1->setSelectionLength(0);
}

} // namespace qelvaran
