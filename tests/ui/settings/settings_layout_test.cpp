// The settings screen holds together on every screen from a small phone to
// the large tablet, in both orientations, both views and all 19 languages:
// no two visible controls overlap, everything stays on the screen, and every
// text fits its box (labels on one line, button and list texts within their
// faces, the version and the rights notice on their two lines).

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "i18n/catalogue.h"
#include "i18n/languages.h"
#include "platform/qt/qt_font.h"
#include "support/screen_fixture.h"
#include "support/screen_sizes.h"
#include "support/settings_steps.h"
#include "ui/settings/settings_design.h"
#include "ui/settings/settings_skins.h"

namespace quilvane {
namespace {

using testing::layout_sizes;
using testing::screen_fixture;
using testing::screen_setup;
using testing::screen_size;

// Sub-pixel rounding of text measures, not lost ink.
constexpr double slack = 0.5;
// The gap the text fields keep between their box and their text.
constexpr double gutter = 2;

struct box {
    std::string name;
    platform::rect r;
};

std::string show(const box& b)
{
    std::ostringstream out;
    out << b.name << " (" << b.r.x << "," << b.r.y << " " << b.r.width << "x" << b.r.height << ")";
    return out.str();
}

bool overlap(const platform::rect& a, const platform::rect& b)
{
    // Touching edges are no overlap; a pixel of rounding is none either.
    const double tolerance = 1;
    return a.x + a.width > b.x + tolerance && b.x + b.width > a.x + tolerance && a.y + a.height > b.y + tolerance &&
           b.y + b.height > a.y + tolerance;
}

double line_height(const platform::text_format& format)
{
    return QFontMetricsF(platform::qt_font(format)).height();
}

double advance(const platform::text_format& format, const std::string& text)
{
    return QFontMetricsF(platform::qt_font(format)).horizontalAdvance(QString::fromStdString(text));
}

// The settings row whose font a text button's label takes.
int button_row(const std::string& name)
{
    if (name == "btn_terms")
        return srow_terms;
    if (name == "m_HelpBtn")
        return srow_help;
    if (name == "m_OtherBtn")
        return srow_other_apps;
    return srow_ok;
}

class SettingsLayout : public ::testing::TestWithParam<int> {};

TEST_P(SettingsLayout, ControlsStayApartOnTheScreenAndEveryTextFits)
{
    const int language = GetParam();
    for (const screen_size& s : layout_sizes)
        for (const bool about : {false, true}) {
            SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + (about ? ", about" : ", settings"));
            screen_setup setup;
            setup.width = s.width;
            setup.height = s.height;
            setup.language = language;
            setup.os = s.os;
            screen_fixture screen(setup);
            testing::open_settings(screen);
            if (about) {
                ASSERT_TRUE(screen.stage->tap("btn_about"));
            }
            const settings_screen& ui = screen.shell->settings;
            const document_class& doc = *screen.doc;
            const std::vector<layout_row>& rows = screen.layout->mgla_scene[1][static_cast<std::size_t>(doc.device.mg_orientation)];

            std::vector<box> boxes;
            // Labels by the line their text takes: the list they head starts below it.
            for (const list_group& g : ui.groups) {
                if (!g.label->visible())
                    continue;
                EXPECT_EQ(g.label->line_count(), 1) << g.label->text();
                EXPECT_LE(g.label->natural_width(), g.label->width() + slack) << g.label->text();
                platform::rect ink = g.label->stage_bounds();
                ink.height = gutter + line_height(g.label->format());
                boxes.push_back({g.label->name(), ink});
                boxes.push_back({g.list->name(), g.list->stage_bounds()});
                // The indicators sit inside their list's face, and the centred
                // texts of the list keep clear of them.
                const platform::rect face = g.list->stage_bounds();
                const platform::rect mark = g.closed->stage_bounds();
                const double room = 2 * (mark.x - (face.x + face.width / 2)) - 4;
                const platform::text_format list_format = settings_text_format(rows[srow_language].font, 0);
                for (const platform::list_item& item : g.list->items())
                    EXPECT_LE(advance(list_format, item.label), room + slack) << g.list->name() << ": " << item.label;
                EXPECT_LE(line_height(list_format), g.list->row_height() + slack);
                EXPECT_GE(mark.x, face.x + face.width / 2);
                EXPECT_LE(mark.x + mark.width, face.x + face.width);
                EXPECT_GE(mark.y, face.y);
                EXPECT_LE(mark.y + mark.height, face.y + face.height);
            }
            if (ui.m_colors->visible()) {
                EXPECT_EQ(ui.m_colors->line_count(), 1);
                EXPECT_LE(ui.m_colors->natural_width(), ui.m_colors->width() + slack) << ui.m_colors->text();
                platform::rect ink = ui.m_colors->stage_bounds();
                ink.height = gutter + line_height(ui.m_colors->format());
                boxes.push_back({"m_colors", ink});
            }
            for (const auto& swatch : ui.ma_btn_colors)
                if (swatch->visible())
                    boxes.push_back({swatch->name(), swatch->stage_bounds()});
            for (const auto* b : {&ui.btn_terms, &ui.btn_ok, &ui.btn_about, &ui.m_HelpBtn, &ui.m_OtherBtn}) {
                const platform::push_button& button = **b;
                if (!button.visible())
                    continue;
                boxes.push_back({button.name(), button.stage_bounds()});
                const platform::text_format f = settings_text_format(rows[button_row(button.name())].font, 0);
                // Inside the 2-pixel edges, with a little air.
                EXPECT_LE(advance(f, button.label()), button.width() - 8 + slack) << button.name() << ": "
                                                                                  << button.label();
                EXPECT_LE(line_height(f), button.height() - 4 + slack) << button.name();
            }
            for (const auto* t : {&ui.m_app_version, &ui.m_rights}) {
                if (!*t || !(*t)->on_stage() || !(*t)->visible())
                    continue;
                EXPECT_EQ((*t)->line_count(), 2) << (*t)->text();
                EXPECT_LE(2 * line_height((*t)->format()) + 2 * gutter, (*t)->height() + slack) << (*t)->text();
            }
            if (about && ui.m_rights)
                boxes.push_back({"m_rights", ui.m_rights->stage_bounds()});
            if (about)
                boxes.push_back({"mb_app_version", ui.mb_app_version->stage_bounds()});

            for (const box& b : boxes) {
                EXPECT_GE(b.r.x, doc.device.mg_LEFT - slack) << show(b);
                EXPECT_GE(b.r.y, doc.device.mg_TOP - slack) << show(b);
                EXPECT_LE(b.r.x + b.r.width, doc.device.mg_LEFT + doc.device.mg_screen_width + slack) << show(b);
                EXPECT_LE(b.r.y + b.r.height, doc.device.mg_TOP + doc.device.mg_screen_height + slack) << show(b);
            }
            for (std::size_t i = 0; i < boxes.size(); ++i)
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_FALSE(overlap(boxes[i].r, boxes[j].r)) << show(boxes[i]) << " and " << show(boxes[j]);
        }
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsLayout, ::testing::Range(0, language_count),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(language_code(info.param));
                         });

}  // namespace
}  // namespace quilvane
