// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The program as the end-to-end tests know it from its design: window
// titles, designed places and sizes, the places a user clicks, the colour of
// the ring, the names a screen reader reads and the messages it writes. They
// are written out here, never taken from the program's own code, so that the
// tests judge the program by what it should be rather than by what it does.
//
// Places and sizes are the program's pixels at 100 %: a window's client
// area on a 1280x1024 screen, a control's rectangle and a click point in the
// client area of its window. ScreenScale brings them to the screen's pixels.
#pragma once

#include <QColor>
#include <QFileInfo>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

namespace qelvaran::e2e {

// A window of the program as the window manager sees it.
struct WindowLook {
    const char* name;
    QString title;
    QRect designedClientArea; // on the screen
};

inline const WindowLook StartWindow{
    "start window", QStringLiteral(u"     قبل أى شىء  "), {314, 224, 157, 88}};
inline const WindowLook IntroductionWindow{
    "introduction window", QStringLiteral("Form2"), {124, 11, 545, 530}};
inline const WindowLook MainWindow{"main window",
                                   QString(80, u' ') + QStringLiteral("Qelvaran") +
                                       QString(6, u' '),
                                   {20, 40, 753, 530}};
inline const WindowLook InformationWindow{
    "information window", QStringLiteral("Form3"), {219, 264, 379, 156}};

// The start window's Enter button.
constexpr QPoint StartEnterButton{80, 68};

// The introduction's text box, inside its frame, and the Enter picture over
// its lower middle.
constexpr QRect IntroductionTextInside{3, 3, 539, 523};
constexpr QRect IntroductionEnterPictureArea{216, 464, 94, 60};
constexpr QPoint IntroductionEnterPicture{263, 494};

// The information window's credit banner, which leads back to a new main
// window.
constexpr QPoint Banner{190, 78};

// The main window: a tree picture with pictures and controls over it.
constexpr const char* TreePicture = "Form1_Image1.jpg";
// The top of the tree, where no other picture lies while no marker shows.
constexpr QRect OpenTree{0, 0, 753, 184};
constexpr QPoint FirstListRow{100, 352};
constexpr QRect BiographyArea{432, 352, 241, 169};

// A picture over the tree: its file at 100 %, its place and where a user
// clicks it.
struct PictureLook {
    const char* file;
    QRect place;
    QPoint click;
};
// The lid over the place of the enlarge and shrink pictures until a prophet
// is chosen.
constexpr PictureLook PlaceholderLid{"Form1_Image2.gif", {536, 184, 209, 166}, {}};
constexpr PictureLook EnlargePicture{"Form1_Image3.gif", {568, 280, 116, 80}, {628, 320}};
constexpr PictureLook ShrinkPicture{"Form1_Image4.gif", {472, 280, 116, 80}, {527, 322}};
constexpr PictureLook InformationPicture{"Form1_Image5.gif", {64, 272, 116, 80}, {122, 312}};
// Its last three columns overhang the window.
constexpr PictureLook ExitPicture{"Form1_Image6.gif", {688, 336, 68, 166}, {710, 420}};

// The markers over the tree's flowers of the first three rows of the list.
struct MarkerLook {
    const char* name;
    const char* file;
    QRect place;
};
constexpr MarkerLook AdamMarker{"Image7 (row 0, Adam)", "Form1_Image7.gif", {312, 464, 65, 61}};
constexpr MarkerLook JobMarker{"Image11 (row 1, Job)", "Form1_Image11.gif", {64, 232, 50, 48}};
constexpr MarkerLook AbrahamMarker{
    "Image17 (row 2, Abraham)", "Form1_Image17.gif", {312, 200, 67, 55}};
// The ring around the chosen prophet's flower.
constexpr QRgb RingRed = qRgb(255, 0, 0);

// A picture's file as a screen of that ratio shows it: at 2 its twin, drawn
// at twice the resolution ("Form1_Image7.gif" -> "Form1_Image7@2x.png"). The
// rule is written out again on purpose, apart from the program's own
// (content/dense_twin.h), like every fact here: a change to the program's
// rule must show as a difference, not be followed.
inline QString PictureFile(const QString& fileName, int ratio)
{
    if (ratio == 1 || fileName.isEmpty())
        return fileName;
    const QFileInfo file(fileName);
    return file.completeBaseName() + QStringLiteral("@2x.") +
           (file.suffix() == u"jpg" ? QStringLiteral("jpg") : QStringLiteral("png"));
}

// The user's way through the windows from start-up on: each window and the
// click in it that leads to the next.
struct Passage {
    const WindowLook* window;
    QPoint click;
};
inline const std::array<Passage, 4> Way{{
    {&StartWindow, StartEnterButton},
    {&IntroductionWindow, IntroductionEnterPicture},
    {&MainWindow, InformationPicture.click},
    {&InformationWindow, Banner}, // back to a new main window
}};

// What a screen reader reads: the names of the windows without a title bar
// and of the controls that act or tell.
inline const QString IntroductionWindowName = QStringLiteral(u"مقدمة البرنامج");
inline const QString InformationWindowName = QStringLiteral(u"معلومات البرنامج");
inline const QString EnterName = QStringLiteral(u"دخول"); // the button and the picture
inline const QString EnlargeName = QStringLiteral(u"تكبير");
inline const QString ShrinkName = QStringLiteral(u"تصغير");
inline const QString InformationName = QStringLiteral(u"معلومات");
inline const QString ExitName = QStringLiteral(u"خروج");
inline const QString BannerName = QStringLiteral(u"العودة إلى النافذة الرئيسية");
inline const QString TreeName = QStringLiteral(u"شجرة الأنبياء");
inline const QString ListName = QStringLiteral(u"قائمة الأنبياء");
inline const QString BiographyName = QStringLiteral(u"سيرة النبي");

// What the program says on standard error, in both languages.
inline const QStringList NoDisplayMessage{QStringLiteral("no graphical display was found"),
                                          QStringLiteral(u"لم يُعثر على شاشة رسومية")};
inline const QStringList WaylandLimitsMessage{
    QStringLiteral("this Wayland session lets no program keep its windows on top"),
    QStringLiteral(u"جلسة Wayland هذه لا تسمح لأي برنامج بأن يُبقي نوافذه فوق")};

} // namespace qelvaran::e2e
