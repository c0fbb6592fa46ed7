// The captions as a reader sees them on the screen: accents over capitals
// drawn whole, the captions of one row on one baseline in every script and
// clear of the frames below them, and the right-angle mark one crisp pixel.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "i18n/languages.h"
#include "platform/stage.h"
#include "platform/text_field.h"
#include "results/palette.h"
#include "support/screen_fixture.h"
#include "support/screen_script.h"

namespace quilvane {
namespace {
using testing::on_stage;

using testing::screen_fixture;
using testing::screen_setup;

// Black text on the screen's white: anti-aliased edges included.
bool is_ink(QRgb pixel)
{
    return qGray(pixel) < 160 && std::abs(qRed(pixel) - qBlue(pixel)) < 40;
}

// The smallest rectangle of ink inside area (empty when none).
QRect ink_in(const QImage& p, QRect area)
{
    QRect box;
    area = area.intersected(p.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (is_ink(p.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

QRect whole_pixels(const platform::object_info& o)
{
    const int left = static_cast<int>(std::floor(o.x));
    const int top = static_cast<int>(std::floor(o.y));
    return QRect(left, top, static_cast<int>(std::ceil(o.x + o.width)) - left,
                 static_cast<int>(std::ceil(o.y + o.height)) - top);
}

// The caption's ink on screen: in its columns, from a line above its box
// (where an accent may rise) down to the frame of its field, which covers the rest.
QRect caption_ink(const screen_fixture& screen, const QImage& p, int field)
{
    const std::string n = std::to_string(field);
    const auto title = screen.shown("title_" + n + "_0");
    const auto frame = screen.shown("rect_" + n + "_0");
    if (!title || !frame)
        return {};
    const QRect box = whole_pixels(*title);
    const int line = static_cast<int>(std::ceil(title->height));
    return ink_in(p, QRect(box.left(), box.top() - line / 2, box.width(),
                           static_cast<int>(std::floor(frame->y)) - (box.top() - line / 2)));
}

// The same caption drawn whole: alone, on a second line of a box three
// lines tall, so that neither the box's edges nor a frame can cut it. The
// rectangle is where its ink lies across the box, and how tall it is.
QRect whole_ink(const screen_fixture& screen, int field)
{
    const platform::text_field& title = *on_stage<platform::text_field>(*screen.stage, "ma_Titles[" + std::to_string(field) + "]");
    const int width = static_cast<int>(std::ceil(title.width()));
    const int height = static_cast<int>(std::ceil(3 * title.height()));
    platform::stage alone(width, height, false);
    alone.set_background(0xffffff);
    platform::text_field copy;
    copy.set_size(title.width(), height);
    copy.set_default_format(title.format());
    copy.set_html("<br>" + title.html());
    alone.add(copy);
    const auto file = screen.folder.parent_path() / "alone.png";
    if (!alone.screenshot(file.string()))
        return {};
    const QImage p = QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
    return ink_in(p, p.rect());
}

// Drawn whole: as wide and as tall as the caption drawn alone, at the same place across.
void expect_whole(const QRect& on_screen, const QRect& box, const QRect& alone)
{
    ASSERT_FALSE(alone.isEmpty());
    EXPECT_EQ(on_screen.left() - box.left(), alone.left());
    EXPECT_EQ(on_screen.width(), alone.width());
    EXPECT_EQ(on_screen.height(), alone.height()) << "the ink is cut";
}

struct accent_case {
    const char* language;
    int field;
    const char* caption;
    friend void PrintTo(const accent_case& c, std::ostream* os) { *os << c.language << " \"" << c.caption << '"'; }
};

class AccentsOnCapitals : public ::testing::TestWithParam<accent_case> {};

// The accent rises above the line's ascent, past the box's top gutter: a
// caption that fits its box keeps it ("Ängulo" read for "Ângulo").
TEST_P(AccentsOnCapitals, AreDrawnWhole)
{
    const accent_case c = GetParam();
    for (const auto& [width, height] : {std::pair{410, 640}, std::pair{360, 640}, std::pair{1080, 2400},
                                        std::pair{640, 410}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        screen_setup setup;
        setup.width = width;
        setup.height = height;
        setup.language = language_index_of_code(c.language);
        screen_fixture screen(setup);
        const auto title = screen.shown("title_" + std::to_string(c.field) + "_0");
        ASSERT_TRUE(title);
        ASSERT_EQ(title->text, c.caption);
        const QImage p = screen.picture().convertToFormat(QImage::Format_RGB32);
        expect_whole(caption_ink(screen, p, c.field), whole_pixels(*title), whole_ink(screen, c.field));
    }
}

INSTANTIATE_TEST_SUITE_P(Captions, AccentsOnCapitals,
                         ::testing::Values(accent_case{"cs", 3, "Úhel α "}, accent_case{"es", 3, "Ángulo α "},
                                           accent_case{"pt", 7, "Área "}, accent_case{"pt", 3, "Ângulo α "},
                                           accent_case{"pt", 4, "Ângulo β "}),
                         [](const auto& info) {
                             return std::string(info.param.language) + "_" + std::to_string(info.param.field);
                         });

struct row_case {
    const char* language;
    int width, height;
    friend void PrintTo(const row_case& c, std::ostream* os)
    {
        *os << c.language << " " << c.width << "x" << c.height;
    }
};

class CaptionRows : public ::testing::TestWithParam<row_case> {};

// A caption whose letters one face only partly has was drawn with glyphs of
// two, its baseline 2 to 3 px low, its descenders and parentheses under the
// frame. Every caption's ink lies whole in its box, above its field's frame,
// and the captions of one row whose texts carry parentheses (which reach
// highest and lowest in every face) share the top and bottom of their ink.
TEST_P(CaptionRows, ShareOneBaselineAndStayInTheirBoxes)
{
    const row_case c = GetParam();
    for (int mode = 0; mode < 2; ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        screen_setup setup;
        setup.width = c.width;
        setup.height = c.height;
        setup.mode = mode;
        setup.language = language_index_of_code(c.language);
        screen_fixture screen(setup);
        const QImage p = screen.picture().convertToFormat(QImage::Format_RGB32);
        struct drawn {
            int field;
            double row;
            QRect ink;
        };
        std::vector<drawn> bracketed;
        for (int field = 0; field < 8; ++field) {
            const std::string n = std::to_string(field);
            const auto title = screen.shown("title_" + n + "_0");
            const auto frame = screen.shown("rect_" + n + "_0");
            if (!title || !frame)
                continue;
            SCOPED_TRACE(title->text);
            const QRect ink = caption_ink(screen, p, field);
            ASSERT_FALSE(ink.isEmpty());
            const QRect box = whole_pixels(*title);
            // All of the caption's ink shows, in its box: none of it under the frame.
            expect_whole(ink, box, whole_ink(screen, field));
            EXPECT_GE(ink.left(), box.left());
            EXPECT_LE(ink.right(), box.right());
            EXPECT_GE(ink.top(), box.top());
            if (title->text.find('(') != std::string::npos)
                bracketed.push_back({field, title->y, ink});
        }
        for (const drawn& a : bracketed)
            for (const drawn& b : bracketed)
                if (a.field < b.field && a.row == b.row) {
                    SCOPED_TRACE("fields " + std::to_string(a.field) + " and " + std::to_string(b.field));
                    EXPECT_LE(std::abs(a.ink.top() - b.ink.top()), 1);
                    EXPECT_LE(std::abs(a.ink.bottom() - b.ink.bottom()), 1);
                }
        if (mode == 0) {
            EXPECT_GE(bracketed.size(), 2u) << "the height and base captions hold parentheses";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, CaptionRows,
                         ::testing::Values(row_case{"el", 410, 640}, row_case{"zh", 410, 640},
                                           row_case{"ja", 410, 640}, row_case{"ko", 410, 640},
                                           row_case{"el", 640, 410}, row_case{"zh", 640, 410},
                                           row_case{"ja", 640, 410}, row_case{"ko", 640, 410},
                                           row_case{"el", 360, 640}, row_case{"ja", 360, 640},
                                           row_case{"en", 360, 640}),
                         [](const auto& info) {
                             return std::string(info.param.language) + "_" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

struct mark_case {
    int width, height, input_mode;
    friend void PrintTo(const mark_case& c, std::ostream* os)
    {
        *os << c.width << "x" << c.height << " input mode " << c.input_mode + 1;
    }
};

class RightAngleMark : public ::testing::TestWithParam<mark_case> {};

// Two level and plumb strokes of one pixel of the outline colour, nothing
// paler beside them: smoothing drew two pale pixels for each.
TEST_P(RightAngleMark, IsOneCrispPixelOfTheOutlineColour)
{
    const mark_case c = GetParam();
    screen_setup setup;
    setup.width = c.width;
    setup.height = c.height;
    setup.input_mode = c.input_mode;
    screen_fixture screen(setup);
    const auto mark = screen.shown("mark_2");
    ASSERT_TRUE(mark);
    const QImage p = screen.picture().convertToFormat(QImage::Format_RGB32);
    const theme_colors& roles = mga_color[static_cast<std::size_t>(setup.theme)];
    const bool on_figure = c.input_mode == 1 && c.height > c.width;
    const QRgb outline = platform::colour_of(std::string(on_figure ? roles.bgcolor : roles.btncolor));
    const QRgb fill = platform::colour_of(std::string(on_figure ? roles.btncolor : roles.bgcolor));
    const QRect box = whole_pixels(*mark);
    ASSERT_GE(box.width(), 8);
    ASSERT_GE(box.height(), 8);
    auto colour = [&p](int x, int y) { return p.pixel(x, y) & 0xffffffu; };
    // The strokes' own pixels lie within this of the box's top left.
    const int inner = 3;
    // Away from their ends, where they meet each other and the triangle's thick outline.
    const int end = inner + std::min(box.width(), box.height()) / 4;
    for (int y = box.top() + inner; y <= box.bottom() - end; ++y) {
        int strokes = 0;
        for (int x = box.left(); x <= box.left() + inner; ++x) {
            EXPECT_TRUE(colour(x, y) == outline || colour(x, y) == fill)
                << "pale pixel at " << x << "," << y << ": " << std::hex << colour(x, y);
            strokes += colour(x, y) == outline;
        }
        EXPECT_EQ(strokes, 1) << "the upright stroke at row " << y;
    }
    for (int x = box.left() + inner; x <= box.right() - end; ++x) {
        int strokes = 0;
        for (int y = box.top(); y <= box.top() + inner; ++y) {
            EXPECT_TRUE(colour(x, y) == outline || colour(x, y) == fill)
                << "pale pixel at " << x << "," << y << ": " << std::hex << colour(x, y);
            strokes += colour(x, y) == outline;
        }
        EXPECT_EQ(strokes, 1) << "the level stroke at column " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RightAngleMark,
                         ::testing::Values(mark_case{410, 640, 0}, mark_case{410, 640, 1}, mark_case{640, 410, 0},
                                           mark_case{360, 640, 0}, mark_case{1080, 2400, 0},
                                           mark_case{1080, 2400, 1}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    "_mode" + std::to_string(info.param.input_mode + 1);
                         });

}  // namespace
}  // namespace quilvane
