// The fonts the app carries: embedded, registered, and found by the faces
// the app names.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QFont>
#include <QFontInfo>
#include <QRawFont>

#include <string>

#include "platform/fonts.h"
#include "platform/pictogram.h"
#include "platform/stage.h"
#include "platform/text_field.h"
#include "qt_env.h"

namespace {

QRawFont embedded(const char* file)
{
    QFile f(QString::fromLatin1(":/fonts/") + QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QRawFont(f.readAll(), 20);
}

class Fonts : public ::testing::Test {
protected:
    platform::qt_app& app = quilvane::testing::qt();
};

TEST_F(Fonts, HelveticaResolvesToTheEmbeddedFace)
{
    ASSERT_TRUE(platform::load_fonts());
    const QRawFont heros = embedded("texgyreheros-regular.otf");
    ASSERT_TRUE(heros.isValid());
    // The embedded copy is registered under its own name, so a system copy
    // of the face (with other line metrics) cannot stand in for it.
    const QString family = QString::fromStdString(platform::family_for_face("Helvetica"));
    EXPECT_NE(family, heros.familyName());
    EXPECT_EQ(QFontInfo(QFont(family)).family(), family);
    // Markup that names the face (the results document) finds it too.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Helvetica"))).family(), family);
    QFont bold(QString::fromStdString(platform::family_for_face("Helvetica")));
    bold.setBold(true);
    EXPECT_TRUE(QFontInfo(bold).bold());
}

TEST_F(Fonts, PictogramFacesDrawWithEmbeddedDejaVuWhichHasEveryGlyph)
{
    ASSERT_TRUE(platform::load_fonts());
    const QRawFont dejavu = embedded("DejaVuSans.ttf");
    ASSERT_TRUE(dejavu.isValid());
    struct use {
        const char* face;
        const char* characters;
    };
    for (const use u : {use{"Webdings", "3456"}, use{"Wingdings", "*"}, use{"Wingdings 2", "3"},
                        use{"Wingdings 3", "O"}, use{"MS Reference Specialty", ":"}}) {
        SCOPED_TRACE(u.face);
        EXPECT_EQ(platform::family_for_face(u.face), dejavu.familyName().toStdString());
        for (const QChar c : QString::fromStdString(platform::pictogram_text(u.face, u.characters)))
            EXPECT_TRUE(dejavu.supportsCharacter(c)) << std::hex << static_cast<int>(c.unicode());
    }
    EXPECT_EQ(platform::family_for_face("Arial"), "Arial");
}

// Every script of the languages the app speaks must leave ink: a missing
// font would show a language as empty boxes. Han, kana and Hangul come from
// the system's CJK face (Debian fonts-wqy-microhei), the rest from ours.
TEST_F(Fonts, EveryScriptOfTheLanguagesDraws)
{
    platform::stage screen(300, 60);
    screen.set_background(0xffffff);
    platform::text_field sample;
    sample.set_size(300, 60);
    sample.set_default_format({.face = "Helvetica", .size = 30, .colour = 0x000000});
    screen.add(sample);
    for (const char* text : {"Helvetica", "Čeština", "Русский",
                             "Ελληνικά", "日本語",
                             "にほんご", "中文", "繁體", "한국어",
                             "Türkçe", "˚"}) {
        sample.set_text(text);
        const QImage p = quilvane::testing::shot(screen);
        const QRect box = quilvane::testing::ink(p, p.rect(), QColor(0, 0, 0), 100);
        EXPECT_GT(box.width() * box.height(), 20) << text << ": nothing drawn; is a CJK font installed?";
    }
}

}  // namespace
