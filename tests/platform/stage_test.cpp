// The stage as the screens use it: what is listed where, who a tap reaches,
// and that taking things off (or destroying them) in any order is safe.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/push_button.h"
#include "platform/qt/stage_impl.h"
#include "platform/qt/surface_view.h"
#include "platform/shape.h"
#include "platform/stage.h"
#include "platform/text_field.h"
#include "qt_env.h"
#include "support/temp_folder.h"
#include "support/case_names.h"

namespace {

using namespace platform;

// Puts buttons, texts and shapes on a stage and checks the stage's own account of them against
// what taps, keys and drawing do. The objects belong to the tests and the stage only refers to
// them, so much depends on who is destroyed first and on what happens when a handler destroys its
// own button. Taps go through hit testing from the top down, and their handlers add names to a
// shared list whose order and length tell who was reached. The last tests leave the stage aside
// and set environment variables to see whether a window could be opened.
std::unique_ptr<push_button> button(const std::string& name, double x, double y, double w, double h)
{
    auto b = std::make_unique<push_button>();
    b->set_name(name);
    b->move(x, y);
    b->set_size(w, h);
    b->set_skins({.fill = 0x808080});
    return b;
}

class Stage : public ::testing::Test {
protected:
    platform::qt_app& app = quilvane::testing::qt();  // before the stage
    stage screen{410, 640};
    std::vector<std::string> clicks;

    // The name is read from the object the handler is given at the time of the click, so one
    // handler serves every kind of object.
    void count_clicks(display_object& o)
    {
        o.on_click([this](display_object& target) { clicks.push_back(target.name()); });
    }
};

TEST_F(Stage, ListsObjectsTopMostLastWithGeometryKindAndTexts)
{
    shape back;
    back.set_field("r_white");
    back.begin_fill(0xffffff);
    back.draw_rect(5, 6, 100, 50);
    text_field caption;
    caption.set_name("field_0_0");
    caption.set_field("ma_textFields[0]");
    caption.move(20, 30);
    caption.set_size(120, 40);
    // The listing gives the text without its markup, so this is expected back as "12.5".
    caption.set_html("<b>12</b>.5");
    auto key = button("7", 1, 2, 3, 4);
    key->set_field("ma_btns[0]");
    key->set_label("7");
    key->set_enabled(false);
    screen.add(back);
    screen.add(*key);
    screen.add(caption);

    const std::vector<object_info> all = screen.objects();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].field, "r_white");
    EXPECT_EQ(all[0].kind, object_kind::shape);
    EXPECT_DOUBLE_EQ(all[0].x, 5);  // a shape stands where its drawing does
    EXPECT_DOUBLE_EQ(all[0].y, 6);
    EXPECT_DOUBLE_EQ(all[0].width, 100);
    EXPECT_DOUBLE_EQ(all[0].height, 50);
    EXPECT_EQ(all[1].field, "ma_btns[0]");
    EXPECT_STREQ(kind_name(all[1].kind), "button");
    EXPECT_EQ(all[1].label, "7");
    EXPECT_FALSE(all[1].enabled);
    EXPECT_EQ(all[2].name, "field_0_0");
    EXPECT_STREQ(kind_name(all[2].kind), "text");
    EXPECT_EQ(all[2].text, "12.5");
    EXPECT_DOUBLE_EQ(all[2].x, 20);
    EXPECT_DOUBLE_EQ(all[2].width, 120);

    // Adding again moves an object to the top.
    screen.add(back);
    // Adding an object that is already there does not list it twice in front of the others; it
    // moves from first place to last, which is the top.
    EXPECT_EQ(screen.objects().back().field, "r_white");
}

TEST_F(Stage, ChildrenAreListedAfterTheirParentInStageCoordinates)
{
    auto mode = button("btn_format_0", 100, 200, 180, 40);
    text_field caption;
    caption.set_field("ma_btnText[0]");
    caption.move(5, 8);
    caption.set_size(100, 20);
    mode->add_child(caption);
    auto over = button("over", 0, 0, 10, 10);
    screen.add(*mode);
    screen.add(*over);

    const std::vector<object_info> all = screen.objects();
    // Two objects were added, but the caption comes along with its parent. It stands between the
    // parent and the button added later, since a parent's children are drawn directly above it.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].field, "ma_btnText[0]");
    // The caption's own place, 5 and 8, is added to its parent's, 100 and 200, giving 105 and 208.
    EXPECT_DOUBLE_EQ(all[1].x, 105);
    EXPECT_DOUBLE_EQ(all[1].y, 208);
    EXPECT_TRUE(caption.on_stage());

    mode->set_visible(false);
    EXPECT_FALSE(screen.objects()[1].visible);  // hidden with its parent
    EXPECT_TRUE(caption.visible());  // its own flag is untouched
}

// Who gets a tap at a point where several objects lie.
struct tap_case {
    const char* what;
    bool top_enabled;
    bool top_visible;
    const char* reached;  // "" for nobody
};

void PrintTo(const tap_case& c, std::ostream* os) { *os << c.what; }

class StageTap : public Stage, public ::testing::WithParamInterface<tap_case> {};

TEST_P(StageTap, ReachesTheTopMostEnabledVisibleObject)
{
    const tap_case& c = GetParam();
    auto bottom = button("bottom", 0, 0, 200, 200);
    // Covers 50 to 150 in both directions and lies wholly inside the lower button, so the tap at
    // 100, 100 falls on both and the flags alone decide.
    auto top = button("top", 50, 50, 100, 100);
    count_clicks(*bottom);
    count_clicks(*top);
    top->set_enabled(c.top_enabled);
    top->set_visible(c.top_visible);
    screen.add(*bottom);
    screen.add(*top);

    // The point is given directly and no name is looked up, so the hit test has to choose between
    // the two.
    screen.tap_at(100, 100);
    ASSERT_EQ(clicks.size(), 1u) << c.what;
    EXPECT_EQ(clicks[0], c.reached) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Taps, StageTap,
                         ::testing::Values(tap_case{"enabled on top", true, true, "top"},
                                           tap_case{"disabled on top lets it through", false, true, "bottom"},
                                           tap_case{"hidden on top lets it through", true, false, "bottom"}),
                         quilvane::test_support::case_names(&tap_case::what));

TEST_F(Stage, TapByNameGoesThroughHitTestingNotStraightToTheObject)
{
    auto key = button("5", 10, 10, 50, 50);
    // Covers the key completely, so the tap aimed at "5" can only end up here. After the cover is
    // removed, the same call reaches the key.
    auto cover = button("cover", 0, 0, 100, 100);
    count_clicks(*key);
    count_clicks(*cover);
    screen.add(*key);
    screen.add(*cover);

    EXPECT_TRUE(screen.tap("5"));  // the covered key is found, but the cover takes the tap
    EXPECT_EQ(clicks, std::vector<std::string>{"cover"});

    screen.remove(*cover);
    EXPECT_TRUE(screen.tap("5"));
    EXPECT_EQ(clicks.back(), "5");

    key->set_visible(false);
    EXPECT_FALSE(screen.tap("5"));  // nothing visible of that name
    EXPECT_FALSE(screen.tap("nothing"));
    // The two refused taps sent no press at all: the count is still the one for the cover and the
    // one for the key.
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Stage, FindPrefersTheTopMostVisibleObjectOfAName)
{
    // The two e-mail buttons share a name; only one is shown at a time.
    auto email = button("email", 0, 0, 50, 50);
    auto email2 = button("email", 0, 0, 50, 50);
    email->set_field("btn_email");
    email2->set_field("btn_email2");
    screen.add(*email);
    screen.add(*email2);
    EXPECT_EQ(screen.find("email"), email2.get());
    email2->set_visible(false);
    EXPECT_EQ(screen.find("email"), email.get());
    // Looking up by field tag also finds a hidden object, while looking up by name passed over it
    // one line earlier.
    EXPECT_EQ(screen.find_field("btn_email2"), email2.get());
    EXPECT_EQ(screen.find("none"), nullptr);
}

TEST_F(Stage, ATapOnAChildBubblesToItsParentsHandler)
{
    auto info = button("btn_info", 0, 0, 100, 40);
    text_field caption;
    caption.set_size(100, 40);
    info->add_child(caption);
    // The handler is on the button alone. The caption covers it completely and has none, so the
    // click must climb to the parent to be counted.
    count_clicks(*info);
    screen.add(*info);

    screen.tap_at(50, 20);  // lands on the caption, drawn above the button
    EXPECT_EQ(clicks, std::vector<std::string>{"btn_info"});
}

TEST_F(Stage, ADisabledParentTakesNoTapsThroughItsChildren)
{
    auto back = button("back", 0, 0, 200, 200);
    auto info = button("btn_info", 0, 0, 100, 40);
    text_field caption;
    caption.set_size(100, 40);
    info->add_child(caption);
    count_clicks(*back);
    count_clicks(*info);
    screen.add(*back);
    screen.add(*info);
    // The caption's own enabled flag is still on, yet the tap passes through both it and its
    // parent to "back". Once the parent is enabled again, the same point reaches "btn_info".
    info->set_enabled(false);
    screen.tap_at(50, 20);
    info->set_enabled(true);
    screen.tap_at(50, 20);
    EXPECT_EQ(clicks, (std::vector<std::string>{"back", "btn_info"}));
}

TEST_F(Stage, TouchEndComesBeforeTheClick)
{
    auto key = button("7", 0, 0, 50, 50);
    std::vector<std::string> events;
    key->on_touch_begin([&](display_object&) { events.push_back("begin"); });
    // The handlers are attached to one object and write to one list, so the list shows their order
    // and would also show a handler called twice.
    key->on_touch_end([&](display_object&) { events.push_back("end"); });
    key->on_click([&](display_object&) { events.push_back("click"); });
    screen.add(*key);
    ASSERT_TRUE(screen.tap("7"));
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end", "click"}));
}

TEST_F(Stage, HandlersMayTearDownTheScreenTheyWereTappedOn)
{
    // A tap that rebuilds the screen destroys the tapped control mid-event.
    std::vector<std::unique_ptr<push_button>> controls;
    controls.push_back(button("swatch", 0, 0, 50, 50));
    controls.push_back(button("other", 0, 0, 60, 60));
    // Added first, so "swatch" lies on top of "other" and the tap lands on "swatch".
    screen.add(*controls[1]);
    screen.add(*controls[0]);
    int rebuilt = 0;
    controls[0]->on_touch_begin([&](display_object&) {
        // This destroys the button whose handler is running. The lines below still use the
        // captured references, so whoever calls the handler must keep the handler itself alive
        // until it returns, and must not touch the old button afterwards.
        controls.clear();  // both objects go, the tapped one included
        controls.push_back(button("swatch", 0, 0, 50, 50));
        screen.add(*controls[0]);
        ++rebuilt;
    });
    controls[0]->on_click([&](display_object&) { ++rebuilt; });  // must not run: its object is gone

    EXPECT_TRUE(screen.tap("swatch"));
    // The counter would be 2 if the click of the destroyed button had still run. The new button
    // has the same name and place but no handlers, so it adds nothing.
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(screen.objects().size(), 1u);
}

TEST_F(Stage, RemovingTwiceOrSomethingNotOnTheStageIsSafe)
{
    auto key = button("7", 0, 0, 50, 50);
    auto loose = button("loose", 0, 0, 50, 50);
    screen.add(*key);
    screen.remove(*key);
    screen.remove(*key);
    // Never added to a stage, so there is nothing to take off; the call must leave both the object
    // and the stage as they are.
    screen.remove(*loose);
    EXPECT_FALSE(key->on_stage());
    EXPECT_TRUE(screen.objects().empty());
    EXPECT_FALSE(screen.tap("7"));
}

TEST_F(Stage, ObjectsAndStageMayGoInEitherOrder)
{
    auto parent = button("parent", 0, 0, 50, 50);
    auto child = std::make_unique<text_field>();
    parent->add_child(*child);
    screen.add(*parent);
    // A parent does not own its children. Its destruction clears the child's parent pointer and
    // takes the child off the stage, and the child can then be added on its own.
    parent.reset();  // the child stays a loose object
    EXPECT_FALSE(child->on_stage());
    EXPECT_EQ(child->parent(), nullptr);
    screen.add(*child);
    {
        stage other(100, 100);
        auto key = button("k", 0, 0, 10, 10);
        other.add(*child);  // moves it from the first stage
        EXPECT_FALSE(screen.contains(*child));
        other.add(*key);
        // other goes first: key and child must survive it
        key->set_name("after");
        EXPECT_TRUE(key->on_stage());
    }
    // The child has outlived the stage it stood on. It must have been told, or it would still
    // point at the destroyed stage when it is added to the first one below.
    EXPECT_FALSE(child->on_stage());
    screen.add(*child);
    EXPECT_EQ(screen.objects().size(), 1u);
}

TEST_F(Stage, ResizeAndTurnRaiseTheResizeEventWithTheNewSize)
{
    std::vector<std::pair<int, int>> sizes;
    // The handler asks the stage for its size, so the new size has to be in place before the event
    // is raised.
    screen.attach_resize([&] { sizes.emplace_back(screen.width(), screen.height()); });
    EXPECT_TRUE(screen.resize_attached());
    screen.resize(768, 1024);
    screen.turn();
    screen.resize(1024, 768);  // no change, no event
    screen.detach_resize();
    // The size still changes after the handler is detached, but nothing is recorded. The list
    // therefore holds two entries: 768 by 1024 from the first resize and 1024 by 768 from the
    // turn.
    screen.resize(410, 640);
    EXPECT_FALSE(screen.resize_attached());
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{768, 1024}, {1024, 768}}));
    EXPECT_EQ(screen.width(), 410);
}

TEST_F(Stage, CtrlRTurnsTheSurfaceBetweenPortraitAndLandscape)
{
    int events = 0;
    screen.attach_resize([&] { ++events; });
    QKeyEvent plain_r(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, QStringLiteral("r"));
    // Sent straight to the view, since the offscreen window need not have the keyboard focus. R
    // without Ctrl must leave the width at 410.
    QCoreApplication::sendEvent(screen.self().view, &plain_r);
    EXPECT_EQ(screen.width(), 410);
    QKeyEvent ctrl_r(QEvent::KeyPress, Qt::Key_R, Qt::ControlModifier);
    QCoreApplication::sendEvent(screen.self().view, &ctrl_r);
    EXPECT_EQ(screen.width(), 640);
    EXPECT_EQ(screen.height(), 410);
    // The same event can be sent twice because sendEvent delivers at once and does not take
    // ownership of it. The second turn brings the width back to 410.
    QCoreApplication::sendEvent(screen.self().view, &ctrl_r);
    EXPECT_EQ(screen.width(), 410);
    EXPECT_EQ(events, 2);
}

TEST_F(Stage, ScreenshotIsTheSurfaceAsDrawn)
{
    // A size unlike the fixture's 410 by 640, with unequal sides, so that a picture of the wrong
    // size or one lying on its side is noticed.
    screen.resize(200, 100);
    screen.set_background(0x0000ff);
    shape block;
    block.begin_fill(0xff0000);
    block.draw_rect(10, 10, 20, 20);
    screen.add(block);
    const quilvane::testing::temp_folder dir;  // not a fixed name that another test run may be writing
    const std::string file = (dir.path() / "shot.png").string();
    ASSERT_TRUE(screen.screenshot(file));
    const QImage picture(QString::fromStdString(file));
    ASSERT_EQ(picture.size(), QSize(200, 100));
    // The block covers 10 to 30, so this point is well inside it, away from edges that may be
    // smoothed, and the colour can be compared exactly.
    EXPECT_EQ(picture.pixelColor(20, 20), QColor(0xff, 0, 0));
    EXPECT_EQ(picture.pixelColor(100, 50), QColor(0, 0, 0xff));
}

// The window's own drawing puts the focus ring where the focus is now, also
// when nothing (the event loop, a screenshot) has brought the ring up to
// date since the focus moved.
TEST_F(Stage, TheWindowDrawsTheFocusRingWhereTheFocusIsNow)
{
    screen.set_background(0xffffff);
    screen.set_focus_colour(0x0000ff);
    auto first = button("first", 50, 50, 100, 40);
    auto second = button("second", 50, 200, 100, 40);
    screen.add(*first);
    screen.add(*second);
    screen.set_focus(first.get());
    // Lets the ring settle round the first button. The focus then moves with no event handled in
    // between, so the ring is out of date when the window is drawn.
    QCoreApplication::processEvents();
    screen.set_focus(second.get());

    // Grabbing makes the view paint itself. It has to come before the screenshot below, which
    // would bring the ring up to date and hide a stale one. The format matches the one the
    // screenshot helper returns, so that the two images can be compared.
    const QImage painted = screen.self().view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor white(0xff, 0xff, 0xff);
    // Four pixels left of the buttons, which begin at 50: height 220 is the middle of the second
    // button and 70 the middle of the first.
    EXPECT_NE(painted.pixelColor(46, 220), white) << "the ring's left side, round the focused button";
    EXPECT_EQ(painted.pixelColor(46, 70), white) << "no ring left round the button that had the focus";
    EXPECT_EQ(painted, quilvane::testing::shot(screen)) << "drawn as the screenshot shows it";
}

TEST_F(Stage, ShapesAreHitWhereTheyAreDrawnNotOverTheirWholeBox)
{
    shape triangle;
    triangle.set_name("m_Triangle");
    triangle.begin_fill(0x00ff00);
    // Fills the half of the box where y is at least x. The point 20, 80 is in it, while 80, 20 is
    // in the empty half and goes to the button underneath.
    triangle.draw_polygon({{0, 0}, {100, 100}, {0, 100}});
    count_clicks(triangle);
    auto under = button("under", 0, 0, 100, 100);
    count_clicks(*under);
    screen.add(*under);
    screen.add(triangle);
    screen.tap_at(20, 80);  // inside the triangle
    screen.tap_at(80, 20);  // inside its box, outside the triangle
    EXPECT_EQ(clicks, (std::vector<std::string>{"m_Triangle", "under"}));
}

}  // namespace

namespace {

// Whether the GUI can start, from the environment a user gives it.
struct display_case {
    // A null pointer leaves the variable unset and "" sets it to an empty value; the two are
    // separate cases here, as they are in a real environment.
    const char* qpa;
    const char* display;
    const char* wayland;
    bool available;
};

void PrintTo(const display_case& c, std::ostream* os)
{
    *os << "QT_QPA_PLATFORM=" << (c.qpa ? c.qpa : "-") << " DISPLAY=" << (c.display ? c.display : "-")
        << " WAYLAND_DISPLAY=" << (c.wayland ? c.wayland : "-");
}

// The environment belongs to the whole process, so what these tests change is put back after each
// case for the tests that follow.
class DisplayEnvironment : public ::testing::TestWithParam<display_case> {
protected:
    void SetUp() override
    {
        for (const char* name : names)
            if (const char* v = std::getenv(name))
                saved.emplace_back(name, v);
    }
    void TearDown() override
    {
        // Everything is removed first and then the saved values are set, so a variable that was
        // not there before the test is gone again afterwards.
        for (const char* name : names)
            ::unsetenv(name);
        for (const auto& [name, value] : saved)
            ::setenv(name.c_str(), value.c_str(), 1);
    }
    static void put(const char* name, const char* value)
    {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Saving and restoring both walk this list. A variable that a case sets has to be named here,
    // or its value would leak into later tests.
    static constexpr const char* names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    // Holds copies, because the pointer that getenv returns may stop being valid when the variable
    // is changed. Variables that were not set have no entry.
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_P(DisplayEnvironment, TellsWhetherAWindowCanBeOpened)
{
    put("QT_QPA_PLATFORM", GetParam().qpa);
    put("DISPLAY", GetParam().display);
    put("WAYLAND_DISPLAY", GetParam().wayland);
    EXPECT_EQ(platform::display_available(), GetParam().available);
}

// Without a platform name either display variable is enough, provided it is not empty. A named
// platform is held to its own: xcb is refused with WAYLAND_DISPLAY alone and wayland with DISPLAY
// alone, while offscreen needs neither.
INSTANTIATE_TEST_SUITE_P(Environments, DisplayEnvironment,
                         ::testing::Values(display_case{nullptr, nullptr, nullptr, false},
                                           display_case{nullptr, "", "", false},
                                           display_case{nullptr, ":0", nullptr, true},
                                           display_case{nullptr, nullptr, "wayland-0", true},
                                           display_case{"offscreen", nullptr, nullptr, true},
                                           display_case{"xcb", nullptr, "wayland-0", false},
                                           display_case{"xcb", ":1", nullptr, true},
                                           display_case{"wayland", ":0", nullptr, false}),
                         // Named for the variables that are set: "qpa_xcb_display_colon_1".
                         quilvane::test_support::case_names([](const display_case& c) {
                             std::string label;
                             // Leaves out unset variables and writes "empty" for an empty value.
                             // The first two cases would otherwise look the same; now one is
                             // "nothing set" and the other names display and wayland as empty.
                             const auto add = [&label](const char* name, const char* value) {
                                 if (value)
                                     label += std::string(" ") + name + " " + (*value ? value : "empty");
                             };
                             add("qpa", c.qpa);
                             add("display", c.display);
                             add("wayland", c.wayland);
                             return label.empty() ? std::string("nothing set") : label;
                         }));

}  // namespace
