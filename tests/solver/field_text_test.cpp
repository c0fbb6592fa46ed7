#include "solver/field_text.h"

#include <gtest/gtest.h>
#include "support/case_names.h"

namespace quilvane {
namespace {

struct clean_case {
    const char* text;
    const char* cleaned;
};

void PrintTo(const clean_case& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.text)); }

class CleanFieldText : public ::testing::TestWithParam<clean_case> {};

TEST_P(CleanFieldText, RemovesBlanksAndMarks)
{
    EXPECT_EQ(clean_field_text(GetParam().text), GetParam().cleaned) << "text: [" << GetParam().text << "]";
}

INSTANTIATE_TEST_SUITE_P(
    FieldTexts, CleanFieldText,
    ::testing::Values(
        clean_case{"", ""},
        clean_case{"3", "3"},
        // One space at each end, no more, and only U+0020.
        clean_case{" 3 ", "3"},
        clean_case{"  3  ", " 3 "},
        clean_case{" ", ""},
        clean_case{"\t3", "\t3"},
        // Unit marks as the field shows them, with the white space before them.
        clean_case{"30\xCB\x9A", "30"},
        clean_case{"30 \xCB\x9A", "30"},
        clean_case{"1.57 rad", "1.57"},
        clean_case{"1.57 RaD", "1.57"},
        clean_case{"1.57\t \xC2\xA0rad", "1.57"},  // TAB, SP, NBSP
        clean_case{"1.57\xE3\x80\x80rad", "1.57"},  // U+3000
        clean_case{"1.57\xEF\xBB\xBFrad", "1.57"},  // U+FEFF
        clean_case{"1.57\xE1\xA0\x8Erad", "1.57\xE1\xA0\x8E"},  // U+180E is no white space
        clean_case{"\xCB\x9A\xCB\x9A"
                   "5",
                   "5"},
        clean_case{"radar", "ar"},
        clean_case{"rrad", "r"},
        clean_case{"ra d", "ra d"},
        // The degree sign U+00B0 is not the unit mark.
        clean_case{"30\xC2\xB0", "30\xC2\xB0"},
        // Percent signs go with the white space before them, before the unit marks.
        clean_case{"50 %", "50"},
        clean_case{"5 % 0 %", "5 0"},
        clean_case{"r%ad", ""},
        clean_case{"5 r%ad", "5"},
        clean_case{"5 \xCB\x9A x", "5 x"}),
    test_support::text_case_names(&clean_case::text));

}  // namespace
}  // namespace quilvane
