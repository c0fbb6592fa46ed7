/*
 * Solves a typed request, puts the solution back into the request as if it stood in the fields,
 * and asks details_of to work out the details again from there. The tests then check which
 * triangle was recognised, its row of values, the text with its links and the drawing. Nearly all
 * of them use a = 5, b = 7, α = 30, which fits two triangles, so that telling the two apart is
 * part of the check.
 */
#include "facts/details_document.h"

#include <string>

#include <gtest/gtest.h>

#include "i18n/catalogue.h"
#include "typed_request.h"

namespace quilvane {
namespace {

// The request a shown solution's fields make: its values, the typed ones
// still taking input.
solve_request shown_request(const solve_request& typed_rq, const coefficient_row& row)
{
    // Works on a copy, so titles, mode and settings carry over while both fields and entries take
    // the solution's row.
    solve_request rq = typed_rq;
    rq.fields = row;
    rq.entries = row;
    return rq;
}

TEST(DetailsDocument, TheFirstTrianglesRowIsTheSolversAndItsTextTheSolversText)
{
    const solve_request rq = test::typed_request(1, {"5", "7", "", "30", "", ""});
    const solve_outcome out = solve_triangle(rq);
    const std::optional<solve_details> d = details_of(shown_request(rq, out.entries), out.entries);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->shown, 0);
    EXPECT_EQ(triangle_row(*d, 0), out.entries);
    EXPECT_EQ(result_text_of(rq.titles, triangle_row(*d, 0)), out.text);
}

// Shown, the second triangle's fields are solved again from the same given
// values and recognised as the second triangle; unit marks aside.
TEST(DetailsDocument, RecognisesTheSecondTriangleInTheFields)
{
    const solve_request rq = test::typed_request(1, {"5", "7", "", "30", "", ""});
    const solve_outcome out = solve_triangle(rq);
    const std::optional<solve_details> first = details_of(shown_request(rq, out.entries), out.entries);
    // The rest needs a second triangle, so the test stops here if there is none.
    ASSERT_TRUE(first && first->facts.second);
    coefficient_row second = triangle_row(*first, 1);
    // With β = 135.57 the third angle is 180 − 30 − 135.57 = 14.43, and c = 5·sin 14.43˚ / sin 30˚
    // = 2.49.
    EXPECT_EQ(second[2].value, "2.49");
    EXPECT_EQ(second[4].value, "135.57");
    // Only fields 0, 1 and 3 were typed. The selectable flag keeps them apart from the worked-out
    // ones once all six hold values.
    EXPECT_TRUE(second[0].selectable && second[1].selectable && second[3].selectable);
    EXPECT_FALSE(second[2].selectable || second[4].selectable || second[5].selectable);
    // Adds the degree mark in UTF-8, so the field reads 135.57˚ and must still match.
    second[4].value += "\xCB\x9A";
    const std::optional<solve_details> again = details_of(shown_request(rq, second), second);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->shown, 1);
    // The link goes with the triangle not in the fields.
    const std::string text = details_text(*again, english, 300, 150);
    EXPECT_NE(text.find(show_triangle_link(0)), std::string::npos);
    EXPECT_EQ(text.find(show_triangle_link(1)), std::string::npos);
    EXPECT_EQ(details_drawing_aspect(*again), 2.0);
    // Both drawn, captioned in the reader's language.
    const std::string german_svg = details_svg(*again, drawing_colours{}, 3);
    EXPECT_NE(german_svg.find(">Erstes Dreieck</text>"), std::string::npos);
    EXPECT_NE(german_svg.find(">Zweites Dreieck</text>"), std::string::npos);
}

TEST(DetailsDocument, StepsAreTextNotMarkup)
{
    const solve_request rq = test::typed_request(1, {"5", "7", "", "30", "", ""});
    const solve_outcome out = solve_triangle(rq);
    const std::optional<solve_details> d = details_of(shown_request(rq, out.entries), out.entries);
    ASSERT_TRUE(d.has_value());
    const std::string text = details_text(*d, english, 300, 150);
    // The steps contain "<", which has to be escaped or the text would be read as the start of a
    // tag. The 3.5 is the height 7·sin 30˚.
    EXPECT_NE(text.find("3.5 &lt; a = 5 &lt; b = 7"), std::string::npos) << text;
    EXPECT_NE(text.find("<img src=\"details-drawing\" width=\"300\" height=\"150\">"), std::string::npos);
    // A link must lead back to the index it was made from; a foreign address gives no triangle at
    // all.
    EXPECT_EQ(triangle_of_link(show_triangle_link(1)), 1);
    EXPECT_EQ(triangle_of_link("https://example.org"), std::nullopt);
}

TEST(DetailsDocument, NoneForARequestThatDoesNotSolve)
{
    // Side a = 1 falls short of the height 10·sin 30˚ = 5, so no triangle exists and the result is
    // an empty optional.
    const solve_request rq = test::typed_request(1, {"1", "10", "", "30", "", ""});
    EXPECT_FALSE(details_of(rq, rq.fields).has_value());
}

}  // namespace
}  // namespace quilvane
