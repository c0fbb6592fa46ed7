// Push buttons: which of the six looks shows when, and how labels draw.

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>

#include "platform/fonts.h"
#include "platform/push_button.h"
#include "platform/qt/qt_font.h"
#include "platform/stage.h"
#include "qt_env.h"

namespace {

using namespace platform;
using quilvane::testing::ink;
using quilvane::testing::near;

// Puts one key in the stage's top left corner, with a different grey for each look, so a single
// pixel tells which look was drawn. The tests check that pixel as well as current_look(), because
// the state could be right while the drawing is not.
class PushButton : public ::testing::Test {
protected:
    platform::qt_app& app = quilvane::testing::qt();  // before the stage
    stage screen{300, 200};
    push_button key;

    void SetUp() override
    {
        key.set_name("7");
        // The name is what screen.tap() is given to find the key.
        key.move(0, 0);
        key.set_size(100, 100);
        key.set_skin(look::up, {.fill = 0x101010});
        key.set_skin(look::over, {.fill = 0x202020});
        key.set_skin(look::down, {.fill = 0x303030});
        key.set_skin(look::disabled, {.fill = 0x404040});
        key.set_skin(look::emphasized, {.fill = 0x505050});
        key.set_skin(look::focus, {.fill = 0x606060});
        screen.add(key);
    }

    // Renders the stage afresh on each call. The point (5, 5) lies on the key's face but away from
    // its middle.
    QColor face() const { return quilvane::testing::shot(screen).pixelColor(5, 5); }
};

TEST_F(PushButton, HoverShowsOverUntilARollOutAndEachLookDrawsItsFace)
{
    EXPECT_EQ(key.current_look(), look::up);
    EXPECT_EQ(face(), QColor(0x10, 0x10, 0x10));
    screen.hover_at(50, 50);
    EXPECT_EQ(key.current_look(), look::over);
    EXPECT_EQ(face(), QColor(0x20, 0x20, 0x20));
    key.roll_out();
    EXPECT_EQ(key.current_look(), look::up);
    key.set_emphasized(true);
    EXPECT_EQ(face(), QColor(0x50, 0x50, 0x50));
    // Emphasis is still set at this point, so the disabled look must win over it.
    key.set_enabled(false);
    EXPECT_EQ(key.current_look(), look::disabled);
    EXPECT_EQ(face(), QColor(0x40, 0x40, 0x40));
}

TEST_F(PushButton, ATapLeavesTheOverLookUntilTheTouchEndSendsARollOut)
{
    // Starts as up, so a handler that never runs fails the check for down. The handler refers to
    // this local, which is fine as both taps happen inside this test.
    look during_press = look::up;
    key.on_touch_begin([&](display_object&) { during_press = key.current_look(); });
    ASSERT_TRUE(screen.tap("7"));
    EXPECT_EQ(during_press, look::down);
    EXPECT_EQ(key.current_look(), look::over);  // the pointer still rests on it

    // The cast relies on the target being the push_button on which the handler was set.
    key.on_touch_end([](display_object& target) { static_cast<push_button&>(target).roll_out(); });
    ASSERT_TRUE(screen.tap("7"));
    EXPECT_EQ(key.current_look(), look::up);
}

TEST_F(PushButton, LabelDrawsInTheEnabledOrDisabledFormatAndStaysAsGiven)
{
    // One white face replaces the greys from SetUp, the disabled one included, so only the label's
    // colour can tell the two states apart.
    key.set_skins({.fill = 0xffffff});
    key.set_label(".");
    key.set_label_format({.size = 60, .colour = 0x0000ff, .align = text_align::centre});
    key.set_disabled_label_format({.size = 60, .colour = 0xff0000, .align = text_align::centre});
    // The search covers the whole key, so the test does not depend on where the font places the
    // dot.
    const QRect area(0, 0, 100, 100);
    EXPECT_FALSE(ink(quilvane::testing::shot(screen), area, QColor(0, 0, 0xff)).isEmpty());
    key.set_enabled(false);
    const QImage disabled = quilvane::testing::shot(screen);
    EXPECT_FALSE(ink(disabled, area, QColor(0xff, 0, 0)).isEmpty());  // a disabled key keeps its face, label red
    EXPECT_TRUE(near(disabled.pixelColor(5, 5), QColor(0xff, 0xff, 0xff)));

    key.set_label(":");
    // In this face ":" draws as another glyph, but that substitution must stay in the drawing:
    // both label() and info() still have to return the character that was set.
    key.set_label_format({.face = "MS Reference Specialty", .size = 40});
    EXPECT_EQ(key.label(), ":");  // the command stays
    EXPECT_EQ(key.info().label, ":");
}

// A label in Helvetica draws in the one face that has all its letters, as
// text fields do: a Greek or Japanese label never mixes two faces' glyphs.
TEST_F(PushButton, AHelveticaLabelDrawsInOneFace)
{
    key.set_skins({.fill = 0xffffff});
    key.set_size(300, 100);
    // Asks for the families that can draw this Japanese character and takes the first, which is
    // the one the label is expected to use.
    const std::string cjk = helvetica_families_for(QStringLiteral("高")).front().toStdString();
    struct sample {
        const char* label;
        std::string family;
    };
    // Each row pairs a label with the family expected to draw all of it, including the Latin "(h)"
    // that a per-glyph fallback would take from a different font.
    for (const sample& s : {sample{"Ύψος(h)", helvetica_fallback_family()}, sample{"高さ(h)", cjk},
                            sample{"Height(h)", family_for_face("Helvetica")}}) {
        SCOPED_TRACE(s.label);
        key.set_label(s.label);
        key.set_label_format({.face = "Helvetica", .size = 30, .colour = 0x000000, .align = text_align::centre});
        const QImage helvetica = quilvane::testing::shot(screen);
        key.set_label_format({.face = s.family, .size = 30, .colour = 0x000000, .align = text_align::centre});
        // The two formats differ in face alone, so the images match pixel for pixel only if every
        // glyph came from the expected family.
        EXPECT_TRUE(helvetica == quilvane::testing::shot(screen));
    }
}

TEST_F(PushButton, OutlineIsDrawnInsideTheFace)
{
    // With the outline inside the key, 4 pixels cover x 0 to 3 and 96 to 99, so 1 and 98 are blue
    // and 50 is fill. A line centred on the right edge would reach from 98 to 102 and colour pixel
    // 101, which the last check rules out.
    key.set_skins({.fill = 0xffffff, .line_width = 4, .line_colour = 0x0000ff});
    const QImage p = quilvane::testing::shot(screen);
    EXPECT_TRUE(near(p.pixelColor(1, 50), QColor(0, 0, 0xff)));
    EXPECT_TRUE(near(p.pixelColor(98, 50), QColor(0, 0, 0xff)));
    EXPECT_TRUE(near(p.pixelColor(50, 50), QColor(0xff, 0xff, 0xff)));
    EXPECT_FALSE(near(p.pixelColor(101, 50), QColor(0, 0, 0xff)));
}

}  // namespace
