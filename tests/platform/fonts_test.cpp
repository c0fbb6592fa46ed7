// The fonts the app carries: embedded, registered, and found by the faces
// the app names.

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QRawFont>

#include <string>

#include "platform/fonts.h"
#include "platform/pictogram.h"
#include "qt_env.h"

namespace {

QRawFont embedded(const char* file)
{
    QFile f(QString::fromLatin1(":/fonts/") + QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QRawFont(f.readAll(), 20);
}

class fonts_test : public ::testing::Test {
protected:
    platform::qt_app& app = quilvane::testing::qt();
};

TEST_F(fonts_test, HelveticaResolvesToTheEmbeddedFace)
{
    ASSERT_TRUE(platform::load_fonts());
    const QRawFont heros = embedded("texgyreheros-regular.otf");
    ASSERT_TRUE(heros.isValid());
    EXPECT_EQ(platform::family_for_face("Helvetica"), heros.familyName().toStdString());
    // Markup that names the face (the results document) finds it too.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Helvetica"))).family(), heros.familyName());
    QFont bold(QString::fromStdString(platform::family_for_face("Helvetica")));
    bold.setBold(true);
    EXPECT_TRUE(QFontInfo(bold).bold());
}

TEST_F(fonts_test, PictogramFacesDrawWithEmbeddedDejaVuWhichHasEveryGlyph)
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

}  // namespace
