// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// The program's windows driven in one process, for the figures of README.md.
//
//   bench_windows create [count] [--warm]  create, load and unload the main window
//   bench_windows decode [count] [--warm]  the floor: decode its pictures and icon alone
//   bench_windows choose [rounds]          choose every prophet in turn, with the repaint
//   bench_windows soak [trips]             main -> information -> main, resident memory
//   bench_windows slide [count]            the exit picture's slide: wall and CPU time
//
// --pixmap-cache KiB sets the limit of the toolkit's pixmap cache (10240 KiB
// unless set), for telling its filling from other growth; --pace ms lets the
// soak idle that long after each round trip, as between a user's clicks, so
// that the toolkit's timers run (the pixmap cache drops the keys of what it
// evicted every 30 seconds).
//
// Creation and decoding start each repetition with the toolkit's pixmap cache
// emptied, so every picture is decoded as on a first load; --warm keeps it.
#include "content/dense_twin.h"
#include "content/window_layout.h"
#include "shell/controls/image_control.h"
#include "shell/controls/list_box.h"
#include "shell/controls/text_box.h"
#include "shell/fonts.h"
#include "shell/form.h"
#include "shell/startup.h"
#include "shell/window_lifetime.h"
#include "support/clicks.h"
#include "support/controls.h"
#include "windows/window_set.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

using namespace qelvaran;

namespace {

// ---- reporting -------------------------------------------------------------

void Report(const char* what, std::vector<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    const double count = double(nanoseconds.size());
    const double mean =
        double(std::accumulate(nanoseconds.begin(), nanoseconds.end(), qint64(0))) / count;
    std::printf("%s: n=%zu median=%.1f us mean=%.1f us min=%.1f us p90=%.1f us\n", what,
                nanoseconds.size(), double(nanoseconds[nanoseconds.size() / 2]) / 1e3, mean / 1e3,
                double(nanoseconds.front()) / 1e3,
                double(nanoseconds[nanoseconds.size() * 9 / 10]) / 1e3);
}

// Resident memory of this process now, in KiB.
long ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Bytes of the heap in use now (allocated and not freed), in KiB; unlike the
// resident memory it does not count what the allocator keeps after a free.
long HeapInUseKiB()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
#else
    return -1;
#endif
}

// ---- creation against decoding ---------------------------------------------

void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Runs one measured repetition. Under callgrind started with
// --collect-atstart=no, instructions are counted inside these alone, so the
// warm-up and the bookkeeping stay out of the totals.
void Measured(const std::function<void()>& once)
{
    CALLGRIND_TOGGLE_COLLECT;
    once();
    CALLGRIND_TOGGLE_COLLECT;
}

// Show the main window, unload it, and let its deletion run.
void CreateAndUnloadMainWindow()
{
    Show(WindowKind::Main);
    Unload(*LoadedWindow(WindowKind::Main));
    Settle();
}

// The pictures the main window decodes: on a high-density screen (run with
// QT_SCALE_FACTOR=2) their twins drawn at twice the resolution.
QStringList MainWindowPictures()
{
    const bool dense = QGuiApplication::primaryScreen()->devicePixelRatio() > 1.0;
    QStringList names;
    for (std::size_t row = 0; row < Form1ImageCount; ++row) {
        const std::string_view picture = Form1Layout.Controls[row].Picture;
        names.append(QString::fromStdString(dense ? DenseTwinName(picture) : std::string(picture)));
    }
    return names;
}

// The same 31 pictures and the icon, with the toolkit's readers alone.
void DecodeMainWindowPictures(const QStringList& names)
{
    std::vector<QPixmap> pictures;
    pictures.reserve(std::size_t(names.size()));
    for (const QString& name : names)
        pictures.emplace_back(QStringLiteral(":/assets/") + name);
    const QIcon icon(QStringLiteral(":/assets/AppIcon.ico"));
    if (icon.isNull() || pictures.front().isNull())
        std::fprintf(stderr, "a picture did not decode\n");
}

int Repeat(const char* what, int count, bool warm, const std::function<void()>& once)
{
    for (int warmUp = 0; warmUp < 5; ++warmUp)
        once();
    std::vector<qint64> times;
    QElapsedTimer timer;
    for (int repetition = 0; repetition < count; ++repetition) {
        if (!warm)
            QPixmapCache::clear();
        timer.start();
        Measured(once);
        times.push_back(timer.nsecsElapsed());
    }
    Report(what, times);
    return 0;
}

// ---- choosing a prophet ------------------------------------------------------

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// Every pending event, the repaints included (they come as posted events).
void HandleEverythingPending()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QPoint RowPoint(ListBox& list, int row)
{
    const QRect rect = list.visualItemRect(list.item(row));
    return list.viewport()->mapTo(list.window(), rect.center());
}

// One choice: the click on the row, the list's handler and the repaint it
// causes.
void ChooseRow(QWidget& window, QPoint point)
{
    support::SendClick(support::TargetAt(window, point));
    HandleEverythingPending();
}

int Choose(int rounds)
{
    Show(WindowKind::Main);
    Form& window = *LoadedWindow(WindowKind::Main);
    auto& list = *window.findChild<ListBox*>(QStringLiteral("List1"));
    auto& text = *window.findChild<TextBox*>(QStringLiteral("Text1"));
    HandleEverythingPending();
    PaintCounter textPaints(text.viewport());

    std::vector<qint64> times;
    QElapsedTimer timer;
    int unpainted = 0;
    for (int round = 0; round < rounds + 1; ++round) {
        for (int row = 0; row < list.count(); ++row) {
            // Scrolling the row into sight is the user's doing, not the choice's.
            list.scrollToItem(list.item(row));
            HandleEverythingPending();
            const int paintsBefore = textPaints.paints;
            const QPoint point = RowPoint(list, row);
            timer.start();
            if (round > 0) // the first round warms up
                Measured([&] { ChooseRow(window, point); });
            else
                ChooseRow(window, point);
            const qint64 elapsed = timer.nsecsElapsed();
            if (list.listIndex() != row || textPaints.paints == paintsBefore)
                ++unpainted;
            if (round > 0) // the first round warms up
                times.push_back(elapsed);
        }
    }
    Report("choice with its repaint", times);
    if (unpainted > 0)
        std::printf("WARNING: %d choices were not made or not repainted\n", unpainted);
    return unpainted == 0 ? 0 : 1;
}

// ---- the soak ----------------------------------------------------------------

// One round trip through the real windows: the information picture, then the
// banner.
void RoundTrip()
{
    support::SendClickInMiddleOf(WindowKind::Main, QStringLiteral("Image5"));
    Settle();
    support::SendClickInMiddleOf(WindowKind::Information, QStringLiteral("Image2"));
    Settle();
}

// Handles events for a while, timers included, as the idle program does.
void Idle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

int Soak(int trips, int paceMilliseconds)
{
    InstallEndRule([] {});
    Show(WindowKind::Main);
    Settle();
    long afterTenth = 0;
    long heapAfterTenth = 0;
    for (int trip = 1; trip <= trips; ++trip) {
        RoundTrip();
        if (paceMilliseconds > 0)
            Idle(paceMilliseconds);
        if (!LoadedWindow(WindowKind::Main) || LoadedWindow(WindowKind::Information)) {
            std::fprintf(stderr, "round trip %d did not come back to the main window\n", trip);
            return 1;
        }
        if (trip == 10) {
            afterTenth = ResidentKiB();
            heapAfterTenth = HeapInUseKiB();
        }
    }
    const long afterLast = ResidentKiB();
    const long heapAfterLast = HeapInUseKiB();
    std::printf("soak: %d round trips, resident after the 10th %ld KiB, after the last %ld KiB, "
                "growth %ld KiB (pixmap cache limit %d KiB), top-level widgets %lld\n",
                trips, afterTenth, afterLast, afterLast - afterTenth, QPixmapCache::cacheLimit(),
                qlonglong(QApplication::topLevelWidgets().size()));
    std::printf("heap in use after the 10th %ld KiB, after the last %ld KiB, growth %ld KiB\n",
                heapAfterTenth, heapAfterLast, heapAfterLast - heapAfterTenth);
    Unload(*LoadedWindow(WindowKind::Main));
    Settle();
    return afterLast - afterTenth <= 1024 ? 0 : 1;
}

// ---- the slide ---------------------------------------------------------------

// CPU time of this process so far, in nanoseconds.
qint64 ProcessCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The exit picture clicked on a fresh main window, each time: how long the
// slide takes and how much of that the processor works. Where the window
// system's answer to a move is waited for, the process sleeps.
int Slide(int count)
{
    InstallEndRule([] {});
    std::vector<qint64> wall;
    std::vector<qint64> cpu;
    QElapsedTimer timer;
    for (int slide = 0; slide < count; ++slide) {
        Show(WindowKind::Main);
        Settle();
        const qint64 cpuBefore = ProcessCpuNanoseconds();
        timer.start();
        support::SendClickInMiddleOf(WindowKind::Main, QStringLiteral("Image6"));
        wall.push_back(timer.nsecsElapsed());
        cpu.push_back(ProcessCpuNanoseconds() - cpuBefore);
        if (LoadedWindow(WindowKind::Main)) {
            std::fprintf(stderr, "slide %d did not unload the main window\n", slide);
            return 1;
        }
        Settle();
    }
    const auto total = [](const std::vector<qint64>& times) {
        return double(std::accumulate(times.begin(), times.end(), qint64(0)));
    };
    Report("slide, wall time", wall);
    Report("slide, processor time", cpu);
    std::printf("processor time / wall time: %.2f\n", total(cpu) / total(wall));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("create");
    int count = 0;
    bool warm = false;
    int pixmapCacheKiB = 0;
    int paceMilliseconds = 0;
    for (int index = 2; index < argc; ++index) {
        const QByteArray argument(argv[index]);
        if (argument == "--warm")
            warm = true;
        else if (argument == "--pixmap-cache" && index + 1 < argc)
            pixmapCacheKiB = std::atoi(argv[++index]);
        else if (argument == "--pace" && index + 1 < argc)
            paceMilliseconds = std::atoi(argv[++index]);
        else
            count = argument.toInt();
    }

    RegisterWindows();
    int argumentCount = 1;
    QApplication application(argumentCount, argv);
    SetUpToolkit();
    // The program's own limit of the toolkit's pixmap cache, unless another
    // is asked for.
    if (pixmapCacheKiB > 0)
        QPixmapCache::setCacheLimit(pixmapCacheKiB);

    if (mode == "create")
        return Repeat("main window creation", count > 0 ? count : 200, warm,
                      CreateAndUnloadMainWindow);
    if (mode == "decode") {
        const QStringList names = MainWindowPictures();
        return Repeat("decoding alone", count > 0 ? count : 200, warm,
                      [&] { DecodeMainWindowPictures(names); });
    }
    if (mode == "choose")
        return Choose(count > 0 ? count : 20);
    if (mode == "soak")
        return Soak(count > 0 ? count : 1000, paceMilliseconds);
    if (mode == "slide")
        return Slide(count > 0 ? count : 10);
    std::fprintf(stderr, "usage: bench_windows create|decode|choose|soak|slide [count] [--warm] "
                         "[--pixmap-cache KiB] [--pace ms]\n");
    return 2;
}
