// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The pictures of the program that the README shows: its four windows as a
// user meets them on a plain desktop at 100 %, the main window with Adam
// chosen. They are taken from the real program on a private Xvfb and openbox
// desktop, each window's client area once it has drawn itself and settled:
// what the program draws, without the window manager's frame, so that they
// look the same under any window manager and theme.
//
// scripts/readme-pictures writes them into docs/pictures through
// qelvaran-readme-pictures; test_e2e_readme_pictures takes them afresh and
// compares them with the committed files.
#pragma once

#include "tests/e2e/program_facts.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

namespace qelvaran::e2e {

// The desktop the pictures are taken on: the screen the windows' places were
// designed for.
inline constexpr QSize PictureScreen{1280, 1024};

// Each picture's file name in docs/pictures, and its window.
struct ReadmePictureLook {
    const char* fileName;
    const WindowLook* window;
};
inline const std::array<ReadmePictureLook, 4> ReadmePictureLooks{{
    {"start-window.png", &StartWindow},
    {"introduction-window.png", &IntroductionWindow},
    {"main-window.png", &MainWindow},
    {"information-window.png", &InformationWindow},
}};

struct ReadmePicture {
    QString fileName;
    QImage image;
};

// The PNG text key that says what drew a picture, and what draws here: the
// toolkit's version and the system ("Qt 6.4.2, Debian GNU/Linux 12
// (bookworm)"). Letters come out otherwise with another release's fonts,
// shaper and rasteriser, so pictures are only compared where they were drawn.
inline constexpr char DrawnWithKey[] = "Drawn with";
QString DrawnWithHere();

// Starts the program on a desktop of its own, walks it from the start window
// to the information window and returns the pictures in the order of
// ReadmePictureLooks; empty, with the reason in error, when a window did not
// show or settle.
std::vector<ReadmePicture> TakeReadmePictures(const QString& program, QString* error);

// Writes a picture as a PNG file of the folder, the same bytes for the same
// pixels on every run: no time, only the key above as text.
bool SaveReadmePicture(const ReadmePicture& picture, const QString& folder, QString* error);

} // namespace qelvaran::e2e
