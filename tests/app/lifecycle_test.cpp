// The application's activation, deactivation and exit, as armed by the
// calculator screen's build.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/screen_fixture.h"

namespace quilvane {
namespace {

using platform::app_event;
using testing::screen_fixture;

TEST(Lifecycle, the_background_saves_and_follows_no_resize_until_active_again)
{
    screen_fixture screen;
    document_class& doc = *screen.doc;
    calculator_screen& ui = *screen.screen;
    platform::runtime& rt = *screen.runtime;
    const std::filesystem::path data = screen.folder / "quilvane_dat.txt";
    ASSERT_TRUE(rt.app_event_attached(app_event::activate));
    ASSERT_TRUE(rt.app_event_attached(app_event::deactivate));
    ASSERT_TRUE(rt.app_event_attached(app_event::exit));

    rt.raise_app_event(app_event::activate);
    EXPECT_FALSE(rt.app_event_attached(app_event::activate)) << "answered once per arming";

    ui.ma_textFields[0]->set_text("3");
    doc.mg_bgcolor = 2;
    rt.raise_app_event(app_event::deactivate);
    ASSERT_TRUE(std::filesystem::exists(data));
    EXPECT_EQ(doc.ma_mg_Coefficients[0][0].value, "3");
    EXPECT_TRUE(rt.app_event_attached(app_event::activate));

    screen.stage->resize(640, 410);
    EXPECT_EQ(doc.mg_screen_width, 410) << "no layout while in the background";

    rt.raise_app_event(app_event::activate);
    screen.stage->resize(641, 410);
    EXPECT_EQ(doc.mg_screen_width, 641);
    EXPECT_EQ(doc.mg_orientation, 1);
    EXPECT_TRUE(screen.shown("field_0_0"));
}

TEST(Lifecycle, exit_saves_and_no_deactivation_follows)
{
    screen_fixture screen;
    platform::runtime& rt = *screen.runtime;
    const std::filesystem::path data = screen.folder / "quilvane_dat.txt";
    rt.raise_app_event(app_event::exit);
    ASSERT_TRUE(std::filesystem::exists(data));
    std::filesystem::remove(data);
    rt.raise_app_event(app_event::deactivate);
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_FALSE(screen.doc->resize_handler_attached());

    // A rebuild re-arms what the exit removed.
    screen.screen->clear_screen(true);
    screen.screen->init_app(false);
    EXPECT_TRUE(rt.app_event_attached(app_event::deactivate));
}

TEST(Lifecycle, a_gone_application_leaves_no_handler_behind)
{
    screen_fixture screen;
    screen.shell.reset();
    for (app_event e : {app_event::activate, app_event::deactivate, app_event::exit})
        EXPECT_FALSE(screen.runtime->app_event_attached(e));
    EXPECT_FALSE(screen.stage->resize_attached());
    screen.stage->resize(640, 410);   // nothing left to call
}

}  // namespace
}  // namespace quilvane
