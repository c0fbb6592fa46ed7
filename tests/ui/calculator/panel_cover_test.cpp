// The results panel covers the field area: in the panel view nothing under it
// may show in the strip between the mode buttons and the panel's top.

#include <gtest/gtest.h>

#include <QImage>

#include <string>

#include "support/screen_script.h"

namespace quilvane {
namespace {
using testing::on_stage;

using testing::run_steps;
using testing::screen_fixture;
using testing::screen_setup;

struct cover_case {
    const char* name;
    int width;
    int height;
    const char* os;
};

const cover_case cover_cases[] = {
    {"phone_portrait", 410, 640, "Linux"},
    {"phone_landscape", 640, 410, "Linux"},
    {"notched_phone_landscape", 2436, 1125, "iPhone OS iPhone10,3"},
    {"notched_phone_portrait", 1125, 2436, "iPhone OS iPhone10,3"},
};

TEST(PanelCover, NothingPeeksOutAboveThePanel)
{
    for (const cover_case& c : cover_cases) {
        SCOPED_TRACE(c.name);
        screen_setup setup;
        setup.width = c.width;
        setup.height = c.height;
        setup.os = c.os;
        screen_fixture screen(setup);
        // A failed solve opens the panel with its message.
        run_steps(screen, {"tap field_0_0", "type 5", "tap field_2_0", "type 4", "key ="});
        ASSERT_TRUE(screen.screen->results_panel().on_screen);

        const platform::rect mode_button = on_stage<platform::push_button>(*screen.stage, "ma_btnFormats[0]")->stage_bounds();
        const platform::rect panel = testing::panel_box(screen);
        const QImage image = screen.picture().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(image.isNull());
        const QRgb screen_colour = image.pixel(static_cast<int>(panel.x) + 1, static_cast<int>(panel.y) - 1);
        int strays = 0;
        for (int y = static_cast<int>(mode_button.y + mode_button.height) + 1; y < static_cast<int>(panel.y); ++y)
            for (int x = static_cast<int>(panel.x); x < static_cast<int>(panel.x + panel.width); ++x)
                if (image.pixel(x, y) != screen_colour)
                    ++strays;
        EXPECT_EQ(strays, 0) << "pixels of what the panel covers between y " << mode_button.y + mode_button.height
                             << " and " << panel.y;

        // Back in the fields view every caption shows again.
        run_steps(screen, {"tap btn_bg"});
        for (const char* title : {"title_0_0", "title_1_0"})
            EXPECT_TRUE(screen.shown(title)) << title;
    }
}

}  // namespace
}  // namespace quilvane
