#include "windows/main/form1.h"

#include "content/prophet_catalogue.h"
#include "shell/content_text.h"
#include "shell/controls/image_control.h"
#include "shell/controls/list_box.h"
#include "shell/controls/text_box.h"
#include "shell/fonts.h"
#include "shell/pictures.h"
#include "shell/system_colors.h"
#include "shell/topmost.h"
#include "shell/window_lifetime.h"
#include "windows/main/slide_window.h"

namespace qelvaran {

namespace {

struct Rectangle {
    float left, top, width, height;
};

// Where each marker stands over its flower on the tree, in twips; index 0 is
// Image7.
constexpr std::array<Rectangle, 25> MarkerRectangles{{
    {4680, 6960, 975, 915},  // Image7, Adam
    {4800, 6000, 840, 780},  // Image8, Idris
    {4800, 5040, 945, 930},  // Image9, Noah
    {3240, 4080, 825, 855},  // Image10, Lot
    {960, 3480, 750, 720},   // Image11, Job
    {360, 3000, 870, 705},   // Image12, Dhu al-Kifl
    {120, 1440, 840, 825},   // Image13, Jonah
    {1320, 1320, 720, 615},  // Image14, David
    {1680, 840, 975, 615},   // Image15, Solomon
    {3120, 840, 855, 735},   // Image16, Aaron
    {4680, 3000, 1005, 825}, // Image17, Abraham
    {5160, 2160, 1050, 735}, // Image18, Ishmael
    {4320, 2400, 900, 555},  // Image19, Isaac
    {4560, 1920, 825, 600},  // Image20, Jacob
    {6000, 3840, 720, 705},  // Image21, Hud
    {7800, 3840, 825, 555},  // Image22, Salih
    {9000, 2520, 900, 630},  // Image23, Shu'ayb
    {240, 480, 855, 720},    // Image24, Zechariah
    {720, 0, 885, 615},      // Image25, John
    {1920, 120, 1035, 645},  // Image26, Jesus
    {3120, 0, 825, 615},     // Image27, Elijah
    {3840, 0, 1035, 645},    // Image28, Elisha
    {5040, 240, 945, 795},   // Image29, Moses
    {4680, 1200, 885, 825},  // Image30, Joseph
    {9240, 0, 2025, 2340},   // Image31, Muhammad
}};

// A prophet's name as a screen reader says it: his list label without the
// braces and the padding.
QString SpokenName(const ProphetEntry& entry)
{
    return ToQString(entry.Label).remove(u'{').simplified();
}

} // namespace

Form1::Form1()
    : Form(WindowKind::Main, Frame::Fixed, 300, 600, 11295, 7950)
{
    setWindowTitle(QString(80, u' ') + QStringLiteral("Qelvaran") + QString(6, u' '));
    // One decoding of the icon serves the title bar and the text box's cursor.
    const QIcon icon = ApplicationIcon();
    setWindowIcon(icon);

    // Built from the bottom up: each control lies over the ones before it.
    addImage(1, 0, 0, 11295, 9525, true);                // the tree
    Image2 = addImage(2, 8040, 2760, 3135, 2490, true);  // placeholder lid
    Image3 = addImage(3, 8520, 4200, 1740, 1200, false); // enlarge
    Image4 = addImage(4, 7080, 4200, 1740, 1200, false); // shrink
    Image5 = addImage(5, 960, 4080, 1740, 1200, true);   // information
    Image6 = addImage(6, 10320, 5040, 1020, 2490, true); // exit
    for (int number = FirstMarkerNumber; number <= LastMarkerNumber; ++number) {
        const Rectangle& place = MarkerRectangles[std::size_t(number - FirstMarkerNumber)];
        addImage(number, place.left, place.top, place.width, place.height, false);
    }
    m_images[1]->setAccessibleName(QStringLiteral(u"شجرة الأنبياء"));
    for (const ProphetEntry& entry : ProphetCatalogue)
        marker(MarkerNumber(entry.Marker))->setAccessibleName(SpokenName(entry));
    Image3->setAccessibleName(QStringLiteral(u"تكبير"));
    Image4->setAccessibleName(QStringLiteral(u"تصغير"));
    Image5->setAccessibleName(QStringLiteral(u"معلومات"));
    Image6->setAccessibleName(QStringLiteral(u"خروج"));

    Text1 = new TextBox(this, QStringLiteral("Text1"));
    place(Text1, 6480, 5280, 3615, 2535);
    Text1->setFont(DesignFont(13.5f));
    SetColors(*Text1, SystemColor::Desktop, SystemColor::Menu);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->viewport()->setCursor(IconCursor(icon));
    Text1->setText(QStringLiteral(" \r\n"));
    Text1->setAccessibleName(QStringLiteral(u"سيرة النبي"));

    List1 = new ListBox(this, QStringLiteral("List1"));
    place(List1, 1080, 5160, 2415, 2460);
    List1->setFont(DesignFont(9.75f));
    SetColors(*List1, SystemColor::Highlight, SystemColor::Menu);
    // The list's background already is the highlight colour; the chosen row
    // stands out in reverse.
    SetSelectionColors(*List1, SystemColor::Menu, SystemColor::Highlight);
    List1->setAccessibleName(QStringLiteral(u"قائمة الأنبياء"));

    setTabOrder(Text1, List1);

    connect(List1, &ListBox::clicked, this, &Form1::list1Click);
    connect(Image3, &ImageControl::clicked, this, &Form1::image3Click);
    connect(Image4, &ImageControl::clicked, this, &Form1::image4Click);
    connect(Image5, &ImageControl::clicked, this, &Form1::image5Click);
    connect(Image6, &ImageControl::clicked, this, &Form1::image6Click);
    connect(Text1, &TextBox::keyPress, this, &Form1::text1KeyPress);
    connect(Text1, &TextBox::mouseDown, this, &Form1::text1MouseDown);
}

ImageControl* Form1::addImage(int number, float left, float top, float width, float height,
                              bool visible)
{
    const QString name = QStringLiteral("Image%1").arg(number);
    auto* image = new ImageControl(this, name);
    place(image, left, top, width, height);
    image->setPicture(
        LoadPicture(*this, QStringLiteral("Form1_%1.%2").arg(name, number == 1 ? u"jpg" : u"gif")));
    image->setVisible(visible);
    m_images.at(std::size_t(number)) = image;
    return image;
}

void Form1::formLoad()
{
    PlaceOnTopKeepingGeometry(*this);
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
