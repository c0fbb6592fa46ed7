#include "ui/calculator/unit_mark.h"

#include <gtest/gtest.h>

namespace quilvane {
namespace {

struct mark_case {
    const char* text;
    int unit;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const mark_case& c)
{
    return out << "'" << c.text << "' in unit " << c.unit;
}

class unit_mark_test : public ::testing::TestWithParam<mark_case> {};

TEST_P(unit_mark_test, edited_angle_text_carries_exactly_the_current_mark)
{
    const mark_case& c = GetParam();
    EXPECT_EQ(with_unit_mark(c.text, c.unit), c.expected) << "text '" << c.text << "' unit " << c.unit;
}

INSTANTIATE_TEST_SUITE_P(
    cases, unit_mark_test,
    ::testing::Values(
        mark_case{"45", 0, "45\xCB\x9A"},
        mark_case{"45", 1, "45 rad"},
        // A mark already there is not doubled.
        mark_case{"45\xCB\x9A", 0, "45\xCB\x9A"},
        mark_case{"1.5 rad", 1, "1.5 rad"},
        // The old unit's mark gives way to the new one, blanks before it too.
        mark_case{"1.5 \t RAD", 0, "1.5\xCB\x9A"},
        mark_case{"30\xCB\x9A", 1, "30 rad"},
        mark_case{"0.7 Rad", 0, "0.7\xCB\x9A"},
        // Nothing left: no lone mark.
        mark_case{"", 0, ""},
        mark_case{"\xCB\x9A", 0, ""},
        mark_case{" rad", 1, ""},
        // Marks anywhere go, each with its blanks.
        mark_case{"4\xCB\x9A" "5 rad", 0, "45\xCB\x9A"},
        // Blanks not before a mark stay: the field shows what was typed.
        mark_case{" 12", 0, " 12\xCB\x9A"}));

TEST(unit_mark, strip_leaves_a_text_without_marks_alone)
{
    EXPECT_EQ(strip_unit_marks("12.5"), "12.5");
    EXPECT_EQ(strip_unit_marks("ra"), "ra");
    EXPECT_EQ(strip_unit_marks("radrad"), "");
    // The ring's first byte alone is not the mark.
    EXPECT_EQ(strip_unit_marks("1\xCB"), "1\xCB");
}

}  // namespace
}  // namespace quilvane
