// The stage's aimed taps (an element by name or field tag, at a point that
// nothing covers) and its key presses: delivered through Qt to the app's key
// handler in the app's terms, Ctrl+R turning the surface first.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/push_button.h"
#include "platform/stage.h"
#include "platform/web_view.h"
#include "qt_env.h"
#include "support/case_names.h"

namespace {

using namespace platform;
namespace test_support = quilvane::test_support;

// Builds named buttons on a stage and reaches them the way a user would, by a tap aimed at an
// element or by a key press, then checks who answered. Tap results are read from two sides: the
// outcome that tap_element returns and the names gathered by the click handlers. Key presses are
// given as text, pass through the stage and arrive at the attached handler as a key_press, except
// Ctrl+R, which the stage uses up itself.
std::unique_ptr<push_button> button(const std::string& name, double x, double y, double w, double h)
{
    auto b = std::make_unique<push_button>();
    b->set_name(name);
    b->set_field("field_of_" + name);
    b->move(x, y);
    b->set_size(w, h);
    b->set_skins({.fill = 0x808080});
    return b;
}

class AimedTap : public ::testing::Test {
protected:
    platform::qt_app& app = quilvane::testing::qt();
    stage screen{410, 640, false};
    std::vector<std::string> clicks;

    // The stage gets a reference and the caller gets the ownership, so the result has to be held
    // for as long as the button should stay on the stage. The handler writes to the fixture's
    // list, which outlives a button held by the test body.
    std::unique_ptr<push_button> counted(const std::string& name, double x, double y, double w, double h)
    {
        auto b = button(name, x, y, w, h);
        b->on_click([this](display_object& target) { clicks.push_back(target.name()); });
        screen.add(*b);
        return b;
    }
};

TEST_F(AimedTap, FindsAFreePointBesideWhatCoversTheCentre)
{
    auto under = counted("under", 0, 0, 100, 100);
    // Covers 25 to 75 in both directions, the centre of the lower button included, and leaves a
    // rim 25 wide where a tap can still land.
    auto over = counted("over", 25, 25, 50, 50);
    EXPECT_EQ(screen.tap_element("under"), stage::tap_outcome::tapped);
    EXPECT_EQ(screen.tap_element("field_of_over"), stage::tap_outcome::tapped);
    EXPECT_EQ(clicks, (std::vector<std::string>{"under", "over"}));
}

TEST_F(AimedTap, RefusesWhatIsWhollyCoveredHiddenDisabledOrMissing)
{
    auto under = counted("under", 10, 10, 50, 50);
    // Reaches from 0 to 100 and so holds the whole lower button, 10 to 60, leaving no free point.
    auto over = counted("over", 0, 0, 100, 100);
    auto hidden = counted("hidden", 200, 200, 50, 50);
    hidden->set_visible(false);
    auto disabled = counted("disabled", 300, 300, 50, 50);
    disabled->set_enabled(false);
    EXPECT_EQ(screen.tap_element("under"), stage::tap_outcome::covered);
    EXPECT_EQ(screen.tap_element("hidden"), stage::tap_outcome::hidden);
    EXPECT_EQ(screen.tap_element("disabled"), stage::tap_outcome::disabled);
    EXPECT_EQ(screen.tap_element("nothing"), stage::tap_outcome::not_found);
    EXPECT_TRUE(clicks.empty());

    // A disabled cover lets taps through, as it does for a finger.
    over->set_enabled(false);
    EXPECT_EQ(screen.tap_element("under"), stage::tap_outcome::tapped);
    EXPECT_EQ(clicks, (std::vector<std::string>{"under"}));
}

TEST_F(AimedTap, AWebViewCoversWhatLiesUnderIt)
{
    auto under = counted("under", 0, 0, 100, 100);
    web_view panel;
    panel.set_name("panel");
    panel.put_on(screen, {0, 0, 200, 200});
    EXPECT_EQ(screen.tap_element("under"), stage::tap_outcome::covered);
    panel.take_off();
    EXPECT_EQ(screen.tap_element("under"), stage::tap_outcome::tapped);
}

TEST_F(AimedTap, TheVisibleEnabledOneOnTopOfAName)
{
    auto low = counted("twin", 0, 0, 50, 50);
    auto high = counted("twin", 100, 0, 50, 50);
    high->set_visible(false);
    EXPECT_EQ(screen.tap_element("twin"), stage::tap_outcome::tapped);
    ASSERT_EQ(clicks.size(), 1u);
    high->set_visible(true);
    // Both buttons have the same name, so the recorded names cannot tell them apart. With the
    // lower one's handler emptied, a second click can only come from the upper one.
    low->on_click({});
    EXPECT_EQ(screen.tap_element("twin"), stage::tap_outcome::tapped);
    EXPECT_EQ(clicks.size(), 2u) << "the top one took it";
}

struct key_case {
    const char* sequence;
    key_press::key code;
    // What the key types, empty for keys that type nothing and for Ctrl+5. "A" gives a small "a"
    // because the sequence names the key and Shift is not held.
    const char* text;
    bool shift, control;
};

void PrintTo(const key_case& c, std::ostream* out) { *out << c.sequence; }

// Return and Enter are two keys to Qt and one to the app. Shift+Tab becomes a key of its own,
// backtab, and still reports Shift as held.
const key_case key_cases[] = {
    {"7", key_press::key::character, "7", false, false},
    {".", key_press::key::character, ".", false, false},
    {",", key_press::key::character, ",", false, false},
    {"A", key_press::key::character, "a", false, false},
    {"Backspace", key_press::key::backspace, "", false, false},
    {"Delete", key_press::key::del, "", false, false},
    {"Escape", key_press::key::escape, "", false, false},
    {"Return", key_press::key::enter, "", false, false},
    {"Enter", key_press::key::enter, "", false, false},
    {"Tab", key_press::key::tab, "", false, false},
    {"Shift+Tab", key_press::key::backtab, "", true, false},
    {"Ctrl+5", key_press::key::other, "", false, true},
    {"F5", key_press::key::other, "", false, false},
};

class KeyDelivery : public ::testing::TestWithParam<key_case> {};

TEST_P(KeyDelivery, ReachesTheHandlerInTheAppsTerms)
{
    const key_case& c = GetParam();
    // Called for its effect: the application has to exist before the stage is made.
    quilvane::testing::qt();
    stage screen{410, 640, false};
    std::vector<key_press> got;
    screen.attach_keys([&](const key_press& k) {
        got.push_back(k);
        return true;
    });
    ASSERT_TRUE(screen.press_key(c.sequence));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].code, c.code);
    EXPECT_EQ(got[0].text, c.text);
    EXPECT_EQ(got[0].shift, c.shift);
    EXPECT_EQ(got[0].control, c.control);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyDelivery, ::testing::ValuesIn(key_cases),
                         test_support::text_case_names(&key_case::sequence));

TEST(KeyDelivery, CtrlRTurnsTheSurfaceAndNoHandlerSeesIt)
{
    quilvane::testing::qt();
    stage screen{410, 640, false};
    int seen = 0;
    screen.attach_keys([&](const key_press&) {
        ++seen;
        return true;
    });
    ASSERT_TRUE(screen.press_key("Ctrl+R"));
    EXPECT_EQ(screen.width(), 640);
    EXPECT_EQ(seen, 0);
    screen.detach_keys();
    // The result tells whether the text named a key that could be sent, not whether somebody
    // handled it: "7" counts without a handler, while an empty or unknown name does not.
    EXPECT_TRUE(screen.press_key("7")) << "no handler: the key goes nowhere";
    EXPECT_FALSE(screen.press_key(""));
    EXPECT_FALSE(screen.press_key("NoSuchKey"));
}

}  // namespace
