// The placement as every platform runs it, with the window manager's own call
// (SetWindowPos on Windows) replaced by a recorder: what that call is given,
// and that Qt counts the window as shown on top when it is made.
#include "form.h"
#include "topmost.h"

#include <QApplication>
#include <QtTest>

#include <vector>

using namespace qelvaran;

namespace {

struct PlacementCall {
    void* handle;
    int x, y, cx, cy;
    bool visibleToQt;
    bool staysOnTop;
    bool showsWithoutActivating;
    void* handleAtCall;
};

std::vector<PlacementCall> g_calls;
QWidget* g_window = nullptr;

class PlainForm : public Form {
public:
    PlainForm(Frame frame, float left, float top, float width, float height)
        : Form(WindowKind::Main, frame, left, top, width, height)
    {}
    void formLoad() override {}
};

} // namespace

void RecordPlacement(void* windowHandle, int x, int y, int cx, int cy)
{
    g_calls.push_back({windowHandle, x, y, cx, cy, g_window->isVisible(),
                       g_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                       g_window->testAttribute(Qt::WA_ShowWithoutActivating),
                       reinterpret_cast<void*>(g_window->winId())});
}

class TestTopmostPlacement : public QObject {
    Q_OBJECT

private slots:
    void init();
    void showTopmost_data();
    void showTopmost();
};

void TestTopmostPlacement::init()
{
    g_calls.clear();
}

void TestTopmostPlacement::showTopmost_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<QRectF>("clientTwips");

    QTest::newRow("fixed frame") << int(Form::Frame::Fixed) << QRectF(1500, 1200, 6000, 4500);
    QTest::newRow("no frame") << int(Form::Frame::None) << QRectF(4710, 3360, 2355, 1320);
}

void TestTopmostPlacement::showTopmost()
{
    QFETCH(int, frame);
    QFETCH(QRectF, clientTwips);

    PlainForm window(Form::Frame(frame), clientTwips.x(), clientTwips.y(), clientTwips.width(),
                     clientTwips.height());
    g_window = &window;
    const PixelPlacement placement = TopmostPlacement(window);
    const QRect clientArea = window.geometry();

    ShowTopmost(window, RecordPlacement);

    QCOMPARE(g_calls.size(), std::size_t(1));
    const PlacementCall& call = g_calls.front();
    QCOMPARE(call.handle, call.handleAtCall);
    QCOMPARE(call.handle, reinterpret_cast<void*>(window.winId()));
    QCOMPARE(call.x, placement.x);
    QCOMPARE(call.y, placement.y);
    QCOMPARE(call.cx, placement.cx);
    QCOMPARE(call.cy, placement.cy);
    // Qt is in step with what the window manager is told.
    QVERIFY(call.visibleToQt);
    QVERIFY(call.staysOnTop);
    QVERIFY(call.showsWithoutActivating);

    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), clientArea);
    QVERIFY(QApplication::activeWindow() != &window);
    g_window = nullptr;
}

QTEST_MAIN(TestTopmostPlacement)
#include "test_topmost_placement.moc"
