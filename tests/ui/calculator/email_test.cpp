// The two e-mail buttons on the real screen: which text goes out (the current
// result beside the fields, the history under the panel, never an error), as
// what address and method, and that the desktop's mail program gets it whole.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "results/results_mail.h"
#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_steps.h"
#include "support/url_catcher.h"

namespace quilvane {
namespace {

using testing::screen_fixture;
using testing::sized;
using testing::solve;
using testing::tap;
using testing::type_into;

struct mail_case {
    const char* name;
    std::function<void(screen_fixture&)> before;
    const char* button;  // the field of the e-mail button on view
    std::function<std::string(const document_class&)> text;  // what the body is made of
    std::vector<std::string> body_has;  // lines the user reads
    std::vector<std::string> body_lacks;
};

void PrintTo(const mail_case& c, std::ostream* os) { *os << c.name; }

void two_solves(screen_fixture& s)
{
    ASSERT_TRUE(solve(s, {{0, "3"}, {1, "4"}}));
    ASSERT_TRUE(solve(s, {{0, "6"}, {1, "8"}}));
}

class EmailButton : public ::testing::TestWithParam<mail_case> {};

TEST_P(EmailButton, SendsTheTextOnViewAsAMailtoPost)
{
    const mail_case& c = GetParam();
    screen_fixture screen(sized(410, 640));
    std::vector<platform::address_request> sent;
    screen.runtime->set_address_hook([&](const platform::address_request& r) { sent.push_back(r); });
    c.before(screen);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    const auto button = screen.shown("email");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->field, c.button);
    EXPECT_TRUE(button->enabled);
    const std::string text = c.text(*screen.doc);
    ASSERT_TRUE(tap(screen, "email"));

    ASSERT_EQ(sent.size(), 1u);
    const std::string body = mail_body(text, build_mail_footer());
    EXPECT_EQ(sent[0].address, mail_address(body));
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_TRUE(sent[0].address.starts_with("mailto: ?subject=Corvessa - Quilvane&body=")) << sent[0].address;
    const mail_footer footer = build_mail_footer();
    EXPECT_TRUE(body.ends_with("\r\n\r\n" + footer.site + "\r\n" + footer.tag_line + "\r\n")) << body;
    for (const std::string& line : c.body_has)
        EXPECT_NE(body.find("\r\n" + line + "\r\n"), std::string::npos) << line << " in\n"
                                                                        << body;
    for (const std::string& line : c.body_lacks)
        EXPECT_EQ(body.find(line), std::string::npos) << line << " in\n"
                                                      << body;
}

INSTANTIATE_TEST_SUITE_P(
    Mails, EmailButton,
    ::testing::Values(
        mail_case{"current_result", [](screen_fixture& s) { ASSERT_TRUE(solve(s, {{0, "3"}, {1, "4"}})); }, "btn_email2", [](const document_class& d) { return d.solving.mg_result; }, {"Height(h) : 3", "Base(b) : 4", "Hypotenuse(H) : 5", "Area : 6"}, {"<br>", "---"}},
        mail_case{"history_list",
                  [](screen_fixture& s) {
                      two_solves(s);
                      ASSERT_TRUE(tap(s, "btn_history"));
                  },
                  "btn_email",
                  [](const document_class& d) { return d.hist.mg_history; },
                  {"Height(h) : 6", "Height(h) : 3", "--------------------------"},
                  {"<br>"}},
        mail_case{"after_a_rejected_input",
                  [](screen_fixture& s) {
                      ASSERT_TRUE(solve(s, {{0, "3"}, {1, "4"}}));
                      // No hypotenuse is shorter than the height.
                      testing::run_steps(s, {"tap field_1_0", "key CE", "tap field_2_0", "type 2", "key ="});
                      ASSERT_FALSE(s.doc->solving.mg_is_solved);
                      ASSERT_TRUE(s.doc->display.mg_ishistory);
                  },
                  "btn_email",
                  [](const document_class& d) { return d.hist.mg_history; },
                  {"Height(h) : 3", "--------------------------"},
                  {"ERROR", "Hypotenuse(H) : 2"}},
        mail_case{"empty_history",
                  [](screen_fixture& s) {
                      type_into(s, 0, "5");
                      type_into(s, 2, "4");
                      ASSERT_EQ(testing::press_calculate(s), -1);
                  },
                  "btn_email",
                  [](const document_class&) { return std::string(); },
                  {},
                  {"ERROR", "Height"}},
        mail_case{"after_back",
                  [](screen_fixture& s) {
                      two_solves(s);
                      type_into(s, 0, "9");
                      ASSERT_TRUE(tap(s, "btn_back"));
                      ASSERT_TRUE(tap(s, "btn_back"));
                  },
                  "btn_email2",
                  [](const document_class& d) { return d.hist.ma_mg_history[0].mg_result; },
                  {"Height(h) : 3", "Base(b) : 4"},
                  {"Height(h) : 6", "Height(h) : 9"}}),
    test_support::case_names(&mail_case::name));

TEST(EmailButton, TheShownEntryResultGoesWithTheFirstChangeOfTheFields)
{
    screen_fixture screen(sized(410, 640));
    two_solves(screen);
    type_into(screen, 0, "9");
    ASSERT_TRUE(tap(screen, "btn_back"));
    EXPECT_EQ(screen.doc->solving.mg_result, screen.doc->hist.ma_mg_history[1].mg_result);
    ASSERT_TRUE(screen.shown("email"));

    // A tap on a field brings the keypad, which hides the button; a change
    // of the field's text ends the entry's result.
    type_into(screen, 0, "7");
    EXPECT_EQ(screen.doc->solving.mg_result, "");
    ASSERT_TRUE(tap(screen, "btn_bg"));
    EXPECT_FALSE(screen.doc->display.mg_keyboard);
    EXPECT_FALSE(screen.shown("email"));
}

// Back builds the entry's fields anew: the e-mail button drawn beside them
// must still be what a finger on its middle reaches.
TEST(EmailButton, AfterBackTakesATapOnItsMiddle)
{
    screen_fixture screen(sized(410, 640));
    std::vector<platform::address_request> sent;
    screen.runtime->set_address_hook([&](const platform::address_request& r) { sent.push_back(r); });
    two_solves(screen);
    type_into(screen, 0, "9");
    ASSERT_TRUE(tap(screen, "btn_back"));
    const auto button = screen.shown("email");
    ASSERT_TRUE(button);
    ASSERT_EQ(button->field, "btn_email2");
    screen.stage->tap_at(button->x + button->width / 2, button->y + button->height / 2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].address, mail_address(mail_body(screen.doc->hist.ma_mg_history[1].mg_result, build_mail_footer())));
}

// Without a hook the address goes to the desktop, as the app runs on a
// computer: the mail program must get the subject and the body whole.
TEST(EmailButton, ReachesTheDesktopMailProgramWhole)
{
    screen_fixture screen(sized(410, 640));
    testing::url_catcher desktop({"mailto"});
    ASSERT_TRUE(solve(screen, {{0, "3"}, {1, "4"}}));
    ASSERT_TRUE(tap(screen, "email"));

    ASSERT_TRUE(desktop.caught());
    EXPECT_EQ(desktop.url().scheme(), "mailto");
    EXPECT_EQ(desktop.item("subject"), "Corvessa - Quilvane");
    EXPECT_EQ(desktop.item("body"), mail_body(screen.doc->solving.mg_result, build_mail_footer()));
}

}  // namespace
}  // namespace quilvane
