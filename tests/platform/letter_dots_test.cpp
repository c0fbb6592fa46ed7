// The dots and accents over i and j stay apart from the stem at every size
// the screen uses. Hinted, the Helvetica-like face snapped the dot of an "i"
// onto its stem at 10, 14, 16 and 18 px: "Settlngs", "Rlght Trlangle".

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/stage.h"
#include "platform/text_field.h"
#include "qt_env.h"

namespace {

struct dot_case {
    int size;
    bool bold;
    friend void PrintTo(const dot_case& c, std::ostream* os) { *os << c.size << " px" << (c.bold ? " bold" : ""); }
};

class LetterDots : public ::testing::TestWithParam<dot_case> {
protected:
    platform::qt_app& app = quilvane::testing::qt();  // before the stage
};

constexpr int cell = 40;  // one letter per cell, so that no letter's ink meets another's
constexpr int top = 10;
constexpr double gutter = 2;  // between a text field's box and its first line
constexpr double helvetica_ascent = 0.77;  // em above the baseline

// How dark each row of a cell is at its darkest pixel, 0 (white) to 255 (black).
std::vector<int> row_darkness(const QImage& p, int left)
{
    std::vector<int> rows(static_cast<std::size_t>(p.height()), 0);
    for (int y = 0; y < p.height(); ++y) {
        int& row = rows[static_cast<std::size_t>(y)];
        for (int x = left; x < left + cell && x < p.width(); ++x)
            row = std::max(row, 255 - qGray(p.pixel(x, y)));
    }
    return rows;
}

constexpr int inked = 100;  // a row at least this dark holds the letter's ink

// The mark over a stem, as the eye reads it: dark ink above the stem with a
// clearly lighter row between them. A merged dot reads as the top of an "l".
struct mark_reading {
    int mark = 0;  // darkness of the mark's darkest row
    int gap = 255;  // of the lightest row between it and the stem
    int stem = 0;  // of the stem's darkest row
};

// Read from the rows' darkness; middle is a row halfway up the stem, below any mark.
mark_reading read_mark(const std::vector<int>& rows, std::size_t middle)
{
    mark_reading r;
    if (middle >= rows.size() || rows[middle] < inked)
        return r;
    // The stem: the rows up from the middle as dark as it (to a fifth).
    r.stem = rows[middle];
    std::size_t stem_top = middle;
    while (stem_top > 0 && 5 * rows[stem_top - 1] >= 4 * r.stem)
        --stem_top;
    std::size_t peak = 0;
    for (std::size_t y = 0; y < stem_top; ++y)
        if (rows[y] > r.mark) {
            r.mark = rows[y];
            peak = y;
        }
    for (std::size_t y = peak + 1; y < stem_top; ++y)
        r.gap = std::min(r.gap, rows[y]);
    return r;
}

TEST_P(LetterDots, DotAndAccentsStandAboveTheStem)
{
    const dot_case c = GetParam();
    const std::string letters[] = {"i", "í", "ï", "j"};  // drawn as "iíïj", one to a cell
    platform::stage screen(cell * 4, 60);
    screen.set_background(0xffffff);
    std::vector<std::unique_ptr<platform::text_field>> fields;
    for (int k = 0; k < 4; ++k) {
        auto field = std::make_unique<platform::text_field>();
        field->move(cell * k, top);
        field->set_size(cell, 45);
        field->set_default_format({.face = "Helvetica", .size = double(c.size), .colour = 0x000000, .bold = c.bold});
        field->set_text(letters[k]);
        screen.add(*field);
        fields.push_back(std::move(field));
    }
    const QImage p = quilvane::testing::shot(screen);
    ASSERT_FALSE(p.isNull());
    const double baseline = top + gutter + helvetica_ascent * c.size;
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(letters[k]);
        const auto middle = static_cast<std::size_t>(baseline - 0.25 * c.size);
        const mark_reading r = read_mark(row_darkness(p, cell * k), middle);
        ASSERT_GT(r.stem, 0) << "no stem drawn";
        EXPECT_GE(r.mark, inked) << "the mark over the stem is lost or merged into it";
        const std::string reading =
            "mark " + std::to_string(r.mark) + ", gap " + std::to_string(r.gap) + ", stem " + std::to_string(r.stem);
        // A lighter row parts the mark from the stem; a dot, the smallest
        // mark, reads as a dot only when that row is lighter by a third.
        EXPECT_LT(r.gap, std::min(r.mark, r.stem)) << reading << ": the mark runs into the stem";
        if (letters[k] != "í") {
            EXPECT_LE(3 * r.gap, 2 * std::min(r.mark, r.stem)) << reading << ": the dot runs into the stem";
        }
    }
}

std::vector<dot_case> sizes()
{
    std::vector<dot_case> out;
    for (int size = 10; size <= 24; ++size)
        out.push_back({size, false});
    for (const int size : {13, 16, 18})
        out.push_back({size, true});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Sizes, LetterDots, ::testing::ValuesIn(sizes()),
                         [](const ::testing::TestParamInfo<dot_case>& info) {
                             return std::to_string(info.param.size) + (info.param.bold ? "px_bold" : "px");
                         });

}  // namespace
