// SPDX-FileCopyrightText: 2026 The Qelvaran developers
//
// SPDX-License-Identifier: MIT

// Drives an X display from outside, as a user and a window manager's pager
// would: reads the client windows through the window manager's EWMH
// properties, sends real input through XTest, reads the screen's pixels and
// asks the window manager to close or activate windows. Xlib stays inside the
// implementation so that its macros never meet Qt's headers.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct _XDisplay;

namespace qelvaran::e2e {

using WindowId = unsigned long;

// A top-level window as the window manager manages it.
struct ClientWindow {
    WindowId id = 0;
    QString title;      // _NET_WM_NAME
    qint64 pid = 0;     // _NET_WM_PID, 0 when not set
    QStringList states; // _NET_WM_STATE atom names
    QRect clientArea;   // in root coordinates
    bool viewable = false;

    QString describe() const;
};

// A request to the window manager to activate a window (_NET_ACTIVE_WINDOW),
// as every client on the display sees it go to the root window.
struct ActivationRequest {
    WindowId window = 0;
    long source = 0;             // 1 an application, 2 a pager, 0 unknown
    unsigned long timestamp = 0; // the user's action it answers, 0 for none
};

class XDriver {
public:
    // Returns nullptr while the display does not accept connections.
    static std::unique_ptr<XDriver> connect(const QString& displayName);
    ~XDriver();
    XDriver(const XDriver&) = delete;
    XDriver& operator=(const XDriver&) = delete;

    QSize screenSize() const;

    // True once an EWMH window manager has announced itself on the root.
    bool windowManagerRunning();
    // Whether the window manager answers a request within the timeout: it
    // has handled everything sent to it before.
    bool windowManagerAnswers(std::chrono::milliseconds timeout);
    // Returns once the window manager has handled everything sent to it so
    // far, and the events its own requests caused (false if it did not
    // answer in time).
    bool syncWithWindowManager();

    // The managed windows in _NET_CLIENT_LIST order; windows destroyed while
    // they are read are left out.
    std::vector<ClientWindow> clientWindows();
    std::optional<ClientWindow> describe(WindowId window);
    // The top-level windows of a process (by _NET_WM_PID), found in the
    // window tree itself rather than through a window manager's lists, and
    // whether or not they are mapped.
    std::vector<ClientWindow> windowsOfProcess(qint64 pid);
    // _NET_CLIENT_LIST_STACKING: bottom to top.
    std::vector<WindowId> stackingOrder();
    // _NET_ACTIVE_WINDOW, 0 when no window is active.
    WindowId activeWindow();
    // The activation requests sent since the driver connected, in order.
    std::vector<ActivationRequest> activationRequests();
    // The X server's time now, as an event of it carries it.
    unsigned long serverTime();
    // A text property of a window ("_NET_STARTUP_ID"), empty when not set.
    QString textProperty(WindowId window, const char* property);
    // A text property of the root window, which the desktop's services set
    // for their clients ("AT_SPI_BUS"): read, set (as STRING) and removed.
    QByteArray rootProperty(const char* property);
    // Pings a client window (_NET_WM_PING) and waits for its answer: once it
    // has answered, the client has read every event the X server sent it
    // before the ping (its activation among them). False when no answer came.
    bool ping(WindowId window, std::chrono::milliseconds timeout);
    void setRootProperty(const char* property, const QByteArray& value);
    void removeRootProperty(const char* property);

    // Real input: a left click (or another button) at a root position, and a
    // key given by its keysym name ("Down", "c") with modifiers held
    // ("Control_L").
    void click(QPoint rootPosition, unsigned button = 1);
    void pressKey(const QString& keysym, const QStringList& modifiers = {});
    // Moves the pointer without clicking.
    void movePointer(QPoint rootPosition);
    // Presses the left button at one root position, moves the pointer in a
    // few steps to another and releases it there.
    void drag(QPoint from, QPoint to);

    // The window that owns a selection ("PRIMARY", "CLIPBOARD"), 0 for none.
    WindowId selectionOwner(const char* selection);

    // What the screen shows in a rectangle of the root window.
    QImage grab(const QRect& rootRectangle);
    QImage grabScreen() { return grab(QRect(QPoint(0, 0), screenSize())); }

    // Requests to the window manager, sent as a pager would.
    void closeWindow(WindowId window);    // _NET_CLOSE_WINDOW
    void activateWindow(WindowId window); // _NET_ACTIVE_WINDOW

    // A plain top-level window of this process, standing for another
    // application: filled with one colour, placed where asked.
    WindowId createPlainWindow(const QRect& rootRectangle, const QColor& colour,
                               const QString& title);
    void destroyWindow(WindowId window);

    // Records every geometry the window manager gives the client's frame
    // from now on; frameTrail() returns them in order, in root coordinates,
    // starting with the frame as it stands when the watch begins. The record
    // outlives the window.
    void watchFrame(WindowId client);
    std::vector<QRect> frameTrail(WindowId client);

private:
    explicit XDriver(_XDisplay* display);
    unsigned long atom(const char* name);
    std::vector<unsigned long> windowListProperty(WindowId window, const char* property);
    QString stringProperty(WindowId window, const char* property);
    void sendToRoot(WindowId window, const char* messageType, std::vector<long> data);
    void readEvents();

    _XDisplay* m_display;
    WindowId m_root;
    WindowId m_syncWindow = 0;
    std::map<WindowId, WindowId> m_watchedFrames;         // frame -> client
    std::map<WindowId, std::vector<QRect>> m_frameTrails; // by client
    std::vector<ActivationRequest> m_activationRequests;
    std::vector<unsigned long> m_pongs; // the time stamps of the answers to pings
};

} // namespace qelvaran::e2e
