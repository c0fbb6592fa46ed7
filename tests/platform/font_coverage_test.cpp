// The characters a face has, read from its cmap, are those Qt draws from it:
// every code point, in each face a Helvetica text may be drawn in.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QRawFont>

#include <span>
#include <string>

#include "platform/font_coverage.h"
#include "qt_env.h"
#include "support/case_names.h"

namespace {

struct face_case {
    const char* name;
    const char* file;  // a resource of the app, or the system's CJK face
};

const face_case face_cases[] = {
    {"Helvetica-like face", ":/fonts/quilvane-heros-regular.otf"},
    {"Helvetica-like bold", ":/fonts/quilvane-heros-bold.otf"},
    {"DejaVu copy", ":/fonts/quilvane-dv.ttf"},
    {"pictograms DejaVu", ":/fonts/DejaVuSans.ttf"},
    {"system CJK face", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
};

class FontCoverage : public ::testing::TestWithParam<face_case> {
protected:
    platform::qt_app& app = quilvane::testing::qt();
};

TEST_P(FontCoverage, HasWhatQtDrawsFromTheFace)
{
    QFile file(QString::fromLatin1(GetParam().file));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().file << ": is fonts-wqy-microhei installed?";
    const QByteArray bytes = file.readAll();
    const QRawFont drawn(bytes, 20);
    ASSERT_TRUE(drawn.isValid());
    const platform::font_coverage coverage(std::span<const char>(bytes.constData(), std::size_t(bytes.size())));
    ASSERT_TRUE(coverage.valid());
    int has = 0;
    int differ = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        has += coverage.has(c);
        if (coverage.has(c) != drawn.supportsCharacter(uint(c)) && ++differ <= 5)
            ADD_FAILURE() << "U+" << std::hex << std::uppercase << uint(c) << ": cmap says " << coverage.has(c);
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(has, 200) << "a face with letters";
}

INSTANTIATE_TEST_SUITE_P(Faces, FontCoverage, ::testing::ValuesIn(face_cases),
                         quilvane::test_support::case_names(&face_case::name));


// A font too short for what its tables say covers nothing, and reads nothing past its end.
TEST(FontCoverageOfBrokenFonts, CoverNothing)
{
    QFile file(QStringLiteral(":/fonts/quilvane-dv.ttf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    for (const qsizetype cut : {0, 3, 11, 40, 400}) {
        const QByteArray part = whole.left(cut);
        const platform::font_coverage coverage(std::span<const char>(part.constData(), std::size_t(part.size())));
        for (const char32_t c : {U'A', U'\u0416', U'\u25B2', U'\U0001F600'})
            EXPECT_FALSE(coverage.has(c)) << "cut at " << cut;
    }
    const platform::font_coverage none;
    EXPECT_FALSE(none.valid());
    EXPECT_FALSE(none.has(U'A'));
}

}  // namespace
