// An open list of the settings view covers nothing that stays on screen: at
// every size and in every language, each control that its rows would lie
// over, wholly or in part, is hidden while it is open (so no letters of a
// label peek out at the rows' sides), and closing the list puts back exactly
// what was shown before.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "i18n/languages.h"
#include "support/screen_fixture.h"
#include "support/screen_sizes.h"
#include "support/settings_steps.h"

namespace quilvane {
namespace {

using testing::layout_sizes;
using testing::screen_fixture;
using testing::screen_setup;
using testing::screen_size;

struct list_names {
    const char* list;
    const char* closed;
    const char* opened;
};

const list_names lists[] = {
    {"btn_language", "m_Triangle21", "m_Triangle22"},
    {"btn_DecimalPlaces", "m_Triangle31", "m_Triangle32"},
    {"btn_AnglesFormat", "m_Triangle41", "m_Triangle42"},
    {"btn_Format", "m_Triangle51", "m_Triangle52"},
};

// The full-screen layers under every control.
const std::set<std::string> backgrounds = {"btn_bg", "r_main_bg", "r_bg2", "r_toolbar"};

// More than a pixel of rounding in both directions.
bool overlap(const platform::object_info& o, const platform::rect& r)
{
    const double tolerance = 1;
    return o.x + o.width > r.x + tolerance && r.x + r.width > o.x + tolerance && o.y + o.height > r.y + tolerance &&
           r.y + r.height > o.y + tolerance;
}

std::string show(const platform::object_info& o)
{
    std::ostringstream out;
    out << o.name << " (" << o.x << "," << o.y << " " << o.width << "x" << o.height << ")";
    return out.str();
}

std::set<std::string> shown_names(const platform::stage& stage)
{
    std::set<std::string> names;
    for (const platform::object_info& o : stage.objects())
        if (o.visible)
            names.insert(o.name);
    return names;
}

class OpenLists : public ::testing::TestWithParam<int> {};

TEST_P(OpenLists, CoverNoControlThatStaysShown)
{
    for (const screen_size& s : layout_sizes) {
        screen_setup setup;
        setup.width = s.width;
        setup.height = s.height;
        setup.language = GetParam();
        setup.os = s.os;
        screen_fixture screen(setup);
        testing::open_settings(screen);
        const std::set<std::string> before = shown_names(*screen.stage);
        for (const list_names& l : lists) {
            SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + ", " + l.list);
            auto* list = dynamic_cast<platform::drop_down_list*>(screen.stage->find(l.list));
            ASSERT_TRUE(list);
            ASSERT_TRUE(screen.stage->tap(l.closed));
            ASSERT_TRUE(list->is_open());

            // The open rows, as the session dump lists them: below the face, one row height each.
            const platform::rect face = list->stage_bounds();
            const int shown = std::min(list->row_count(), static_cast<int>(list->items().size()));
            const platform::rect rows{face.x, face.y + face.height, list->open_width() > 0 ? list->open_width() : face.width,
                                      shown * list->row_height()};
            ASSERT_GT(rows.height, 0);
            for (const platform::object_info& o : screen.stage->objects()) {
                if (!o.visible || backgrounds.count(o.name) || o.name == l.list || o.name == l.opened)
                    continue;
                EXPECT_FALSE(overlap(o, rows)) << show(o) << " under the rows " << rows.y << " to " << rows.y + rows.height;
            }
            list->close();
            EXPECT_EQ(shown_names(*screen.stage), before) << "closing puts back what the opening hid";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, OpenLists, ::testing::Range(0, language_count),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(language_code(info.param));
                         });

}  // namespace
}  // namespace quilvane
