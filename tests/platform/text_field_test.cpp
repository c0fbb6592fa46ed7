// Text fields as drawn: formats, markup, alignment, rotation about the
// top-left corner, and the change event the app raises.

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/stage.h"
#include "platform/text_field.h"
#include "qt_env.h"
#include "support/case_names.h"

namespace {

using namespace platform;
using quilvane::testing::ink;

// Draws text fields on a small stage and checks the picture as well as the values the fields
// report. A test sets a format and text, takes a picture of the stage, and looks for ink of a
// given colour or compares two pictures pixel by pixel. Where no fixed answer would do, a second
// field is taken through a simpler or fresh sequence of calls and serves as the expected result.
// Pure red, green and blue keep the ink of one format apart from that of another on the white
// background.
const QColor red(0xff, 0, 0), green(0, 0xff, 0), blue(0, 0, 0xff);

class TextField : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the Qt application is there
    // before the stage, and the field goes away before the stage it was added to.
    platform::qt_app& app = quilvane::testing::qt();  // before the stage
    stage screen{400, 300};
    text_field field;

    void SetUp() override
    {
        screen.set_background(0xffffff);
        field.set_name("field_0_0");
        field.move(0, 0);
        field.set_size(400, 100);
        // Set before a test gives the field any text, because a text takes its starting format
        // from the default at the time it is set.
        field.set_default_format({.face = "Helvetica", .size = 40, .colour = 0xff0000, .bold = true});
        screen.add(field);
    }

    QImage picture() const { return quilvane::testing::shot(screen); }

    // Another field where `field` stands, on a screen of its own, to compare with.
    static void place_like_field(stage& other_screen, text_field& other)
    {
        // The default format is left to the caller. The tests using this copy it from `field`, and
        // must do so before they set the text.
        other_screen.set_background(0xffffff);
        other.move(0, 0);
        other.set_size(400, 100);
        other_screen.add(other);
    }
};

TEST_F(TextField, MarkupColoursWinOverTheDefaultAndAnAppliedColourWinsOverBoth)
{
    // Only the first WW names a colour, so the second falls back to the red default and both
    // colours must show.
    field.set_html("<font color='#00ff00'>WW</font>WW");
    QImage p = picture();
    EXPECT_FALSE(ink(p, p.rect(), red).isEmpty());
    EXPECT_FALSE(ink(p, p.rect(), green).isEmpty());

    // The applied colour covers the whole text, the part coloured by markup included, so neither
    // earlier colour may leave any ink.
    field.set_format({.colour = 0x0000ff});
    p = picture();
    EXPECT_TRUE(ink(p, p.rect(), red).isEmpty());
    EXPECT_TRUE(ink(p, p.rect(), green).isEmpty());
    EXPECT_FALSE(ink(p, p.rect(), blue).isEmpty());

    // New text starts again from the default format.
    field.set_text("WW");
    p = picture();
    EXPECT_FALSE(ink(p, p.rect(), red).isEmpty());
    EXPECT_TRUE(ink(p, p.rect(), blue).isEmpty());
}

// Setting the text a field already shows starts it from the default format
// again, as any new text does: what was applied since, or a default changed
// since, is not left as it was.
TEST_F(TextField, TheSameTextSetAgainStartsFromTheDefaultAgain)
{
    // `between` is a plain function pointer, so its lambdas can't capture anything and work only
    // on the field passed in. `drawn` is the one colour expected after the second set.
    struct step {
        const char* name;
        void (*between)(text_field&);
        bool as_html;
        QColor drawn;
    };
    const step steps[] = {
        {"a colour applied", [](text_field& f) { f.set_format({.colour = 0x0000ff}); }, false, red},
        {"a colour applied to markup", [](text_field& f) { f.set_format({.colour = 0x0000ff}); }, true, red},
        {"the default changed",
         [](text_field& f) { f.set_default_format({.face = "Helvetica", .size = 40, .colour = 0x00ff00}); }, false,
         green},
        {"the default changed, markup",
         [](text_field& f) { f.set_default_format({.face = "Helvetica", .size = 40, .colour = 0x0000ff}); }, true,
         blue},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.name);
        // The field is shared by all rounds and the last two steps change its default. Without
        // this reset the fourth round would start from the green left by the third.
        field.set_default_format({.face = "Helvetica", .size = 40, .colour = 0xff0000, .bold = true});
        // Both calls pass the same string through the same setter, so a setter that returned early
        // on unchanged text would be caught here.
        const auto set = [&] { s.as_html ? field.set_html("WW") : field.set_text("WW"); };
        set();
        s.between(field);
        set();
        const QImage p = picture();
        EXPECT_FALSE(ink(p, p.rect(), s.drawn).isEmpty());
        // The other two colours must be gone too: after a blue colour is applied and the text set
        // again, red alone may show.
        for (const QColor& other : {red, green, blue}) {
            if (other != s.drawn) {
                EXPECT_TRUE(ink(p, p.rect(), other).isEmpty()) << other.name().toStdString();
            }
        }
    }
}

TEST_F(TextField, AppliedSizeKeepsColourAndAlignment)
{
    field.set_default_format({.size = 16, .colour = 0xff0000, .align = text_align::centre, .bold = true});
    field.set_text("88");
    const QRect small = ink(picture(), QRect(0, 0, 400, 100), red);
    // Only the size is named. The search below still looks for red, so it also fails if the colour
    // was lost on the way.
    field.set_format({.size = 48});
    const QRect big = ink(picture(), QRect(0, 0, 400, 100), red);
    ASSERT_FALSE(small.isEmpty());
    ASSERT_FALSE(big.isEmpty());
    // 48 is three times 16, so asking for more than double leaves room for rounding of the glyphs.
    EXPECT_GT(big.height(), 2 * small.height());
    EXPECT_NEAR(big.center().x(), 200, 3);  // still centred
    // The format read back must join the two sources: the colour from the default and the size
    // just applied.
    EXPECT_EQ(field.format().colour, 0xff0000u);
    EXPECT_EQ(field.format().size, 48.0);
}

struct align_case {
    text_align align;
    int expected_centre;  // of the ink, in a 400 pixel wide field
};

// Serves both the failure message and the case name. Any value other than left and centre comes
// out as "right", so a new alignment needs its own branch here.
const char* name_of(text_align a) { return a == text_align::left ? "left" : a == text_align::centre ? "centre"
                                                                                                    : "right"; }

// GoogleTest finds this by argument type, so it has to stay in the same namespace as `align_case`.
// Otherwise a failure prints the raw bytes of the case.
void PrintTo(const align_case& c, std::ostream* os) { *os << name_of(c.align) << ", ink centre at " << c.expected_centre; }

// TextField is already a Test, so only the parameter interface is added. Deriving from
// TestWithParam as well would bring in a second Test base.
class TextAlign : public TextField, public ::testing::WithParamInterface<align_case> {};

TEST_P(TextAlign, InkSitsWhereTheAlignmentSays)
{
    field.set_default_format({.size = 30, .colour = 0xff0000, .align = GetParam().align});
    field.set_html("MM");
    const QRect box = ink(picture(), QRect(0, 0, 400, 100), red);
    ASSERT_FALSE(box.isEmpty());
    // The tolerance accepts 0 to 60 for left, 170 to 230 for centre and 340 to 400 for right.
    // These ranges don't overlap, so text aligned the wrong way fails.
    EXPECT_NEAR(box.center().x(), GetParam().expected_centre, 30);
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlign,
                         ::testing::Values(align_case{text_align::left, 30}, align_case{text_align::centre, 200},
                                           align_case{text_align::right, 370}),
                         quilvane::test_support::case_names([](const align_case& c) { return name_of(c.align); }));

TEST_F(TextField, PlainTextIsKeptExactlyAndIsNotMarkup)
{
    // The text must come back unchanged: outer spaces are not trimmed, the tags stay as
    // characters, `&amp;` does not shrink to an ampersand, and the empty text stays empty.
    for (const std::string text : {"12.5\u02DA", "  7 ", "<b>1</b>", "a&amp;b", ""}) {
        field.set_text(text);
        EXPECT_EQ(field.text(), text);
    }
    // The same kind of tags given as markup disappear from the text, and `text()` and `info()`
    // must agree on what remains.
    field.set_html("Hyp<b>otenuse</b>(H)");
    EXPECT_EQ(field.text(), "Hypotenuse(H)");
    EXPECT_EQ(field.info().text, "Hypotenuse(H)");
}

// `bounds` is the upright rectangle around the turned box, in stage coordinates.
struct turn_case {
    double degrees;
    rect bounds;  // of a 80 x 20 field at (100, 100)
};

void PrintTo(const turn_case& c, std::ostream* os) { *os << c.degrees << " degrees"; }

class TextTurn : public TextField, public ::testing::WithParamInterface<turn_case> {};

TEST_P(TextTurn, TurnsClockwiseAboutTheTopLeftCorner)
{
    field.move(100, 100);
    field.set_size(80, 20);
    field.set_rotation(GetParam().degrees);
    // At 90 degrees the 80 pixel width runs down from y 100 to 180 and the 20 pixel height runs
    // left from x 100 to 80, which gives {80, 100, 20, 80}.
    const rect b = field.stage_bounds();
    const rect& e = GetParam().bounds;
    // Sines and cosines of right angles are not exact in floating point, hence a small tolerance
    // rather than equality.
    EXPECT_NEAR(b.x, e.x, 1e-6);
    EXPECT_NEAR(b.y, e.y, 1e-6);
    EXPECT_NEAR(b.width, e.width, 1e-6);
    EXPECT_NEAR(b.height, e.height, 1e-6);
    EXPECT_DOUBLE_EQ(field.info().x, 100);  // the corner itself stays put
    EXPECT_DOUBLE_EQ(field.info().rotation, GetParam().degrees);
}

// At 180 degrees the box lies up and left of its corner, x 20 to 100 and y 80 to 100. The four
// turns give four different rectangles, so a wrong direction or pivot shows.
INSTANTIATE_TEST_SUITE_P(Turns, TextTurn,
                         ::testing::Values(turn_case{0, {100, 100, 80, 20}},
                                           turn_case{90, {80, 100, 20, 80}},  // hangs down, left of the corner
                                           turn_case{-90, {100, 20, 20, 80}},  // reads upward from the corner
                                           turn_case{180, {20, 80, 80, 20}}),
                         quilvane::test_support::case_names([](const turn_case& c) {
                             return quilvane::test_support::number_label(c.degrees) + " degrees";
                         }));

TEST_F(TextField, ATapFindsARotatedLabelWhereItIsDrawn)
{
    field.move(100, 100);
    field.set_size(80, 20);
    // The box now covers x 100 to 120 and y 20 to 100, where unturned it would cover x 100 to 180
    // and y 100 to 120.
    field.set_rotation(-90);
    int taps = 0;
    field.on_click([&](display_object&) { ++taps; });
    // Tapping by name must reach the turned field and raises the first click. The tap below must
    // leave the count at 1.
    EXPECT_TRUE(screen.tap("field_0_0"));
    screen.tap_at(150, 110);  // where the unturned box would be
    EXPECT_EQ(taps, 1);
    screen.tap_at(110, 60);  // on the turned box
    EXPECT_EQ(taps, 2);
}

// A turned label is cut where its box ends, as an upright one is, and a
// label that fits keeps its whole ink.
TEST_F(TextField, ARotatedLabelTooLongForItsBoxIsCutAtTheBoxEnd)
{
    field.move(100, 250);
    field.set_size(80, 20);
    field.set_rotation(-90);  // the box stands from y 170 up to 250
    field.set_default_format({.size = 20, .colour = 0xff0000});
    field.set_text("MM");
    // Both texts run upward from y 250, so the top of the ink is where the text ends.
    const QRect fits = ink(picture(), QRect(0, 0, 400, 300), red);
    field.set_text("one two three four five six");
    const QRect cut = ink(picture(), QRect(0, 0, 400, 300), red);
    ASSERT_FALSE(fits.isEmpty());
    ASSERT_FALSE(cut.isEmpty());
    // The box ends at y 170, so ink that stops below 190 shows the short text was nowhere near the
    // cut.
    EXPECT_GT(fits.top(), 190);
    // One pixel above the box end is allowed for the shaded edge.
    EXPECT_GE(cut.top(), 169);
    EXPECT_LE(cut.top(), 172);  // drawn up to the end, not stopped short
    EXPECT_LE(cut.bottom(), 250);
}

// Turned at any angle, a label too tall for its box (the accent of a Greek
// capital rises above its line) is still cut at the box's edges: no ink
// outside the turned box, beyond the pixel its edge shades.
class TextTurnedCut : public TextField, public ::testing::WithParamInterface<double> {};

TEST_P(TextTurnedCut, InkStaysInsideTheTurnedBox)
{
    const double degrees = GetParam();
    const QPointF corner(200, 150);
    // The box is no taller than the font size, so the accented capitals have ink to lose at its
    // edge.
    const QSizeF box(150, 20);
    field.move(corner.x(), corner.y());
    field.set_size(box.width(), box.height());
    field.set_rotation(degrees);
    field.set_default_format({.size = 20, .colour = 0xff0000});
    field.set_text("\u038E\u03C8\u03BF\u03C2(h) \u038E\u03C8\u03BF\u03C2");
    const QImage shot = picture();
    // The angle is negated to undo the field's own turn, so the test below can use a plain upright
    // box.
    const double turn = -degrees * M_PI / 180;
    int inked = 0;
    int outside = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            // Anything not pure white counts, so faint edge shading is checked as well, which a
            // search for red could pass over.
            if (shot.pixelColor(x, y) == QColor(Qt::white))
                continue;
            ++inked;
            // The half pixel takes the pixel's centre. At -90 degrees an offset of (10, -100)
            // turns back to (100, 10), which lies inside the 150 by 20 box.
            const QPointF d = QPointF(x + 0.5, y + 0.5) - corner;  // into the box's own frame
            const QPointF local(d.x() * std::cos(turn) - d.y() * std::sin(turn),
                                d.x() * std::sin(turn) + d.y() * std::cos(turn));
            if (local.x() < -1 || local.y() < -1 || local.x() > box.width() + 1 || local.y() > box.height() + 1)
                ++outside;
        }
    // Guards against a blank picture, which would have no ink outside the box either.
    EXPECT_GT(inked, 200);
    EXPECT_EQ(outside, 0);
}

// At these angles the whole box stays on the 400 by 300 stage. At -90 it reaches from y 150 just
// up to y 0, so ink is cut by the box and not by the stage.
INSTANTIATE_TEST_SUITE_P(Angles, TextTurnedCut, ::testing::Values(-90.0, -36.87, 30.0, 135.0),
                         quilvane::test_support::case_names([](double degrees) {
                             return quilvane::test_support::number_label(degrees) + " degrees";
                         }));

// Also in a field whose earlier markup had no paragraph, and in capitals.
TEST_F(TextField, ParagraphsFollowEachOtherLikeLineBreaks)
{
    field.set_multiline(true);
    field.set_size(400, 300);
    // Two lines parted by a line break give the top and bottom that the paragraph forms must
    // match.
    field.set_html("MM<br>MM");
    const QRect lines = ink(picture(), QRect(0, 0, 400, 300), red);
    ASSERT_FALSE(lines.isEmpty());
    for (const char* markup : {"<p>MM</p><p>MM</p>", "<P>MM</P><P>MM</P>", "<p align=\"left\">MM</p><p>MM</p>"}) {
        text_field other;
        other.move(0, 0);
        other.set_size(400, 300);
        other.set_multiline(true);
        // The same default as the fixture gives `field`, since a different size would shift the
        // ink whatever the markup did.
        other.set_default_format({.face = "Helvetica", .size = 40, .colour = 0xff0000, .bold = true});
        // `field` holds the reference text in the same place, so it has to leave the stage or its
        // ink would be measured together with the other's.
        screen.remove(field);
        screen.add(other);
        // Markup without a paragraph comes first, so the paragraphs then replace the content of a
        // field already in use.
        other.set_html("MM");
        other.set_html(markup);
        const QRect paragraphs = ink(picture(), QRect(0, 0, 400, 300), red);
        // `other` ends with this round, so it is taken off the stage first. `field` goes back on
        // so that the next round can remove it again.
        screen.remove(other);
        screen.add(field);
        // Equal top and bottom together mean that paragraphs add no space before, between or after
        // the lines.
        EXPECT_EQ(paragraphs.top(), lines.top()) << markup;
        EXPECT_EQ(paragraphs.bottom(), lines.bottom()) << markup;
    }
}

TEST_F(TextField, BackgroundAndBorderFillTheBox)
{
    field.move(10, 10);
    field.set_size(100, 50);
    // With no text, no glyph can cover the pixels sampled below.
    field.set_text("");
    field.set_background(true, 0x00ff00);
    field.set_border(true, 0x0000ff);
    const QImage p = picture();
    EXPECT_TRUE(quilvane::testing::near(p.pixelColor(60, 35), green));
    // The box starts at x 10 and is 100 wide, so columns 10 and 109 are its first and last and
    // must carry the border.
    EXPECT_TRUE(quilvane::testing::near(p.pixelColor(10, 35), blue));
    EXPECT_TRUE(quilvane::testing::near(p.pixelColor(109, 35), blue));
    EXPECT_TRUE(quilvane::testing::near(p.pixelColor(200, 35), QColor(0xff, 0xff, 0xff)));
}

TEST_F(TextField, MultiLineWrapsAtTheBoxAndOneLineDoesNot)
{
    field.set_size(120, 200);
    field.set_default_format({.size = 20, .colour = 0xff0000});
    field.set_text("one two three four five six");
    const QRect one_line = ink(picture(), QRect(0, 0, 400, 300), red);
    field.set_multiline(true);
    // The same text is set again after the switch, so the two pictures differ only by the
    // multi-line setting.
    field.set_text("one two three four five six");
    const QRect wrapped = ink(picture(), QRect(0, 0, 400, 300), red);
    EXPECT_LE(one_line.right(), 120);  // clipped to its box, not spilling over
    // Less than 30 pixels leaves no room for a second line at size 20.
    EXPECT_LT(one_line.height(), 30);
    EXPECT_GT(wrapped.height(), 2 * one_line.height());
}

// A field that had other text before, set with a new text, is drawn and
// measured as a field that only ever held the new one: nothing of the old
// text's formats, blocks or markup is left behind when the text is replaced.
TEST_F(TextField, ANewTextLeavesNothingOfTheTextBefore)
{
    // `before` gives the field a past and `after` is the text whose result counts. Both are plain
    // function pointers, so the same `after` can run on the used and on the fresh field.
    struct before {
        const char* name;
        void (*set)(text_field&);
    };
    const before befores[] = {
        {"a bigger size applied", [](text_field& f) {
             f.set_text("WWW");
             f.set_format({.size = 60, .colour = 0x0000ff, .align = text_align::right});
         }},
        {"markup with a table", [](text_field& f) {
             f.set_html("<table><tr><td><b>big</b></td></tr></table><p align='center'><font "
                        "color='#00ff00'>WW</font></p>");
         }},
        {"three lines", [](text_field& f) { f.set_text("one\ntwo\nthree"); }},
        {"a Greek text", [](text_field& f) { f.set_text("\u0391\u03b2\u03b3"); }},
        {"an empty text coloured", [](text_field& f) {
             // Applies a format while there are no characters to carry it, to see that it doesn't
             // wait for the next text.
             f.set_text("");
             f.set_format({.size = 12, .colour = 0x00ff00});
         }},
    };
    struct after {
        const char* name;
        void (*set)(text_field&);
    };
    const after afters[] = {
        {"plain", [](text_field& f) { f.set_text("W4.5"); }},
        {"plain, two lines", [](text_field& f) { f.set_text("W4\n5"); }},
        {"with its look", [](text_field& f) { f.set_text("W4.5", {.size = 30, .colour = 0x0000ff}); }},
        {"empty", [](text_field& f) { f.set_text(""); }},
    };
    // Runs 5 by 4, 20 pairs. `field` is kept throughout, so it also carries the past of the
    // earlier pairs, while `fresh` is new for each.
    for (const before& b : befores) {
        for (const after& a : afters) {
            SCOPED_TRACE(std::string(b.name) + ", then " + a.name);
            stage fresh_screen{400, 300};
            text_field fresh;
            place_like_field(fresh_screen, fresh);
            // With the default copied, the two fields differ only in what they held before.
            fresh.set_default_format(field.default_format());

            b.set(field);
            a.set(field);
            a.set(fresh);
            // The reported values are compared ahead of the picture, so a failure tells whether
            // text, format or measuring went wrong and not only that pixels differ.
            EXPECT_EQ(field.text(), fresh.text());
            EXPECT_EQ(field.format(), fresh.format());
            EXPECT_DOUBLE_EQ(field.text_height(), fresh.text_height());
            EXPECT_EQ(field.line_count(), fresh.line_count());
            EXPECT_TRUE(picture() == quilvane::testing::shot(fresh_screen));
        }
    }
}

// A text set with its look is drawn as the text set and then the look
// applied, and a look the text has already changes nothing.
TEST_F(TextField, ATextSetWithItsLookIsTheTextThenTheLook)
{
    struct look_case {
        const char* name;
        std::string text;
        text_format look;
    };
    // A look names only the fields it sets. `bold = false` must count as set, since the default
    // here is bold and would otherwise win.
    const look_case cases[] = {
        {"what the default gives", "45.5", {.size = 40, .colour = 0xff0000, .bold = true}},
        {"a colour", "45.5", {.colour = 0x0000ff}},
        {"a size and a colour", "12345.678", {.size = 22, .colour = 0x00ff00}},
        {"not bold", "45.5", {.bold = false}},
        {"centred", "45.5", {.align = text_align::centre}},
        {"a Greek text, smaller", "\u0391\u03b2 3", {.size = 30, .colour = 0x0000ff}},
        {"empty", "", {.colour = 0x0000ff}},
    };
    for (const look_case& c : cases) {
        SCOPED_TRACE(c.name);
        stage two_step_screen{400, 300};
        text_field two_step;
        place_like_field(two_step_screen, two_step);
        two_step.set_default_format(field.default_format());

        // Gives the field a different text first, so the call under test has something to replace.
        field.set_text("old");
        field.set_text(c.text, c.look);
        two_step.set_text(c.text);
        // `merged` lays the look over the present format. If that changes nothing, the look is not
        // applied, so the one-call form is then compared with the plain text alone.
        if (!(two_step.format().merged(c.look) == two_step.format()))
            two_step.set_format(c.look);
        EXPECT_EQ(field.text(), c.text);
        EXPECT_EQ(field.format(), two_step.format());
        EXPECT_DOUBLE_EQ(field.text_height(), two_step.text_height());
        EXPECT_TRUE(picture() == quilvane::testing::shot(two_step_screen));
    }
}

// The same text and look set again draw as they did the first time, whatever
// was applied to the field in between.
TEST_F(TextField, TheSameTextAndLookSetAgainUndoWhatCameBetween)
{
    const text_format look{.size = 30, .colour = 0x0000ff};
    struct step {
        const char* name;
        void (*between)(text_field&);
    };
    // The steps range from doing nothing to changes that end where they began, such as another
    // face and back, where comparing only the final format would miss that something happened.
    const step steps[] = {
        {"nothing", [](text_field&) {}},
        {"a colour applied", [](text_field& f) { f.set_format({.colour = 0x00ff00}); }},
        {"the same look applied", [](text_field& f) { f.set_format({.size = 30, .colour = 0x0000ff}); }},
        {"a size applied", [](text_field& f) { f.set_format({.size = 50}); }},
        {"another face applied", [](text_field& f) { f.set_format({.face = "Webdings"}); }},
        {"another face and back", [](text_field& f) {
             f.set_format({.face = "Webdings"});
             f.set_format({.face = "Helvetica"});
         }},
        {"the default changed", [](text_field& f) {
             f.set_default_format({.face = "Helvetica", .size = 40, .colour = 0x00ff00, .bold = true});
         }},
        {"another text", [](text_field& f) { f.set_text("other", {.size = 30, .colour = 0x0000ff}); }},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.name);
        // One of the steps leaves a green default behind, and the round after it has to start from
        // red again.
        field.set_default_format({.face = "Helvetica", .size = 40, .colour = 0xff0000, .bold = true});
        stage once_screen{400, 300};
        text_field once;
        place_like_field(once_screen, once);

        field.set_text("W4.5\u02DA", look);
        s.between(field);
        field.set_text("W4.5\u02DA", look);
        // Copied after the step, because the step may have changed the default and the second set
        // on `field` starts from the new one.
        once.set_default_format(field.default_format());
        once.set_text("W4.5\u02DA", look);
        EXPECT_EQ(field.format(), once.format());
        EXPECT_TRUE(picture() == quilvane::testing::shot(once_screen));
    }
}

TEST_F(TextField, TheChangeEventRunsOnlyWhenTheAppRaisesIt)
{
    std::vector<std::string> seen;
    field.on_change([&](display_object& target) {
        // The event hands over the base type. The cast holds because this handler is registered on
        // a text field and raised on that same field.
        auto& f = static_cast<text_field&>(target);
        seen.push_back(f.text());
        // Setting text inside the handler must not raise the event again. If it did, the handler
        // would call itself without end.
        f.set_text(f.text() + "\u02DA");  // the handler edits the field it was raised on
    });
    field.set_text("45");
    // Setting the text is not enough to run the handler. Only the explicit dispatch below may.
    EXPECT_TRUE(seen.empty());
    field.dispatch_change();
    EXPECT_EQ(seen, std::vector<std::string>{"45"});
    EXPECT_EQ(field.text(), "45\u02DA");
    // An empty function takes the handler away, and a dispatch without one must do nothing, so the
    // count stays at 1.
    field.on_change({});
    EXPECT_FALSE(field.has_change());
    field.dispatch_change();
    EXPECT_EQ(seen.size(), 1u);
}

// The ink is measured once and kept: each change to what the text draws must
// give the ink a field measures afresh after the same steps, never the ink
// kept from before.
struct ink_change {
    const char* name;
    // Runs at the end of `set_up`, before any measuring, so that `change` is the only step between
    // the two measurements.
    std::function<void(text_field&)> ready;  // the state the ink is first measured in
    std::function<void(text_field&)> change;
};

void PrintTo(const ink_change& c, std::ostream* os) { *os << c.name; }

const auto as_set_up = [](text_field&) {};

class KeptInk : public ::testing::TestWithParam<ink_change> {
protected:
    // There is no stage here, but Qt needs its application object before fonts can be measured.
    platform::qt_app& app = quilvane::testing::qt();

    static void set_up(text_field& f)
    {
        f.set_size(200, 60);
        f.set_default_format({.face = "Helvetica", .size = 20, .colour = 0xff0000});
        f.set_text("Width");
        GetParam().ready(f);
    }
};

// Exact equality is meant: both rectangles come from the same steps, so even a small difference
// points to a kept value.
bool operator==(const rect& a, const rect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST_P(KeptInk, FollowsTheChange)
{
    text_field measured_before;
    set_up(measured_before);
    // This first measurement is what makes the field keep its ink. Without it the later call would
    // measure afresh and the test would prove nothing.
    const rect before = measured_before.ink_bounds();
    ASSERT_GT(before.width, 0);
    GetParam().change(measured_before);

    text_field fresh;
    // This field goes through the same steps but is not measured until they are done, so it has no
    // earlier ink to fall back on.
    set_up(fresh);
    GetParam().change(fresh);
    const rect after = fresh.ink_bounds();
    ASSERT_FALSE(after == before) << "the change leaves the ink where it was: it shows nothing";
    const rect kept = measured_before.ink_bounds();
    // The comparison is written out inside EXPECT_TRUE because GoogleTest's own templates would
    // not find the operator above, which is outside the namespace of `rect`.
    EXPECT_TRUE(kept == after) << "kept " << kept.x << "," << kept.y << " " << kept.width << "x" << kept.height
                               << ", afresh " << after.x << "," << after.y << " " << after.width << "x" << after.height;
}

// Every change must move or resize the ink, or the check against `before` fails. Narrowing the
// centred box from 200 to 80, for example, moves its middle from x 100 to 40.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptInk,
    ::testing::Values(
        ink_change{"NewText", as_set_up, [](text_field& f) { f.set_text("WWWW"); }},
        ink_change{"NewMarkup", as_set_up, [](text_field& f) { f.set_html("<b>Wi</b>dth"); }},
        ink_change{"AppliedSize", as_set_up, [](text_field& f) { f.set_format({.size = 36}); }},
        ink_change{"AppliedAlignment", as_set_up, [](text_field& f) { f.set_format({.align = text_align::right}); }},
        ink_change{"AppliedBold", as_set_up, [](text_field& f) { f.set_format({.bold = true}); }},
        ink_change{"NarrowerCentredBox", [](text_field& f) { f.set_format({.align = text_align::centre}); },
                   [](text_field& f) { f.set_size(80, 60); }},
        ink_change{"Wrapped",
                   [](text_field& f) {
                       // Three words in a 40 pixel box start as a single line, so turning on
                       // multi-line makes them wrap without touching text or size.
                       f.set_text("Wi Wi Wi");
                       f.set_size(40, 60);
                   },
                   [](text_field& f) { f.set_multiline(true); }},
        ink_change{"VerticallyCentred", as_set_up, [](text_field& f) { f.set_vertically_centred(true); }},
        ink_change{"NewDefaultsThenText", as_set_up,
                   [](text_field& f) {
                       // The text set afterwards is the same "Width" as before, so only the new
                       // size of 30 tells the field that its kept ink no longer holds.
                       f.set_default_format({.face = "Helvetica", .size = 30, .colour = 0xff0000});
                       f.set_text("Width");
                   }}),
    quilvane::test_support::case_names([](const ink_change& c) { return std::string(c.name); }));

}  // namespace
