#include "solver/unit_mark.h"

#include <gtest/gtest.h>

#include "solver/field_text.h"
#include "support/case_names.h"

namespace quilvane {
namespace {

struct mark_case {
    const char* text;
    int unit;
    const char* expected;
};

void PrintTo(const mark_case& c, std::ostream* os)
{
    *os << ::testing::PrintToString(std::string(c.text)) << " in unit " << c.unit;
}

class UnitMarkOnEdit : public ::testing::TestWithParam<mark_case> {};

TEST_P(UnitMarkOnEdit, EditedAngleTextCarriesExactlyTheCurrentMark)
{
    const mark_case& c = GetParam();
    EXPECT_EQ(with_unit_mark(c.text, c.unit), c.expected) << "text '" << c.text << "' unit " << c.unit;
}

INSTANTIATE_TEST_SUITE_P(
    AngleTexts, UnitMarkOnEdit,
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
        mark_case{"4\xCB\x9A"
                  "5 rad",
                  0, "45\xCB\x9A"},
        // Blanks not before a mark stay: the field shows what was typed.
        mark_case{" 12", 0, " 12\xCB\x9A"}),
    test_support::case_names([](const mark_case& c) {
        return test_support::name_of(c.text, true) + " in unit " + std::to_string(c.unit);
    }));

TEST(UnitMark, StripRemovesEveryMarkWithTheWhiteSpaceBeforeIt)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"30", "30"},
        {"30\xCB\x9A", "30"},
        {"30 \xCB\x9A", "30"},
        {"0.5 rad", "0.5"},
        {"0.5RAD", "0.5"},
        {"0.5  rAd", "0.5"},
        {"1\xCB\x9A rad", "1"},
        {" rad", ""},
        {"", ""},
        {"1 2", "1 2"},
        {"12.5", "12.5"},
        {"ra", "ra"},
        {"radrad", ""},
        {"radar", "ar"},
        // Any white space of a regular expression's \s, not only blanks:
        // no-break space, em space, ideographic space.
        {"2\xC2\xA0rad", "2"},
        {"2\xE2\x80\x83\xCB\x9A", "2"},
        {"2\xE3\x80\x80 RAD", "2"},
        // The ring's first byte alone is not the mark, and a lone
        // continuation byte is not white space.
        {"1\xCB", "1\xCB"},
        {"1\xA0rad", "1\xA0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strip_unit_marks(c.in), c.out) << "'" << c.in << "'";
}

// The solver reads a field's text with the same mark rule the field writes.
TEST(UnitMark, TheSolverReadsBackEveryTextTheFieldWrites)
{
    for (const char* typed : {"45", "1.5 \t RAD", "0.7 Rad", "30\xCB\x9A", "2\xC2\xA0rad"})
        for (int unit : {0, 1})
            EXPECT_EQ(clean_field_text(with_unit_mark(typed, unit)), strip_unit_marks(typed))
                << "'" << typed << "' in unit " << unit;
}

}  // namespace
}  // namespace quilvane
