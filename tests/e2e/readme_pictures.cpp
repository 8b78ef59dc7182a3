// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tests/e2e/readme_pictures.h"

#include "tests/e2e/child_process.h"
#include "tests/e2e/desktop_session.h"
#include "tests/e2e/program_walk.h"
#include "tests/e2e/wait.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImageWriter>
#include <QSysInfo>
#include <algorithm>
#include <functional>
#include <optional>

namespace qelvaran::e2e {

namespace {

// A window has settled once it has shown the same pixels this long: the
// repaints that follow its showing (its activation, the focus) are done,
// even when a loaded machine lets the program wait for its turn.
constexpr std::chrono::milliseconds QuietPeriod{1'000};

// Where the pointer waits while a window is taken: the screen's lower right
// corner, outside every window, so that nothing shows a hover.
constexpr QPoint PointerAside{PictureScreen.width() - 1, PictureScreen.height() - 1};

bool OneColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
        }
    }
    return true;
}

// The ring around a chosen prophet's flower shows in the window's pixels of
// that marker's place.
bool RingShows(const QImage& client, const QRect& markerPlace)
{
    const QRect place = markerPlace & client.rect();
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            if (client.pixel(x, y) == RingRed)
                return true;
        }
    }
    return false;
}

bool AnyLook(const QImage&)
{
    return true;
}

class PictureWalk {
public:
    PictureWalk(DesktopSession& desktop, const ChildProcess& program)
        : m_desktop(desktop)
        , m_walk(desktop, program)
    {}

    // The window, the program's only one, once it shows.
    std::optional<ClientWindow> await(const WindowLook& look, std::chrono::milliseconds timeout)
    {
        std::optional<ClientWindow> window = m_walk.waitForOnlyWindow(look, timeout);
        if (!window)
            m_error = QStringLiteral("the %1 did not show").arg(QLatin1String(look.name));
        return window;
    }

    // The window's client area once it is the active window, has drawn
    // itself, shows what ready() waits for and has settled, as the picture
    // of its look.
    bool take(const WindowLook& look, const ClientWindow& window,
              const std::function<bool(const QImage&)>& ready = AnyLook)
    {
        XDriver& x = m_desktop.driver();
        x.movePointer(PointerAside);
        QImage shown;
        QDeadlineTimer quiet(QuietPeriod);
        const bool settled = waitUntil(
            [&] {
                const QImage now = m_walk.grabClientArea(window);
                if (x.activeWindow() != window.id || OneColour(now) || !ready(now) ||
                    now != shown) {
                    shown = now;
                    quiet.setRemainingTime(QuietPeriod);
                    return false;
                }
                return quiet.hasExpired();
            },
            DefaultTimeout + QuietPeriod);
        if (!settled) {
            m_error = QStringLiteral("the %1 did not settle").arg(window.describe());
            return false;
        }
        shown.setText(QLatin1String(DrawnWithKey), DrawnWithHere());
        const auto named =
            std::find_if(ReadmePictureLooks.begin(), ReadmePictureLooks.end(),
                         [&](const ReadmePictureLook& picture) { return picture.window == &look; });
        m_pictures.push_back({QLatin1String(named->fileName), shown});
        return true;
    }

    void clickIn(const ClientWindow& window, QPoint designed) { m_walk.clickIn(window, designed); }
    bool waitUntilDrawn(const ClientWindow& main) { return m_walk.waitUntilDrawn(main); }

    std::vector<ReadmePicture> pictures() const { return m_pictures; }
    QString error() const { return m_error; }

private:
    DesktopSession& m_desktop;
    ProgramWalk m_walk;
    std::vector<ReadmePicture> m_pictures;
    QString m_error;
};

} // namespace

QString DrawnWithHere()
{
    return QStringLiteral("Qt %1, %2")
        .arg(QLatin1String(qVersion()), QSysInfo::prettyProductName());
}

std::vector<ReadmePicture> TakeReadmePictures(const QString& program, QString* error)
{
    DesktopSession desktop(PictureScreen);
    if (!desktop.start()) {
        *error = QStringLiteral("no desktop: ") + desktop.error();
        return {};
    }
    ChildProcess running;
    if (!running.start(program, {}, desktop.programEnvironment())) {
        *error = QStringLiteral("cannot start ") + program;
        return {};
    }
    PictureWalk walk(desktop, running);
    const auto fail = [&] {
        *error = walk.error();
        return std::vector<ReadmePicture>();
    };

    // The first window waits for the toolkit's start.
    const std::optional<ClientWindow> start = walk.await(StartWindow, StartUpTimeout);
    if (!start || !walk.take(StartWindow, *start))
        return fail();
    walk.clickIn(*start, StartEnterButton);

    const std::optional<ClientWindow> introduction = walk.await(IntroductionWindow, DefaultTimeout);
    if (!introduction || !walk.take(IntroductionWindow, *introduction))
        return fail();
    walk.clickIn(*introduction, IntroductionEnterPicture);

    // The main window with the list's first prophet, Adam, chosen: his
    // biography in its box and his flower ringed.
    const std::optional<ClientWindow> main = walk.await(MainWindow, DefaultTimeout);
    if (!main || !walk.waitUntilDrawn(*main))
        return fail();
    walk.clickIn(*main, FirstListRow);
    if (!walk.take(MainWindow, *main,
                   [](const QImage& shown) { return RingShows(shown, AdamMarker.place); }))
        return fail();
    walk.clickIn(*main, InformationPicture.click);

    const std::optional<ClientWindow> information = walk.await(InformationWindow, DefaultTimeout);
    if (!information || !walk.take(InformationWindow, *information))
        return fail();

    return walk.pictures();
}

bool SaveReadmePicture(const ReadmePicture& picture, const QString& folder, QString* error)
{
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot make the folder ") + folder;
        return false;
    }
    QImageWriter writer(QDir(folder).filePath(picture.fileName), "png");
    // The strongest compression (for a PNG file the least quality is zlib's
    // level 9): the files are committed.
    writer.setQuality(0);
    if (!writer.write(picture.image)) {
        *error = QStringLiteral("cannot write %1: %2").arg(writer.fileName(), writer.errorString());
        return false;
    }
    return true;
}

} // namespace qelvaran::e2e
