// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// qelvaran-readme-pictures FOLDER: takes the README's pictures of the program
// (QELVARAN_PROGRAM) on a desktop of its own and writes them into the folder.
// scripts/readme-pictures runs it for docs/pictures.
#include "tests/e2e/readme_pictures.h"

#include <QCoreApplication>
#include <QDir>

using namespace qelvaran::e2e;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        qCritical("usage: %s FOLDER", qPrintable(arguments.value(0)));
        return 2;
    }
    const QString folder = QDir(arguments.at(1)).absolutePath();
    QString error;
    const std::vector<ReadmePicture> pictures =
        TakeReadmePictures(QStringLiteral(QELVARAN_PROGRAM), &error);
    if (pictures.empty()) {
        qCritical("No pictures taken: %s", qPrintable(error));
        return 1;
    }
    for (const ReadmePicture& picture : pictures) {
        if (!SaveReadmePicture(picture, folder, &error)) {
            qCritical("%s", qPrintable(error));
            return 1;
        }
        qInfo("%s", qPrintable(QDir(folder).filePath(picture.fileName)));
    }
    return 0;
}
