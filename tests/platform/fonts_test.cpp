// The fonts the app carries: embedded, registered, and found by the faces
// the app names.

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QRawFont>

#include <memory>
#include <string>

#include "platform/fonts.h"
#include "platform/pictogram.h"
#include "platform/push_button.h"
#include "platform/qt/qt_font.h"
#include "platform/stage.h"
#include "platform/text_field.h"
#include "platform/web_view.h"
#include "qt_env.h"
#include "support/case_names.h"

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

// The fallback's bold face is registered only once a bold text draws in it
// (no start needs it), and before that text is laid out: a text that was
// on the screen already and turns to bold Greek shows the same ink as one
// made after the face was there, not Qt's emboldened regular face.
struct bold_path {
    const char* name;
    // Shows `text` in bold Helvetica on `screen` through one kind of object.
    std::unique_ptr<platform::display_object> (*show)(platform::stage& screen, const char* text,
                                                      std::unique_ptr<platform::display_object> on);
};

void PrintTo(const bold_path& p, std::ostream* os) { *os << p.name; }

template <typename Object>
Object& reuse(std::unique_ptr<platform::display_object>& on, platform::stage& screen)
{
    if (!on) {
        on = std::make_unique<Object>();
        on->set_size(300, 80);
        screen.add(*on);
    }
    return static_cast<Object&>(*on);
}

const bold_path bold_paths[] = {
    {"FieldInABoldFormat",
     [](platform::stage& screen, const char* text, std::unique_ptr<platform::display_object> on) {
         auto& field = reuse<platform::text_field>(on, screen);
         field.set_default_format({.face = "Helvetica", .size = 30, .colour = 0x000000, .bold = true});
         field.set_text(text);
         return on;
     }},
    {"FieldWithBoldMarkup",
     [](platform::stage& screen, const char* text, std::unique_ptr<platform::display_object> on) {
         auto& field = reuse<platform::text_field>(on, screen);
         field.set_default_format({.face = "Helvetica", .size = 30, .colour = 0x000000});
         field.set_html(std::string("<b>") + text + "</b>");
         return on;
     }},
    {"FieldTurnedBold",
     [](platform::stage& screen, const char* text, std::unique_ptr<platform::display_object> on) {
         auto& field = reuse<platform::text_field>(on, screen);
         field.set_default_format({.face = "Helvetica", .size = 30, .colour = 0x000000});
         field.set_text(text);
         field.set_format({.bold = true});
         return on;
     }},
    {"ButtonLabel",
     [](platform::stage& screen, const char* text, std::unique_ptr<platform::display_object> on) {
         auto& key = reuse<platform::push_button>(on, screen);
         key.set_skins({.fill = 0xffffff});
         key.set_label(text);
         key.set_label_format({.face = "Helvetica", .size = 30, .colour = 0x000000, .bold = true});
         return on;
     }},
};

class FallbackBold : public ::testing::TestWithParam<bold_path> {
protected:
    platform::qt_app& app = quilvane::testing::qt();
    platform::stage screen{300, 80};

    void SetUp() override { screen.set_background(0xffffff); }
    static bool registered()
    {
        const QString fallback = platform::helvetica_families_for(QStringLiteral("Ύψος")).front();
        return QFontDatabase::styles(fallback).contains(QStringLiteral("Bold"));
    }
};

TEST_P(FallbackBold, IsRegisteredBeforeTheFirstBoldTextInItIsLaidOut)
{
    ASSERT_TRUE(platform::load_fonts());
    if (registered())
        GTEST_SKIP() << "the face is registered once a process; run each case alone, as ctest does";
    platform::text_field regular;
    regular.set_default_format({.face = "Helvetica", .size = 30});
    regular.set_text("Ύψος");
    screen.add(regular);
    auto latin = GetParam().show(screen, "Height", nullptr);
    static_cast<void>(quilvane::testing::shot(screen));  // laid out and drawn once
    screen.remove(regular);
    EXPECT_FALSE(registered()) << "a regular Greek text or a bold Latin one needs no bold fallback";

    auto greek = GetParam().show(screen, "Ύψος", std::move(latin));
    const QImage turned = quilvane::testing::shot(screen);
    EXPECT_TRUE(registered());
    screen.remove(*greek);
    const auto afresh = GetParam().show(screen, "Ύψος", nullptr);
    EXPECT_TRUE(turned == quilvane::testing::shot(screen));
}

INSTANTIATE_TEST_SUITE_P(Paths, FallbackBold, ::testing::ValuesIn(bold_paths),
                         quilvane::test_support::case_names(&bold_path::name));

}  // namespace
