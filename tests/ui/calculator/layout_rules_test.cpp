// The layout holds on every screen, in both orientations and input modes,
// checked on the scaled tables through the same box derivations the screen
// draws with: fields and captions stay apart and on the screen, below the
// mode buttons and clear of the keypad; the figure stays clear of the fields
// in input mode 1; in input mode 2 in portrait the fields stand on it.

#include <cctype>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <utility>

#include "ui/calculator/keypad_table.h"
#include "ui/calculator/calculator_design.h"
#include "ui/settings/settings_design.h"
#include "support/design_tables.h"
#include "ui/layout/row_scaling.h"
#include "ui/layout/safe_area.h"
#include "ui/calculator/screen_rects.h"
#include "ui/calculator/triangle_figure.h"
#include "support/case_names.h"

namespace quilvane {
namespace {

struct screen_case {
    const char* name;
    int width;
    int height;
    bool notched;  // an iPhone 10,3: the safe-area table applies
};

const screen_case screens[] = {
    {"phone 410x640", 410, 640, false},
    {"phone 640x410", 640, 410, false},
    {"iPhone10,3 portrait", 1125, 2436, true},
    {"iPhone10,3 landscape", 2436, 1125, true},
    {"tablet 768x1024", 768, 1024, false},
    {"tablet 1024x768", 1024, 768, false},
    {"phone 360x800", 360, 800, false},
    {"phone 800x360", 800, 360, false},
};

std::string show(const rect& r)
{
    std::ostringstream out;
    out << "(" << r.x << "," << r.y << " " << r.width << "x" << r.height << ")";
    return out.str();
}

// One field variant laid out on one screen.
struct laid_out {
    std::string where;
    int orientation = 0;
    int format = 0;  // solving mode
    int format3 = 0;  // input mode
    usable_area area;
    screen_scale scale;
    std::vector<layout_row> scene;
    field_rows fields;

    bool shown(int i) const { return !(format == 0 && i == 5); }
    bool fields_on_figure() const { return format3 == 1 && orientation == 0; }
    // The angle captions are not put on screen where the figure's corners name them.
    bool caption_shown(int i) const { return shown(i) && !(fields_on_figure() && i >= 3 && i <= 5); }

    figure_layout figure() const
    {
        const int first = corner_rows_of(format, format3);
        auto corner = [&](int k) {
            const layout_row& r = scene[first + k];
            return figure_corner{r.x, r.y, r.width, r.height, r.font};
        };
        const screen_scale s = scale;
        return layout_figure(
            format, format3, orientation, corner(0), corner(1), corner(2),
            [s](int v) { return s.X(v); }, [s](int v) { return s.Y(v); });
    }
};

void PrintTo(const laid_out& l, std::ostream* out) { *out << l.where; }

std::vector<laid_out> every_layout()
{
    const scene_table scene = testing::make_mga_scene();
    const field_table fields = make_mga_fields();
    std::vector<laid_out> all;
    for (const screen_case& sc : screens) {
        const int o = orientation_of(sc.width, sc.height);
        usable_area area{0, 0, sc.width, sc.height};
        if (sc.notched)
            area = apply_safe_area(safe_area_for(10.3, "10.3", sc.width, sc.height), sc.width, sc.height, o, 0, 0);
        const calculator_scaling scaled = scale_calculator(scene, fields, o, area);
        for (int format3 = 0; format3 < 2; ++format3)
            for (int format = 0; format < 2; ++format) {
                laid_out l;
                l.where = std::string(sc.name) + (format ? ", triangle" : ", right triangle") + (format3 ? ", input mode 2" : ", input mode 1");
                l.orientation = o;
                l.format = format;
                l.format3 = format3;
                l.area = area;
                l.scale = screen_scale{area.width, area.height, o};
                l.scene = scaled.scene;
                l.fields = scaled.fields[field_variant(format, format3)];
                all.push_back(l);
            }
    }
    return all;
}

std::vector<laid_out> layouts_where(bool fields_on_figure)
{
    std::vector<laid_out> some;
    for (const laid_out& l : every_layout())
        if (l.fields_on_figure() == fields_on_figure)
            some.push_back(l);
    return some;
}

class LayoutRules : public ::testing::TestWithParam<laid_out> {};
class FigureBesideFields : public ::testing::TestWithParam<laid_out> {};
class FieldsOnFigure : public ::testing::TestWithParam<laid_out> {};

// In drawing order (caption, frame, field for each field in turn), nothing
// drawn later covers an earlier frame or the showing part of an earlier
// caption. A caption's box may run under its own field and, in landscape,
// under the next field to the right, which covers only the caption's overhang.
TEST_P(LayoutRules, FieldsAndCaptionsDoNotCoverEachOther)
{
    const laid_out& l = GetParam();
    struct drawn {
        int field;
        bool caption;
        rect box;  // what it covers
        rect protected_;  // what must stay visible
    };
    std::vector<drawn> order;
    for (int i = 0; i < field_rows_count; ++i) {
        if (!l.shown(i))
            continue;
        const layout_row& f = l.fields[i];
        if (l.caption_shown(i))
            order.push_back({i, true, caption_rect(f, l.scale), caption_band(f, l.scale)});
        order.push_back({i, false, frame_extent(f, l.scale), frame_extent(f, l.scale)});
    }
    for (std::size_t a = 0; a < order.size(); ++a)
        for (std::size_t b = a + 1; b < order.size(); ++b) {
            if (order[a].field == order[b].field)
                continue;
            EXPECT_FALSE(overlaps(order[b].box, order[a].protected_))
                << l.where << ": " << (order[b].caption ? "caption " : "field ") << order[b].field << " "
                << show(order[b].box) << " covers " << (order[a].caption ? "caption " : "field ")
                << order[a].field << " " << show(order[a].protected_);
        }
}

TEST_P(LayoutRules, FieldsAndCaptionsStayOnTheScreenBelowTheModeButtons)
{
    const laid_out& l = GetParam();
    const rect screen{l.area.left, l.area.top, l.area.width, l.area.height};
    int below_buttons = 0;
    for (int row : {row_mode_button_0, row_mode_button_1}) {
        const layout_row& b = l.scene[row];
        below_buttons = std::max(below_buttons, b.y + b.height);
    }
    for (int i = 0; i < field_rows_count; ++i) {
        if (!l.shown(i))
            continue;
        const rect frame = frame_extent(l.fields[i], l.scale);
        EXPECT_TRUE(contains(screen, frame)) << l.where << ": field " << i << " " << show(frame);
        EXPECT_GE(frame.y, below_buttons) << l.where << ": field " << i;
        if (!l.caption_shown(i))
            continue;
        const rect band = caption_band(l.fields[i], l.scale);
        EXPECT_TRUE(contains(screen, band)) << l.where << ": caption " << i << " " << show(band);
        EXPECT_GE(band.y, below_buttons) << l.where << ": caption " << i << " " << show(band);
        EXPECT_GT(band.width, 0) << l.where << ": caption " << i;
        EXPECT_GT(band.height, 0) << l.where << ": caption " << i;
    }
}

// With the keypad up, fields 0 to 5 and their captions are what the user
// types into: they stay above the keypad's backing.
TEST_P(LayoutRules, InputFieldsStayClearOfTheKeypad)
{
    const laid_out& l = GetParam();
    const int key_height = l.scale.Y(make_buttons_standard()[l.format3][l.orientation].height);
    const rect keypad = keypad_rect(l.area, key_height);
    for (int i = 0; i < 6; ++i) {
        if (!l.shown(i))
            continue;
        const rect frame = frame_extent(l.fields[i], l.scale);
        EXPECT_FALSE(overlaps(frame, keypad)) << l.where << ": field " << i << " " << show(frame) << " keypad " << show(keypad);
        if (l.caption_shown(i)) {
            EXPECT_FALSE(overlaps(caption_rect(l.fields[i], l.scale), keypad)) << l.where << ": caption " << i;
        }
    }
}

std::vector<std::pair<std::string, rect>> figure_parts(const figure_layout& fig)
{
    std::vector<std::pair<std::string, rect>> parts;
    int min_x = fig.triangle[0].x, max_x = min_x, min_y = fig.triangle[0].y, max_y = min_y;
    for (const figure_point& p : fig.triangle) {
        min_x = std::min(min_x, p.x);
        max_x = std::max(max_x, p.x);
        min_y = std::min(min_y, p.y);
        max_y = std::max(max_y, p.y);
    }
    const int pad = (fig.outline + 1) / 2;  // the outline straddles the edges
    parts.push_back({"figure", rect{min_x - pad, min_y - pad, max_x - min_x + 2 * pad, max_y - min_y + 2 * pad}});
    const char* names[3] = {"alpha label", "beta label", "gamma label"};
    for (int k = 0; k < 3; ++k)
        if (k < 2 || fig.has_gamma)
            parts.push_back({names[k], turned_bounds(fig.corners[k])});
    if (fig.sides_shown)
        for (int k = 0; k < 3; ++k)
            parts.push_back({"side label " + std::to_string(k), turned_bounds(fig.sides[k])});
    return parts;
}

// Input mode 1 (and landscape, where input mode 2 looks the same): the figure
// and every label on it stay clear of the fields and their captions.
TEST_P(FigureBesideFields, FigureStaysClearOfTheFields)
{
    const laid_out& l = GetParam();
    const figure_layout fig = l.figure();
    for (const auto& [name, part] : figure_parts(fig))
        for (int i = 0; i < field_rows_count; ++i) {
            if (!l.shown(i))
                continue;
            EXPECT_FALSE(overlaps(part, frame_extent(l.fields[i], l.scale)))
                << l.where << ": " << name << " " << show(part) << " meets field " << i;
            if (l.caption_shown(i)) {
                EXPECT_FALSE(overlaps(part, caption_rect(l.fields[i], l.scale)))
                    << l.where << ": " << name << " " << show(part) << " meets caption " << i << " "
                    << show(caption_rect(l.fields[i], l.scale));
            }
        }
}

bool segment_meets(const rect& r, figure_point p, figure_point q)
{
    // Sample the segment finely enough for boxes of a few pixels.
    const int steps = 400;
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const double x = p.x + (q.x - p.x) * t;
        const double y = p.y + (q.y - p.y) * t;
        if (x >= r.x && x <= r.right() && y >= r.y && y <= r.bottom())
            return true;
    }
    return false;
}

bool inside_triangle(double x, double y, const std::array<figure_point, 3>& t)
{
    auto side = [&](figure_point a, figure_point b) {
        return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    };
    const double d1 = side(t[0], t[1]), d2 = side(t[1], t[2]), d3 = side(t[2], t[0]);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Input mode 2 in portrait: each side's field straddles its side (the base's
// just below it), each angle's field sits inside its own corner, perimeter
// and area stand below the figure, and no field hides a corner label.
TEST_P(FieldsOnFigure, FieldsStandOnTheFigure)
{
    const laid_out& l = GetParam();
    const figure_layout fig = l.figure();
    const figure_point T = fig.triangle[0], R = fig.triangle[1], L = fig.triangle[2];
    const rect f0 = field_rect(l.fields[0]), f1 = field_rect(l.fields[1]), f2 = field_rect(l.fields[2]);
    // Field 0 is the side opposite alpha (T to R), field 2 the one from L to T.
    EXPECT_TRUE(segment_meets(f0, T, R)) << l.where << ": field 0 " << show(f0);
    EXPECT_TRUE(segment_meets(f2, L, T)) << l.where << ": field 2 " << show(f2);
    EXPECT_GT(f1.y, R.y) << l.where << ": the base's field is below the base";
    EXPECT_LE(f1.y, R.y + l.scale.Y(15)) << l.where << ": the base's field is just below the base";
    EXPECT_GT(f1.x + f1.width / 2, L.x);
    EXPECT_LT(f1.x + f1.width / 2, R.x);

    const figure_point own_corner[3] = {L, T, R};  // alpha, beta, gamma
    for (int i = 3; i <= 5; ++i) {
        if (!l.shown(i))
            continue;
        const rect f = field_rect(l.fields[i]);
        const double cx = f.x + f.width / 2.0, cy = f.y + f.height / 2.0;
        // The whole field, not only its middle: a field that overhangs its
        // corner hides the sides it crosses.
        for (const auto& [x, y] : {std::pair{f.x, f.y}, std::pair{f.right(), f.y}, std::pair{f.x, f.bottom()},
                                   std::pair{f.right(), f.bottom()}})
            EXPECT_TRUE(inside_triangle(x, y, fig.triangle)) << l.where << ": field " << i << " " << show(f);
        auto dist = [&](figure_point p) { return std::hypot(p.x - cx, p.y - cy); };
        for (const figure_point& other : fig.triangle)
            EXPECT_LE(dist(own_corner[i - 3]), dist(other)) << l.where << ": field " << i << " is nearer another corner";
    }
    for (int i = 6; i <= 7; ++i)
        EXPECT_GT(frame_extent(l.fields[i], l.scale).y, R.y) << l.where << ": field " << i << " below the figure";

    for (int k = 0; k < 3; ++k) {
        if (k == 2 && !fig.has_gamma)
            continue;
        const rect label = turned_bounds(fig.corners[k]);
        for (int i = 0; i < field_rows_count; ++i) {
            if (!l.shown(i))
                continue;
            EXPECT_FALSE(overlaps(frame_extent(l.fields[i], l.scale), label))
                << l.where << ": field " << i << " hides corner label " << k << " " << show(label);
            if (l.caption_shown(i)) {
                EXPECT_FALSE(overlaps(caption_rect(l.fields[i], l.scale), label))
                    << l.where << ": caption " << i << " hides corner label " << k;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutRules, ::testing::ValuesIn(every_layout()),
                         test_support::case_names(&laid_out::where));
INSTANTIATE_TEST_SUITE_P(Screens, FigureBesideFields, ::testing::ValuesIn(layouts_where(false)),
                         test_support::case_names(&laid_out::where));
INSTANTIATE_TEST_SUITE_P(Screens, FieldsOnFigure, ::testing::ValuesIn(layouts_where(true)),
                         test_support::case_names(&laid_out::where));

}  // namespace
}  // namespace quilvane
