// The application's activation, deactivation and exit, as armed by the
// calculator screen's build.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/qt/stage_impl.h"
#include "platform/qt/surface_view.h"

#include "support/screen_fixture.h"
#include "support/screen_steps.h"

namespace quilvane {
namespace {
using testing::value_field;

using platform::app_event;
using testing::screen_fixture;

// Follows one round trip: the build arms the three events, activation uses up its handler,
// deactivation saves and arms activation again, and the next activation brings resizing back.
TEST(Lifecycle, TheBackgroundSavesAndFollowsNoResizeUntilActiveAgain)
{
    screen_fixture screen;
    document_class& doc = *screen.doc;
    platform::runtime& rt = *screen.runtime;
    const std::filesystem::path data = screen.folder / "quilvane_dat.txt";
    ASSERT_TRUE(rt.app_event_attached(app_event::activate));
    ASSERT_TRUE(rt.app_event_attached(app_event::deactivate));
    ASSERT_TRUE(rt.app_event_attached(app_event::exit));

    rt.raise_app_event(app_event::activate);
    EXPECT_FALSE(rt.app_event_attached(app_event::activate)) << "answered once per arming";

    // The text goes into the field only. The document holds "3" after the deactivation because
    // that step collects the field texts before it writes the file.
    value_field(screen, 0)->set_text("3");
    doc.display.mg_bgcolor = 2;
    rt.raise_app_event(app_event::deactivate);
    ASSERT_TRUE(std::filesystem::exists(data));
    EXPECT_EQ(doc.solving.ma_mg_Coefficients[0][0].value, "3");
    EXPECT_TRUE(rt.app_event_attached(app_event::activate));

    screen.stage->resize(640, 410);
    EXPECT_EQ(doc.device.mg_screen_width, 410) << "no layout while in the background";

    rt.raise_app_event(app_event::activate);
    // One pixel wider than the resize ignored above, so the width 641 can only come from this
    // resize and not from the activation catching up with 640.
    screen.stage->resize(641, 410);
    EXPECT_EQ(doc.device.mg_screen_width, 641);
    EXPECT_EQ(doc.device.mg_orientation, 1);
    EXPECT_TRUE(screen.shown("field_0_0"));
}

TEST(Lifecycle, ExitSavesAndNoDeactivationFollows)
{
    screen_fixture screen;
    platform::runtime& rt = *screen.runtime;
    const std::filesystem::path data = screen.folder / "quilvane_dat.txt";
    rt.raise_app_event(app_event::exit);
    ASSERT_TRUE(std::filesystem::exists(data));
    // Removing the file makes a second write visible: if the deactivation were still answered, the
    // file would be there again.
    std::filesystem::remove(data);
    rt.raise_app_event(app_event::deactivate);
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_FALSE(screen.doc->resize_handler_attached());

    // A rebuild re-arms what the exit removed.
    layout_target& rebuilt = *screen.screen;  // as the screen layout rebuilds it
    // The old widgets are torn down before the build, which is also the step that arms the events
    // again.
    rebuilt.tear_down();
    rebuilt.build(false);
    EXPECT_TRUE(rt.app_event_attached(app_event::deactivate));
}

TEST(Lifecycle, AGoneApplicationLeavesNoHandlerBehind)
{
    screen_fixture screen;
    // Destroys the application while the runtime and the stage live on, so a handler left in
    // either would refer to a destroyed object.
    screen.shell.reset();
    for (app_event e : {app_event::activate, app_event::deactivate, app_event::exit})
        EXPECT_FALSE(screen.runtime->app_event_attached(e));
    EXPECT_FALSE(screen.stage->resize_attached());
    screen.stage->resize(640, 410);  // nothing left to call
}

}  // namespace
}  // namespace quilvane

namespace quilvane {
namespace {

using platform::app_event;
using testing::screen_fixture;

// A file that cannot be opened gives an empty text, so the searches in the tests fail as ordinary
// expectations.
std::string read_all(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LifecycleHistory, TheBackgroundWritesTheHistoryAndARestartRestoresIt)
{
    std::filesystem::path folder;
    // Held by pointer at function scope so that the stage and the storage folder are still there
    // when the second runtime and document use them below.
    auto keep = std::make_unique<screen_fixture>();
    {
        screen_fixture& screen = *keep;
        folder = screen.folder;
        ASSERT_TRUE(testing::solve(screen, {{0, "3"}, {1, "4"}}));
        screen.doc->display.mg_bgcolor = 5;
        screen.runtime->raise_app_event(app_event::deactivate);
        EXPECT_NE(read_all(folder / "quilvane_dat.txt").find("btncolor_5_"), std::string::npos);
    }
    // A new process on the same storage: the state's construction reads the file.
    platform::qt_runtime rt(keep->stage.get(), [&] {
        // Points the second runtime at the first one's folder; the os and language are fixed so
        // that the host machine does not influence the result.
        platform::device_overrides o;
        o.data_dir = folder.string();
        o.os = "Linux";
        o.language = "en";
        return o;
    }());
    document_class restored(rt);
    EXPECT_EQ(restored.hist.mg_history_count, keep->doc->hist.mg_history_count);
    EXPECT_EQ(restored.hist.mg_history_count, 1);
    EXPECT_EQ(restored.display.mg_bgcolor, 5);
    ASSERT_FALSE(restored.hist.ma_mg_history.empty());
    // The sides 3 and 4 give sqrt(9 + 16) = 5 at index 2, so a computed value came back and not
    // just the two inputs.
    EXPECT_EQ(restored.hist.ma_mg_history[0].ma_mg_Coefficients[2].value, "5");
}

// Unlike a resize after activation, here the only turn happens in the background, so activation
// itself has to read the new size and lay the screen out.
TEST(LifecycleResize, ATurnInTheBackgroundIsLaidOutOnActivation)
{
    screen_fixture screen;
    document_class& doc = *screen.doc;
    screen.runtime->raise_app_event(app_event::deactivate);
    screen.stage->turn();
    EXPECT_EQ(doc.device.mg_orientation, 0) << "nothing follows the turn in the background";
    EXPECT_EQ(doc.device.mg_screen_width, 410);
    screen.runtime->raise_app_event(app_event::activate);
    EXPECT_EQ(doc.device.mg_orientation, 1);
    EXPECT_EQ(doc.device.mg_screen_width, 640);
    const auto field = screen.shown("field_0_0");
    ASSERT_TRUE(field);
    // The right edge must lie within the new width; a field positioned for another size could
    // stick out.
    EXPECT_LE(field->x + field->width, 640);
}

TEST(LifecycleSettings, DeactivationOnTheSettingsScreenWritesTheChoicesMadeThere)
{
    screen_fixture screen;
    ASSERT_TRUE(screen.stage->tap("btn_info"));
    ASSERT_EQ(screen.doc->device.mg_current_screen, 1);
    settings_screen& s = screen.shell->settings;
    // The list is opened before a row is picked, as a user would do it. Row 6 stands for 6 decimal
    // places, which the file shows as mg_DP_max_6.
    s.groups[list_decimal_places].list->open();
    s.groups[list_decimal_places].list->select_row(6);
    ASSERT_TRUE(screen.stage->tap("btncolor_2_0"));
    screen.runtime->raise_app_event(app_event::deactivate);
    const std::string saved = read_all(screen.folder / "quilvane_dat.txt");
    // The choices reach the file without the settings screen being left first, so the save cannot
    // rely on a step that runs on leaving it.
    EXPECT_NE(saved.find("btncolor_2_"), std::string::npos) << saved;
    EXPECT_NE(saved.find("mg_DP_max_6;"), std::string::npos) << saved;
    EXPECT_EQ(screen.doc->device.mg_current_screen, 1) << "still on the settings screen";
    // Back in front and turned: the settings screen comes back in the new size.
    screen.stage->turn();
    screen.runtime->raise_app_event(app_event::activate);
    EXPECT_EQ(screen.doc->device.mg_orientation, 1);
    EXPECT_TRUE(screen.shown("btn_language"));
    // The calculator's field must be absent, or activation would have rebuilt the calculator in
    // place of the screen the user was on.
    EXPECT_FALSE(screen.shown("field_0_0"));
}

TEST(LifecycleDesktop, ClosingTheWindowIsAnExitThatWritesTheDataFile)
{
    screen_fixture screen;
    screen.doc->display.mg_bgcolor = 1;
    QWidget* window = screen.stage->self().view;
    window->show();
    // Queued with a zero delay so that the window closes once the event loop is running; closing
    // it before exec would leave the loop waiting for a close that had already happened.
    QTimer::singleShot(0, window, [window] { window->close(); });
    // The event loop ends with the last window, as the desktop app's does.
    QApplication::exec();
    const std::string saved = read_all(screen.folder / "quilvane_dat.txt");
    EXPECT_NE(saved.find("btncolor_1_"), std::string::npos) << saved;
    EXPECT_FALSE(screen.runtime->app_event_attached(app_event::deactivate)) << "no deactivation follows the exit";
}

}  // namespace
}  // namespace quilvane
