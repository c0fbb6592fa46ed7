// Where the Helvetica face's text stands in its box. The app's boxes are
// laid out for Helvetica's line metrics (ascent about 0.77 em above the
// baseline); a face laid out with taller metrics draws every text too low
// and pushes captions under the fields below them.

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>

#include "platform/fonts.h"
#include "platform/qt/qt_font.h"
#include "platform/stage.h"
#include "platform/text_field.h"
#include "qt_env.h"
#include "support/case_names.h"

namespace {

using quilvane::testing::ink;

constexpr double gutter = 2;  // between a text field's box and its first line
constexpr double helvetica_ascent = 0.77;  // em above the baseline
constexpr double helvetica_cap_height = 0.717;

struct metrics_case {
    int size;
    bool bold;
    const char* text = "HH";
};

void PrintTo(const metrics_case& c, std::ostream* os)
{
    *os << c.size << (c.bold ? " bold " : " ") << '"' << c.text << '"';
}

class TextMetrics : public ::testing::TestWithParam<metrics_case> {
protected:
    platform::qt_app& app = quilvane::testing::qt();  // before the stage
    platform::stage screen{300, 200};
    platform::text_field field;
};

TEST_P(TextMetrics, CapitalsStandWhereHelveticaPutsThem)
{
    const metrics_case c = GetParam();
    screen.set_background(0xffffff);
    const int top = 20;
    field.move(10, top);
    field.set_size(280, 150);
    field.set_default_format({.face = "Helvetica", .size = double(c.size), .colour = 0x000000, .bold = c.bold});
    field.set_text(c.text);
    screen.add(field);
    const QImage p = quilvane::testing::shot(screen);
    const QRect box = ink(p, p.rect(), QColor(0, 0, 0), 120);
    ASSERT_FALSE(box.isEmpty());
    const double baseline = top + gutter + helvetica_ascent * c.size;
    const double cap_top = baseline - helvetica_cap_height * c.size;
    EXPECT_NEAR(box.top(), cap_top, 1.5) << c.text << " at size " << c.size;
    EXPECT_NEAR(box.bottom() + 1, baseline, 1.5) << c.text << " at size " << c.size;
}

// The sizes the calculator screen uses on small phones, tablets and the tall iPhone.
INSTANTIATE_TEST_SUITE_P(FontSizes, TextMetrics,
                         ::testing::Values(metrics_case{12, false}, metrics_case{17, false},
                                           metrics_case{22, true}, metrics_case{35, false},
                                           metrics_case{57, false}, metrics_case{72, true},
                                           // Cyrillic draws in the fallback face, laid out alike.
                                           metrics_case{17, false, "НН"}, metrics_case{35, true, "НН"}),
                         quilvane::test_support::case_names([](const metrics_case& c) {
                             return std::to_string(c.size) + (c.bold ? " bold " : " ") + c.text;
                         }));

// The measures the screen's fit checks rest on: a multi-line box as wide as
// the natural width holds the text on one line, a narrower one wraps it.
TEST(TextMeasure, NaturalWidthIsTheNarrowestBoxThatKeepsOneLine)
{
    quilvane::testing::qt();
    struct sample {
        const char* html;
        double size;
        bool bold;
    };
    for (const sample s : {sample{"Rechtwinkliges Dreieck ", 16, false}, sample{"Side a ", 22, true},
                           sample{"<b>Hypotenuse</b>(H) ", 17, false}, sample{"Прямоугольный ", 35, false}}) {
        SCOPED_TRACE(s.html);
        platform::text_field field;
        field.set_default_format({.face = "Helvetica", .size = s.size, .bold = s.bold});
        field.set_multiline(true);
        // Measured in a box that wraps it: the measure is of one line all the same.
        field.set_size(3 * s.size, 200);
        field.set_html(s.html);
        EXPECT_GT(field.line_count(), 1);
        const double natural = field.natural_width();
        // The text's own advance and the two gutters; markup and the trailing blank add nothing.
        EXPECT_GT(natural, 2 * gutter + 2 * s.size);
        EXPECT_LT(natural, 2 * gutter + 20 * s.size);
        field.set_size(std::ceil(natural), 200);
        EXPECT_EQ(field.line_count(), 1);
        field.set_size(natural - 3, 200);
        EXPECT_EQ(field.line_count(), 2);
    }
}

}  // namespace

namespace {

// A text draws wholly in one face that has all its characters: glyphs of
// two faces in one caption sit on two baselines ("Ύψος(h)" dropped its
// accented capital's neighbours 2 to 3 px, "高(h)" its ideograph). Latin
// stays in the Helvetica design, Greek and Cyrillic draw in DejaVu, anything
// with Han, kana or Hangul in the CJK face, which has Latin and Greek too.
enum class face {
    helvetica,
    dejavu,
    cjk
};

struct face_case {
    const char* text;
    face drawn;
    friend void PrintTo(const face_case& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class TextFaceChoice : public ::testing::TestWithParam<face_case> {
protected:
    platform::qt_app& app = quilvane::testing::qt();
};

QImage picture(const char* text, const std::string& face)
{
    platform::stage screen(400, 60);
    screen.set_background(0xffffff);
    platform::text_field field;
    field.set_size(400, 60);
    field.set_default_format({.face = face, .size = 30, .colour = 0x000000});
    field.set_text(text);
    screen.add(field);
    return quilvane::testing::shot(screen);
}

TEST_P(TextFaceChoice, DrawsInOneFaceThatHasEveryCharacter)
{
    const face_case c = GetParam();
    const QStringList cjk = platform::helvetica_families_for(QStringLiteral("高"));
    ASSERT_EQ(cjk.size(), 1) << "is a CJK font installed?";
    const std::string family = c.drawn == face::helvetica ? platform::family_for_face("Helvetica")
                               : c.drawn == face::dejavu  ? platform::helvetica_fallback_family()
                                                          : cjk.front().toStdString();
    EXPECT_EQ(platform::helvetica_families_for(QString::fromUtf8(c.text)),
              QStringList{QString::fromStdString(family)});
    // On screen: the Helvetica text is exactly that face's drawing, no glyph from elsewhere.
    const QImage helvetica = picture(c.text, "Helvetica");
    ASSERT_FALSE(helvetica.isNull());
    EXPECT_TRUE(helvetica == picture(c.text, family));
}

std::string face_case_name(const ::testing::TestParamInfo<face_case>& info)
{
    static const char* const names[] = {"helvetica", "dejavu", "cjk"};
    return names[static_cast<int>(info.param.drawn)] + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextFaceChoice,
    ::testing::Values(face_case{"Hypotenuse(H) ", face::helvetica}, face_case{"12.5", face::helvetica},
                      face_case{"45˚", face::helvetica}, face_case{"Winkel α ", face::helvetica},
                      face_case{"Úhel α ", face::helvetica}, face_case{"Ângulo β ", face::helvetica},
                      face_case{"Ύψος(h) ", face::dejavu}, face_case{"Υποτείνουσα(H) ", face::dejavu},
                      face_case{"Γωνία α ", face::dejavu}, face_case{"Ορθογ. τρίγ. ", face::dejavu},
                      face_case{"Высота(h) ", face::dejavu}, face_case{"Основание(b) 12", face::dejavu},
                      face_case{"高(h) ", face::cjk}, face_case{"角α ", face::cjk},
                      face_case{"辺a ", face::cjk}, face_case{"변 a ", face::cjk},
                      face_case{"直角三角形 ", face::cjk}),
    face_case_name);

}  // namespace

namespace {

// Ideographs sit on the line like Latin capitals: with the CJK face's own
// line metrics (0.94 em above the baseline) a Japanese caption would sit a
// sixth of an em lower than its Latin neighbours and run under its field.
TEST(TextFace, IdeographsStandOnTheHelveticaBaseline)
{
    quilvane::testing::qt();
    for (const int size : {17, 35, 57}) {
        SCOPED_TRACE(size);
        platform::stage screen(300, 120);
        screen.set_background(0xffffff);
        platform::text_field field;
        field.move(0, 10);
        field.set_size(300, 100);
        field.set_default_format({.face = "Helvetica", .size = double(size), .colour = 0x000000});
        field.set_text("高さ");
        screen.add(field);
        const QImage p = quilvane::testing::shot(screen);
        const QRect box = ink(p, p.rect(), QColor(0, 0, 0), 120);
        ASSERT_FALSE(box.isEmpty());
        const double baseline = 10 + gutter + helvetica_ascent * size;
        // An ideograph's box reaches about 0.12 em below the baseline and 0.88 above it.
        EXPECT_NEAR(box.bottom() + 1, baseline + 0.08 * size, 0.06 * size + 1);
        EXPECT_NEAR(box.top(), baseline - 0.84 * size, 0.08 * size + 1);
    }
}

}  // namespace
