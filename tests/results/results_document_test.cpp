/*
 * Checks the HTML page that shows a result, both as a whole and in its two ingredients. A colour
 * goes through results_header_for, which yields the fixed pieces of the page, a raw text goes
 * through tidy_results_text, and compose_results_document joins the two. One page written out in
 * full serves as the reference, and the tests on the pieces and on the accent colour are measured
 * against it. The parameterised cases at the end test the tidying alone, so a failure there points
 * at the text rules and not at the page.
 */
#include "results/results_document.h"

#include <gtest/gtest.h>

#include <string>
#include "support/case_names.h"

namespace quilvane {
namespace {

// The document for an empty text in the default red theme, written out in full.
const std::string empty_document_theme4 =
    R"(<!DOCTYPE HTML><head><style type="text/css">)"
    R"(.math{font-family: Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial;})"
    R"(div.math{width: 100%; text-align: center; word-spacing: normal;})"
    R"(span.baseline{font-weight: normal; vertical-align: middle;})"
    R"(div.operator{display: inline-block; position: relative; vertical-align: baseline; )"
    R"(font-weight: normal; font-size: 1.3em; color: #000000;})"
    R"(div.wholenumber{display: inline-block; position: relative; vertical-align: middle; )"
    R"(font-weight: normal; top: -2px;font-family: Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial; )"
    R"(font-size: 1.1em; font-style: normal; font-variant: normal; text-decoration: none;})"
    R"(.wholenumber span.divider{position: absolute; top: 0px; display: none;})"
    R"(div.fraction{display: inline-block; position: relative; vertical-align: middle;})"
    R"(div.numerator{padding-top: 0px; padding-left: 5px; padding-right: 5px; padding-bottom: 0px; )"
    R"(text-align: center; font-family: Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial; )"
    R"(font-weight: normal; font-size: 1.0em; font-style: normal; font-variant: normal; )"
    R"(text-decoration: none;})"
    R"(div.divider{position: absolute; top: 0px; display: none;})"
    R"(div.denominator{margin-left: 2px; margin-right: 2px; border-top: 2px solid #111111; )"
    R"(padding-top: 0px; padding-left: 3px; padding-right: 3px; padding-bottom: 0px; text-align: center; )"
    R"(top:-2px; font-family: Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial; font-weight: normal; )"
    R"(font-size: 1.0em; font-style: normal; font-variant: normal; text-decoration: none;})"
    R"(div.sqrt{display: inline-block; position: relative; margin-left: 0px; margin-right: 2px; )"
    R"(border-top: 3px solid #111111; padding-top: 0px; padding-left: 3px; padding-right: 3px; )"
    R"(padding-bottom: 0px; text-align: center; top: 0px;})"
    R"(sup {display: inline-block; position: relative; font-weight: normal; font-size: 0.8em; )"
    R"(text-align: left;})"
    R"(sub {display: inline-block; position: relative; font-weight: normal; font-size: 0.8em; )"
    R"(text-align: left;})"
    R"(div.style_green{display: block; position: relative; margin: 0px; padding-left: 5px; )"
    R"(padding-right: 5px; font-size: 1.0em; color: #b92129; background: #f0f0f0; line-height: 1.2; )"
    R"(vertical-align: middle; top: 0px; left: 0px})"
    R"(div.style_grey{display: block; position: relative; margin: 0px; padding-left: 5px; )"
    R"(padding-right: 5px; font-size: 0.8em; color: #111111; background: #f0f0f0; line-height: 1.0; )"
    R"(text-align: left; vertical-align: middle; top: 0px; left: 0px})"
    R"(div.style_black{display: block; position: relative; margin: 0px; padding-left: 5px; )"
    R"(padding-right: 5px; font-size: 1.0em; color: #111111; background: #f0f0f0; line-height: 1.2; )"
    R"(text-align: left; vertical-align: middle; top: 0px; left: 0px})"
    R"(</style></head>)"
    R"(<body style="color: #111111; background: #ffffff; margin: 10px; white-space: nowrap;">)"
    R"(<div style="width: )"
    R"(100%; position: relative; display: block; margin: 0px; border: 0px; padding: 0px; color: #434343; )"
    R"(background: #ffffff; font-family: Helvetica,Verdana,Sans-serif,Geneva,Futura,Arial; )"
    R"(font-weight: normal; font-size: 1.0em; font-style: normal; font-variant: normal; )"
    R"(text-decoration: none; text-align: left; vertical-align: baseline; top: 0px; left: 0px; )"
    R"(white-space: nowrap; line-height: 1.3;">)"
    R"(<br><br><br></div></body>)";

// Runs the full path from raw inputs to page. The text is tidied before it is composed, so an
// expected page must hold the tidied form of the text, not the one passed in.
std::string document_for(std::string_view colour, std::string_view text)
{
    return compose_results_document(results_header_for(colour), tidy_results_text(text));
}

TEST(ResultsDocument, EmptyTextInDefaultThemeByteForByte)
{
    // The colour is the btnovercolor of theme 4 in table notation; in the expected page it turns
    // up as #b92129, in the div.style_green rule.
    EXPECT_EQ(document_for("0xb92129", ""), empty_document_theme4);
}

TEST(ResultsDocument, PiecesSplitWhereTheFieldsHoldThem)
{
    // m_header runs from the doctype to the closing head tag, m_header1 opens the body and the
    // outer div, and m_footter1 closes both after three breaks. The text belongs between the last
    // two, so joining all three in this order must give the empty page exactly.
    const results_header_texts pieces = results_header_for("0xb92129");
    EXPECT_EQ(pieces.m_footter1, "<br><br><br></div></body>");
    EXPECT_TRUE(pieces.m_header.starts_with("<!DOCTYPE HTML><head><style type=\"text/css\">.math{"));
    EXPECT_TRUE(pieces.m_header.ends_with("left: 0px}</style></head>"));
    EXPECT_TRUE(pieces.m_header1.starts_with("<body style="));
    EXPECT_TRUE(pieces.m_header1.ends_with("line-height: 1.3;\">"));
    EXPECT_EQ(pieces.m_header + pieces.m_header1 + pieces.m_footter1, empty_document_theme4);
}

TEST(ResultsDocument, AccentRuleTakesTheThemeColourOnly)
{
    // Only div.style_green changes with the theme.
    std::string expected = empty_document_theme4;
    const std::string red = "color: #b92129;";
    // Equal first and last positions mean the accent colour occurs once. With a second occurrence,
    // the single replacement below would build a wrong expectation.
    ASSERT_EQ(expected.find(red), expected.rfind(red));
    expected.replace(expected.find(red), red.size(), "color: #1921d1;");
    EXPECT_EQ(document_for("0x1921d1", ""), expected);
}

TEST(ResultsDocument, TextSitsBetweenBodyOpeningAndClosingBreaks)
{
    const results_header_texts pieces = results_header_for("0x777777");
    // This text is already tidy: it has no white space at either end or after a break, and no
    // spaced sign. It must therefore reach the page unchanged, and its two closing breaks add to
    // the three of the footer.
    const std::string text = "Height(h) : 3<br>Base(b) : 4<br><br>";
    EXPECT_EQ(document_for("0x777777", text), pieces.m_header + pieces.m_header1 + text + pieces.m_footter1);
}

// One input with its expected result. The name labels the test case, and since the texts are C
// strings, an input cannot contain a zero byte.
struct tidy_case {
    const char* name;
    const char* text;
    const char* shown;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. The
// conversion to std::string makes it print the quoted, escaped text, so line feeds and tabs in an
// input show up as \n and \t, without the address it would add for a char pointer.
void PrintTo(const tidy_case& c, std::ostream* os) { *os << c.name << ": " << testing::PrintToString(std::string(c.text)); }

class TidyResultsText : public testing::TestWithParam<tidy_case> {};

TEST_P(TidyResultsText, ShowsTheText)
{
    EXPECT_EQ(tidy_results_text(GetParam().text), GetParam().shown);
}

// The rules interact, so several cases pin down their combined effect. In "a <br> > b" the break
// counts as white space before the sign, which gives "a &#62; b" with no break left. In "a < < b"
// the first sign uses up the blank after it, so the second has none in front and stays as it is;
// in "1 < 2 > 0" each sign has its own blanks and both are escaped. The literal ending in \xBF is
// split before "b" because b is a hex digit and would otherwise extend the escape.
INSTANTIATE_TEST_SUITE_P(
    Rules, TidyResultsText,
    testing::Values(
        tidy_case{"Empty", "", ""},
        tidy_case{"ResultTextUnchanged", "Height(h) : 3<br>Base(b) : 4<br><br><br>--------------------------",
                  "Height(h) : 3<br>Base(b) : 4<br><br><br>--------------------------"},
        tidy_case{"MessageOneUnchanged", "<font color='#E51B16'>Incorrect value</font>",
                  "<font color='#E51B16'>Incorrect value</font>"},
        // 1. white space starting a line, empty lines with it
        tidy_case{"LeadingBlanksAndLineFeeds", " \n\t x", "x"},
        tidy_case{"IndentedLines", "a\n   b\n\tc", "a<br>b<br>c"},
        tidy_case{"EmptyLinesVanish", "a\n \n\nb", "a<br>b"},
        // 2. white space ending a line, the last line feeds too
        tidy_case{"TrailingBlanksAndLineFeeds", "x \t\n\n", "x"},
        tidy_case{"BlanksBeforeLineFeed", "a  \nb", "a<br>b"},
        tidy_case{"BlankBeforeBreakTagStays", "a <br>b", "a <br>b"},
        // 3. a break tag swallows the white space after it
        tidy_case{"BlanksAfterBreak", "a<br>   b", "a<br>b"},
        tidy_case{"LineFeedAfterBreak", "a<br>\nb", "a<br>b"},
        // 4. break tags in any letter case
        tidy_case{"CapitalBreaks", "a<BR>b<Br> c<bR>d", "a<br>b<br>c<br>d"},
        tidy_case{"NotABreak", "a<br/>b<b>c", "a<br/>b<b>c"},
        // 5. and 6. a spaced sign is escaped, its white space made single blanks
        tidy_case{"SpacedLess", "a < b", "a &#60; b"},
        tidy_case{"SpacedGreater", "a > b", "a &#62; b"},
        tidy_case{"WideSpacing", "a\t <  b", "a &#60; b"},
        tidy_case{"SpacingAcrossLineFeed", "a\t<\n\nb", "a &#60; b"},
        tidy_case{"SpacingFromBreakTag", "a <br> > b", "a &#62; b"},
        tidy_case{"TagOpenerLeftAlone", "a <b", "a <b"},
        tidy_case{"UnspacedSigns", "a<b a> b a >b", "a<b a> b a >b"},
        tidy_case{"SignsShareNoBlank", "a < < b", "a &#60; < b"},
        tidy_case{"BothSigns", "1 < 2 > 0", "1 &#60; 2 &#62; 0"},
        // 7. a line feed inside the text is a line break
        tidy_case{"InnerLineFeed", "a\nb", "a<br>b"},
        tidy_case{"CarriageReturnIsWhiteSpace", "a\r\nb", "a<br>b"},
        // white space beyond ASCII: no-break, ideographic, line separator
        tidy_case{"UnicodeSpacesTrimmed", "\xC2\xA0"
                                          "x\xE3\x80\x80",
                  "x"},
        tidy_case{"UnicodeSpacesAroundSign", "a\xE2\x80\xA8<\xEF\xBB\xBF"
                                             "b",
                  "a &#60; b"},
        tidy_case{"OtherMultiByteKept", "\xE2\x82\xAC 5 \xCB\x9A", "\xE2\x82\xAC 5 \xCB\x9A"}),
    test_support::case_names(&tidy_case::name));

}  // namespace
}  // namespace quilvane
