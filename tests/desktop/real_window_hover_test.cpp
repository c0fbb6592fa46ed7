// Hover in a real window on an X display (Xvfb): the pointer moved by the
// window system, not by events sent to the view, so a move without a button
// reaches the stage only if its viewport tracks the mouse.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>

#include <functional>

#include "platform/push_button.h"
#include "platform/qt/stage_impl.h"
#include "platform/qt/surface_view.h"
#include "platform/qt_app.h"
#include "platform/stage.h"

namespace {

using namespace platform;

qt_app& app()
{
    static qt_app* a = new qt_app(app_options{.offscreen = false, .show = false});
    return *a;
}

// Events processed until the condition holds, for at most two seconds.
bool comes_true(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

TEST(RealWindowHover, TheOverLookFollowsThePointerTheWindowSystemMoves)
{
    app();
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs an X display (run under xvfb-run with QT_QPA_PLATFORM=xcb)";
    stage screen{300, 200};
    push_button key;
    key.set_name("7");
    key.set_size(100, 100);
    key.set_skins({.fill = 0x101010});
    key.set_skin(look::over, {.fill = 0x20c020});
    screen.add(key);
    QWidget* viewport = screen.self().view->viewport();
    ASSERT_TRUE(comes_true([&] { return viewport->isVisible(); }));

    QCursor::setPos(viewport->mapToGlobal(QPoint(250, 150)));
    ASSERT_TRUE(comes_true([&] { return viewport->underMouse(); }));
    QCursor::setPos(viewport->mapToGlobal(QPoint(50, 50)));
    EXPECT_TRUE(comes_true([&] { return key.current_look() == look::over; }));
    QCursor::setPos(viewport->mapToGlobal(QPoint(250, 150)));
    EXPECT_TRUE(comes_true([&] { return key.current_look() == look::up; }));
}

}  // namespace
