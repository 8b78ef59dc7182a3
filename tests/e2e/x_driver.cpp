// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

#include "tests/e2e/x_driver.h"

#include "tests/e2e/wait.h"

#include <QtGlobal>
#include <algorithm>
#include <unistd.h>

// Xlib last: its macros (None, Bool, Status, ...) must not reach Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace qelvaran::e2e {

namespace {

// EWMH: requests from a pager or a taskbar, which a window manager obeys
// like the user's own actions.
constexpr long SourcePager = 2;

// Windows vanish while they are read (the program under test unloads them
// whenever it likes). Such requests fail and are reported through their
// results; the default handler would end the test process instead.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

// Xlib allocations, freed by XFree.
struct XFreeDeleter {
    void operator()(void* data) const
    {
        if (data)
            XFree(data);
    }
};
template <typename T> using XPointer = std::unique_ptr<T, XFreeDeleter>;

struct XImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

// The position of the lowest set bit of a visual's colour mask.
int MaskShift(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

int Channel(unsigned long pixel, unsigned long mask)
{
    const unsigned long maximum = mask >> MaskShift(mask);
    return maximum ? int(((pixel & mask) >> MaskShift(mask)) * 255 / maximum) : 0;
}

unsigned long PixelOf(const Visual& visual, const QColor& colour)
{
    const auto part = [](int value, unsigned long mask) {
        const unsigned long maximum = mask >> MaskShift(mask);
        return ((unsigned long)value * maximum / 255) << MaskShift(mask);
    };
    return part(colour.red(), visual.red_mask) | part(colour.green(), visual.green_mask) |
           part(colour.blue(), visual.blue_mask);
}

// A window's rectangle on the screen, its X border included: X gives the
// border's outer corner as the position but leaves the border out of the size.
QRect OuterFrame(int x, int y, int width, int height, int borderWidth)
{
    return {x, y, width + 2 * borderWidth, height + 2 * borderWidth};
}

} // namespace

QString ClientWindow::describe() const
{
    return QStringLiteral("window 0x%1 \"%2\" pid %3, client area %4,%5 %6x%7, %8, states [%9]")
        .arg(id, 0, 16)
        .arg(title)
        .arg(pid)
        .arg(clientArea.x())
        .arg(clientArea.y())
        .arg(clientArea.width())
        .arg(clientArea.height())
        .arg(viewable ? QStringLiteral("viewable") : QStringLiteral("not viewable"),
             states.join(u' '));
}

std::unique_ptr<XDriver> XDriver::connect(const QString& displayName)
{
    Display* display = XOpenDisplay(displayName.toLocal8Bit().constData());
    if (!display)
        return nullptr;
    XSetErrorHandler(IgnoreError);
    return std::unique_ptr<XDriver>(new XDriver(display));
}

XDriver::XDriver(Display* display)
    : m_display(display)
    , m_root(DefaultRootWindow(display))
{
    // Frames are the root's children: their moves come as the root's
    // substructure events.
    XSelectInput(m_display, m_root, SubstructureNotifyMask);
    // Never mapped: it only carries the window manager's answers.
    m_syncWindow = XCreateSimpleWindow(m_display, m_root, 0, 0, 1, 1, 0, 0, 0);
    XSync(m_display, False);
}

XDriver::~XDriver()
{
    XDestroyWindow(m_display, m_syncWindow);
    XCloseDisplay(m_display);
}

QSize XDriver::screenSize() const
{
    // Asked of the server: the size Xlib learnt at the connection is not
    // brought up to date when xrandr changes it.
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(m_display, m_root, &root, &x, &y, &width, &height, &border, &depth)) {
        const int screen = DefaultScreen(m_display);
        return {DisplayWidth(m_display, screen), DisplayHeight(m_display, screen)};
    }
    return {int(width), int(height)};
}

unsigned long XDriver::atom(const char* name)
{
    return XInternAtom(m_display, name, False);
}

namespace {

// A window property as Xlib hands it over, freed with it.
struct Property {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    XPointer<unsigned char> data;
};

Property ReadProperty(Display* display, WindowId window, Atom name)
{
    Property property;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, window, name, 0, 1 << 16, False, AnyPropertyType,
                           &property.type, &property.format, &property.count, &remaining, &data);
    property.data.reset(data);
    if (status != Success)
        property.format = 0;
    return property;
}

} // namespace

std::vector<unsigned long> XDriver::windowListProperty(WindowId window, const char* property)
{
    const Property read = ReadProperty(m_display, window, atom(property));
    if (read.format != 32)
        return {};
    // Xlib hands 32-bit items over as longs.
    const auto* values = reinterpret_cast<const unsigned long*>(read.data.get());
    return {values, values + read.count};
}

QString XDriver::stringProperty(WindowId window, const char* property)
{
    const Property read = ReadProperty(m_display, window, atom(property));
    if (read.format != 8)
        return {};
    const auto* text = reinterpret_cast<const char*>(read.data.get());
    return read.type == atom("UTF8_STRING") ? QString::fromUtf8(text, qsizetype(read.count))
                                            : QString::fromLatin1(text, qsizetype(read.count));
}

bool XDriver::windowManagerRunning()
{
    // The check window names itself in the same property when the manager
    // is really there, not a stale property of one that has gone.
    const auto check = windowListProperty(m_root, "_NET_SUPPORTING_WM_CHECK");
    if (check.empty())
        return false;
    const auto self = windowListProperty(check.front(), "_NET_SUPPORTING_WM_CHECK");
    return !self.empty() && self.front() == check.front();
}

bool XDriver::windowManagerAnswers(std::chrono::milliseconds timeout)
{
    // The manager answers a frame extents request by setting the property,
    // after everything that reached it before.
    XDeleteProperty(m_display, m_syncWindow, atom("_NET_FRAME_EXTENTS"));
    sendToRoot(m_syncWindow, "_NET_REQUEST_FRAME_EXTENTS", {});
    return waitUntil(
        [&] { return !windowListProperty(m_syncWindow, "_NET_FRAME_EXTENTS").empty(); }, timeout);
}

bool XDriver::syncWithWindowManager()
{
    // The second request follows the events caused by what the manager itself
    // did before the first.
    return windowManagerAnswers(DefaultTimeout) && windowManagerAnswers(DefaultTimeout);
}

std::optional<ClientWindow> XDriver::describe(WindowId window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(m_display, window, &attributes))
        return std::nullopt;
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    if (!XTranslateCoordinates(m_display, window, m_root, 0, 0, &rootX, &rootY, &child))
        return std::nullopt;

    ClientWindow client;
    client.id = window;
    client.title = stringProperty(window, "_NET_WM_NAME");
    if (client.title.isEmpty())
        client.title = stringProperty(window, "WM_NAME");
    const auto pid = windowListProperty(window, "_NET_WM_PID");
    client.pid = pid.empty() ? 0 : qint64(pid.front());
    for (const unsigned long state : windowListProperty(window, "_NET_WM_STATE")) {
        const XPointer<char> name(XGetAtomName(m_display, state));
        client.states.append(QString::fromLatin1(name.get()));
    }
    client.clientArea = QRect(rootX, rootY, attributes.width, attributes.height);
    client.viewable = attributes.map_state == IsViewable;
    return client;
}

std::vector<ClientWindow> XDriver::clientWindows()
{
    std::vector<ClientWindow> clients;
    for (const WindowId window : windowListProperty(m_root, "_NET_CLIENT_LIST")) {
        if (auto client = describe(window))
            clients.push_back(std::move(*client));
    }
    return clients;
}

std::vector<ClientWindow> XDriver::windowsOfProcess(qint64 pid)
{
    // A reparenting window manager puts each client inside a frame: the
    // clients are the root's children or their children.
    const auto children = [this](WindowId parent) {
        Window root = 0;
        Window parentOfParent = 0;
        Window* list = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, parent, &root, &parentOfParent, &list, &count))
            return std::vector<WindowId>{};
        const XPointer<Window> owned(list);
        return std::vector<WindowId>(list, list + count);
    };
    std::vector<ClientWindow> found;
    for (const WindowId topLevel : children(m_root)) {
        std::vector<WindowId> candidates{topLevel};
        const std::vector<WindowId> inside = children(topLevel);
        candidates.insert(candidates.end(), inside.begin(), inside.end());
        for (const WindowId window : candidates) {
            const auto owner = windowListProperty(window, "_NET_WM_PID");
            if (owner.empty() || qint64(owner.front()) != pid)
                continue;
            if (auto client = describe(window))
                found.push_back(std::move(*client));
        }
    }
    return found;
}

std::vector<WindowId> XDriver::stackingOrder()
{
    return windowListProperty(m_root, "_NET_CLIENT_LIST_STACKING");
}

WindowId XDriver::activeWindow()
{
    const auto active = windowListProperty(m_root, "_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : active.front();
}

std::vector<ActivationRequest> XDriver::activationRequests()
{
    readEvents();
    return m_activationRequests;
}

unsigned long XDriver::serverTime()
{
    // A property change is answered with an event that carries the time.
    XSelectInput(m_display, m_syncWindow, PropertyChangeMask);
    const Atom property = atom("QELVARAN_E2E_TIME");
    XChangeProperty(m_display, m_syncWindow, property, XA_CARDINAL, 32, PropModeAppend, nullptr, 0);
    XEvent event;
    XWindowEvent(m_display, m_syncWindow, PropertyChangeMask, &event);
    XSelectInput(m_display, m_syncWindow, NoEventMask);
    return event.xproperty.time;
}

QString XDriver::textProperty(WindowId window, const char* property)
{
    return stringProperty(window, property);
}

QByteArray XDriver::rootProperty(const char* property)
{
    const Property read = ReadProperty(m_display, m_root, atom(property));
    if (read.format != 8)
        return {};
    return QByteArray(reinterpret_cast<const char*>(read.data.get()), qsizetype(read.count));
}

void XDriver::setRootProperty(const char* property, const QByteArray& value)
{
    XChangeProperty(m_display, m_root, atom(property), XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(value.constData()), int(value.size()));
    XSync(m_display, False);
}

void XDriver::removeRootProperty(const char* property)
{
    XDeleteProperty(m_display, m_root, atom(property));
    XSync(m_display, False);
}

bool XDriver::ping(WindowId window, std::chrono::milliseconds timeout)
{
    // Each ping carries a time stamp of its own, so that its answer is known.
    static unsigned long pings = 0;
    const unsigned long stamp = ++pings;
    // The answer goes to whoever takes the root window's structure events.
    XSelectInput(m_display, m_root, SubstructureNotifyMask | StructureNotifyMask);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(atom("_NET_WM_PING"));
    event.xclient.data.l[1] = long(stamp);
    event.xclient.data.l[2] = long(window);
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XSync(m_display, False);
    return waitUntil(
        [&] {
            readEvents();
            return std::find(m_pongs.cbegin(), m_pongs.cend(), stamp) != m_pongs.cend();
        },
        timeout);
}

void XDriver::click(QPoint rootPosition, unsigned button)
{
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), rootPosition.x(), rootPosition.y(),
                         CurrentTime);
    XTestFakeButtonEvent(m_display, button, True, CurrentTime);
    XTestFakeButtonEvent(m_display, button, False, CurrentTime);
    XSync(m_display, False);
}

void XDriver::pressKey(const QString& keysym, const QStringList& modifiers)
{
    const auto keycode = [this](const QString& name) {
        const KeyCode code =
            XKeysymToKeycode(m_display, XStringToKeysym(name.toLatin1().constData()));
        if (code == 0)
            qFatal("No key on this display produces the keysym %s", qPrintable(name));
        return code;
    };
    for (const QString& modifier : modifiers)
        XTestFakeKeyEvent(m_display, keycode(modifier), True, CurrentTime);
    XTestFakeKeyEvent(m_display, keycode(keysym), True, CurrentTime);
    XTestFakeKeyEvent(m_display, keycode(keysym), False, CurrentTime);
    for (auto modifier = modifiers.crbegin(); modifier != modifiers.crend(); ++modifier)
        XTestFakeKeyEvent(m_display, keycode(*modifier), False, CurrentTime);
    XSync(m_display, False);
}

void XDriver::movePointer(QPoint rootPosition)
{
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), rootPosition.x(), rootPosition.y(),
                         CurrentTime);
    XSync(m_display, False);
}

void XDriver::drag(QPoint from, QPoint to)
{
    constexpr int Steps = 10;
    const int screen = DefaultScreen(m_display);
    XTestFakeMotionEvent(m_display, screen, from.x(), from.y(), CurrentTime);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XSync(m_display, False);
    for (int step = 1; step <= Steps; ++step) {
        const QPoint at = from + (to - from) * step / Steps;
        // A pause between the moves, as a hand makes: the toolkit may fold
        // moves that arrive together into one.
        usleep(20'000);
        XTestFakeMotionEvent(m_display, screen, at.x(), at.y(), CurrentTime);
        XSync(m_display, False);
    }
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
}

WindowId XDriver::selectionOwner(const char* selection)
{
    return XGetSelectionOwner(m_display, atom(selection));
}

QImage XDriver::grab(const QRect& rootRectangle)
{
    const QRect area = rootRectangle & QRect(QPoint(0, 0), screenSize());
    if (area.isEmpty())
        return {};
    const std::unique_ptr<XImage, XImageDeleter> image(
        XGetImage(m_display, m_root, area.x(), area.y(), unsigned(area.width()),
                  unsigned(area.height()), AllPlanes, ZPixmap));
    if (!image)
        return {};
    const Visual& visual = *DefaultVisual(m_display, DefaultScreen(m_display));
    QImage result(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            line[x] = qRgb(Channel(pixel, visual.red_mask), Channel(pixel, visual.green_mask),
                           Channel(pixel, visual.blue_mask));
        }
    }
    return result;
}

void XDriver::sendToRoot(WindowId window, const char* messageType, std::vector<long> data)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(messageType);
    event.xclient.format = 32;
    for (std::size_t i = 0; i < data.size() && i < 5; ++i)
        event.xclient.data.l[i] = data[i];
    XSendEvent(m_display, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(m_display, False);
}

void XDriver::closeWindow(WindowId window)
{
    sendToRoot(window, "_NET_CLOSE_WINDOW", {CurrentTime, SourcePager});
}

void XDriver::activateWindow(WindowId window)
{
    sendToRoot(window, "_NET_ACTIVE_WINDOW", {SourcePager, CurrentTime, 0});
}

WindowId XDriver::createPlainWindow(const QRect& rootRectangle, const QColor& colour,
                                    const QString& title)
{
    const Visual& visual = *DefaultVisual(m_display, DefaultScreen(m_display));
    const Window window = XCreateSimpleWindow(
        m_display, m_root, rootRectangle.x(), rootRectangle.y(), unsigned(rootRectangle.width()),
        unsigned(rootRectangle.height()), 0, 0, PixelOf(visual, colour));

    const QByteArray name = title.toUtf8();
    XStoreName(m_display, window, name.constData());
    XChangeProperty(m_display, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(name.constData()),
                    int(name.size()));
    const long pid = long(getpid());
    XChangeProperty(m_display, window, atom("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    // A position the user asked for: the window manager keeps it instead of
    // placing the window itself.
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = rootRectangle.x();
    hints.y = rootRectangle.y();
    hints.width = rootRectangle.width();
    hints.height = rootRectangle.height();
    XSetWMNormalHints(m_display, window, &hints);

    XMapWindow(m_display, window);
    XSync(m_display, False);
    return window;
}

void XDriver::destroyWindow(WindowId window)
{
    XDestroyWindow(m_display, window);
    XSync(m_display, False);
}

void XDriver::watchFrame(WindowId client)
{
    // The frame is the client's ancestor that is a child of the root.
    WindowId frame = client;
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display, frame, &root, &parent, &children, &count))
            return;
        XFree(children);
        if (parent == root || parent == 0)
            break;
        frame = parent;
    }
    readEvents(); // earlier moves of the frame are not part of the record
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(m_display, frame, &attributes))
        return;
    m_watchedFrames[frame] = client;
    m_frameTrails[client] = {OuterFrame(attributes.x, attributes.y, attributes.width,
                                        attributes.height, attributes.border_width)};
}

std::vector<QRect> XDriver::frameTrail(WindowId client)
{
    readEvents();
    const auto found = m_frameTrails.find(client);
    return found == m_frameTrails.end() ? std::vector<QRect>{} : found->second;
}

void XDriver::readEvents()
{
    XSync(m_display, False);
    while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
        // Where a frame goes once it is off the screen is no longer the
        // window's way.
        if (event.type == UnmapNotify || event.type == DestroyNotify) {
            m_watchedFrames.erase(event.xany.type == UnmapNotify ? event.xunmap.window
                                                                 : event.xdestroywindow.window);
            continue;
        }
        if (event.type == ClientMessage &&
            event.xclient.message_type == atom("_NET_ACTIVE_WINDOW")) {
            m_activationRequests.push_back({event.xclient.window, event.xclient.data.l[0],
                                            static_cast<unsigned long>(event.xclient.data.l[1])});
            continue;
        }
        // A client answers a ping by sending it back to the root window.
        if (event.type == ClientMessage && event.xclient.window == m_root &&
            event.xclient.message_type == atom("WM_PROTOCOLS") &&
            static_cast<unsigned long>(event.xclient.data.l[0]) == atom("_NET_WM_PING")) {
            m_pongs.push_back(static_cast<unsigned long>(event.xclient.data.l[1]));
            continue;
        }
        if (event.type != ConfigureNotify)
            continue;
        const auto watched = m_watchedFrames.find(event.xconfigure.window);
        if (watched == m_watchedFrames.end())
            continue;
        const QRect frame =
            OuterFrame(event.xconfigure.x, event.xconfigure.y, event.xconfigure.width,
                       event.xconfigure.height, event.xconfigure.border_width);
        std::vector<QRect>& trail = m_frameTrails[watched->second];
        if (trail.empty() || trail.back() != frame)
            trail.push_back(frame);
    }
}

} // namespace qelvaran::e2e
