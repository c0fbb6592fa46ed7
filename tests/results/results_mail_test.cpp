/*
 * Checks how a result shown as HTML becomes a mailto address. mail_text picks the history or the
 * current text, mail_body turns that into plain lines with CR LF ends and appends the footer, and
 * mail_address puts the body, passed through percent encoding, behind the subject. Two helpers
 * build the same sample result once as HTML and once as plain lines, so the expected bodies follow
 * the input. The stages are tested one by one, and a round trip then joins the last two.
 */
#include "results/results_mail.h"

#include <gtest/gtest.h>

#include <string>
#include "support/case_names.h"

namespace quilvane {
namespace {

// A fixed footer keeps the expected bodies independent of the build settings, which have a test of
// their own at the end.
const mail_footer footer{"www.corvessa.example", "Clear answers"};
const std::string footer_lines = "www.corvessa.example\r\nClear answers\r\n";
const std::string delimiter = "<br>--------------------------";

// A result text as the solver builds it: title, ": ", value and "<br>" per
// field, then one more "<br>".
std::string result_text(const std::string& first_value)
{
    const char* titles[] = {"Height(h) ", "Base(b) ", "Hypotenuse(H) ", "Angle(\xCE\xB1) ",
                            "Angle(\xCE\xB2) ", "Angle(\xCE\xB3) ", "Perimeter ", "Area "};
    // The first entry is only a placeholder: the loop puts first_value there, so two results in
    // one history can be told apart by their height.
    const char* values[] = {"", "4", "5", "36.87", "53.13", "90", "12", "6"};
    std::string text;
    for (int i = 0; i < 8; ++i)
        text += std::string(titles[i]) + ": " + (i == 0 ? first_value : values[i]) + "<br>";
    return text + "<br>";
}

// The same result as plain text lines.
std::string result_lines(const std::string& first_value)
{
    std::string lines = result_text(first_value);
    // The search resumes at the spot just replaced. That is enough to make progress, because the
    // CR LF put there cannot form another break tag.
    for (std::size_t at = 0; (at = lines.find("<br>")) != std::string::npos;)
        lines.replace(at, 4, "\r\n");
    return lines;
}

TEST(MailBody, CurrentResult)
{
    // An empty first line, one line per field, three empty lines, the footer.
    EXPECT_EQ(mail_body(result_text("3"), footer),
              "\r\n" + result_lines("3") + "\r\n\r\n" + footer_lines);
    // Checks the helper itself against a literal, since the expectation above is built with it: 13
    // visible characters plus CR LF make 15.
    EXPECT_EQ(result_lines("3").substr(0, 15), "Height(h) : 3\r\n");
}

TEST(MailBody, WholeHistoryNewestFirstWithDashLines)
{
    const std::string history =
        result_text("3") + delimiter + "<br><br>" + result_text("7") + delimiter;
    // Each result's empty last line, then its line of dashes, then an empty line.
    const std::string dashes = "\r\n--------------------------\r\n\r\n";
    // The same dashes string fits both results although the history has no "<br><br>" after its
    // last delimiter. There the two line ends that mail_body puts before the footer take their
    // place.
    EXPECT_EQ(mail_body(history, footer),
              "\r\n" + result_lines("3") + dashes + result_lines("7") + dashes + footer_lines);
}

TEST(MailBody, EmptyTextGivesTheFooterAlone)
{
    // What remains is the frame: one line end before the text and two after it.
    EXPECT_EQ(mail_body("", footer), "\r\n\r\n\r\n" + footer_lines);
}

TEST(MailText, ListModeSendsTheHistoryEvenOverAnError)
{
    const std::string history = result_text("3") + delimiter;
    // A rejected input leaves the panel in list mode with the error shown.
    EXPECT_EQ(mail_text(true, history, "ERROR: Wrong angle values<br>"), history);
    EXPECT_EQ(mail_text(false, history, result_text("3")), result_text("3"));
    // An empty history is returned as it is; list mode does not fall back to the text on display.
    EXPECT_EQ(mail_text(true, "", "anything"), "");
}

struct body_case {
    const char* name;
    const char* text;
    const char* lines;  // the body before the footer, leading CR LF dropped
};

void PrintTo(const body_case& c, std::ostream* os) { *os << c.name << ": " << testing::PrintToString(std::string(c.text)); }

class MailBodyRules : public testing::TestWithParam<body_case> {};

TEST_P(MailBodyRules, Plain)
{
    // Takes the fixed frame off the body, the leading line end and the spacing with the footer, so
    // that each case states only what became of its own text.
    const std::string body = mail_body(GetParam().text, footer);
    const std::string tail = "\r\n\r\n" + footer_lines;
    ASSERT_TRUE(body.starts_with("\r\n")) << body;
    ASSERT_TRUE(body.ends_with(tail)) << body;
    EXPECT_EQ(body.substr(2, body.size() - 2 - tail.size()), GetParam().lines);
}

// Several cases depend on the order of the steps. References are decoded before tags are removed,
// so "a &#60;b&#62; c" becomes "a <b> c" and then "a  c" with two blanks. They are decoded again
// afterwards: "&#82<i>09;" is a reference only once the tag inside it has gone. A tag needs at
// least one character between its signs, so in "a<>b>c" it reaches to the second ">" and leaves
// "ac".
INSTANTIATE_TEST_SUITE_P(
    Steps, MailBodyRules,
    testing::Values(
        body_case{"MessageOne", "<font color='#E51B16'>Incorrect value</font>", "Incorrect value"},
        body_case{"BreaksInAnyCase", "a<BR>b<Br>c", "a\r\nb\r\nc"},
        body_case{"References",
                  "&#8209;&#8734;&#177;&#8746;&nbsp;x &#62; 1&NBSP;&#8209;",
                  "-\xE2\x88\x9E\xC2\xB1\xE2\x88\xAA x > 1 -"},
        body_case{"LessThanWithoutLaterGreater", "x &#60; 5", "x < 5"},
        body_case{"DecodedSignsCanFormATag", "a &#60;b&#62; c", "a  c"},
        body_case{"FirstFont2OnlyExactCase",
                  "<div class=\"font2\">A<div class=\"font2\">B<DIV class=\"font2\">C", "\r\nABC"},
        body_case{"WholeNumberKeepsInnerText",
                  "<div class=\"wholenumber\">3</div><div class=\"fraction\">1/2</div>", "3 1/2"},
        body_case{"WholeNumberAcrossLines", "<div class=\"wholenumber\">1<br>2</div>x", "1\r\n2 x"},
        body_case{"CalculationBlockRemoved",
                  "A<div class=\"calculation\">x</div>y</div><div class=\"end\"></end>B", "AB"},
        body_case{"CalculationWithoutEndStays", "A<div class=\"calculation\">x</div>B", "AxB"},
        body_case{"TagNeedsOneCharacter", "a<>b>c", "ac"},
        body_case{"TagAcrossLineBreak", "a<span\n>b", "ab"},
        body_case{"UnclosedSignStays", "a<b", "a<b"},
        body_case{"ReferencesSplitByTagsDecodedAfter", "&#82<i>09;&nb<b>sp;", "- "},
        body_case{"UpArrow", "x\xE2\x86\x91"
                             "2",
                  "x^2"}),
    test_support::case_names(&body_case::name));

TEST(PercentEncode, BytesAndTheUnreservedSet)
{
    struct encode_case {
        const char* text;
        const char* encoded;
    };
    for (const encode_case c : {
             encode_case{"", ""},
             encode_case{"AZaz09", "AZaz09"},
             encode_case{"-_.!~*'()", "-_.!~*'()"},
             encode_case{" ", "%20"},
             encode_case{"\r\n", "%0D%0A"},
             encode_case{";/?:@&=+$,#", "%3B%2F%3F%3A%40%26%3D%2B%24%2C%23"},
             encode_case{"%\"<>^`{|}[]\\", "%25%22%3C%3E%5E%60%7B%7C%7D%5B%5D%5C"},
             encode_case{"\x7F", "%7F"},
             encode_case{"30\xCB\x9A", "30%CB%9A"},  // ˚
             encode_case{"\xE2\x88\x9E", "%E2%88%9E"},  // ∞
             encode_case{"\xCE\xB1", "%CE%B1"},  // α
             encode_case{"\xF0\x9F\x98\x80", "%F0%9F%98%80"},  // outside the BMP
             encode_case{"\xFF", "%FF"},  // not UTF-8: still each byte
         }) {
        EXPECT_EQ(percent_encode(c.text), c.encoded) << c.text;
    }
    // The length is given explicitly because a view made from the bare literal would end at the
    // zero byte and never test it.
    EXPECT_EQ(percent_encode(std::string_view("a\0b", 3)), "a%00b");
}

TEST(MailAddress, SubjectAsItIsBodyEncoded)
{
    EXPECT_EQ(mail_address("Area : 6\r\n"),
              "mailto: ?subject=Corvessa - Quilvane&body=Area%20%3A%206%0D%0A");
    // A body cannot add parameters to the address.
    EXPECT_EQ(mail_address("x&subject=y", "S"), "mailto: ?subject=S&body=x%26subject%3Dy");
}

TEST(MailAddress, WholeResultRoundTrip)
{
    const std::string address = mail_address(mail_body(result_text("3"), footer));
    EXPECT_TRUE(address.starts_with("mailto: ?subject=Corvessa - Quilvane&body=%0D%0AHeight(h)%20%3A%203%0D%0A"));
    EXPECT_TRUE(address.ends_with("%0D%0A%0D%0A%0D%0Awww.corvessa.example%0D%0AClear%20answers%0D%0A"));
    // The search starts at the body because the part before it does contain blanks: one after
    // "mailto:" and those of the unencoded subject.
    EXPECT_EQ(address.find(' ', address.find("&body=")), std::string::npos);  // no blank in the body
}

TEST(MailFooter, BuildSettingsGiveAHostAndATagLine)
{
    // Only the form is checked, so the test holds for any configured site that is a bare host
    // without scheme or path.
    const mail_footer built = build_mail_footer();
    EXPECT_FALSE(built.site.empty());
    EXPECT_EQ(built.site.find("://"), std::string::npos);
    EXPECT_EQ(built.site.find('/'), std::string::npos);
    EXPECT_FALSE(built.tag_line.empty());
}

}  // namespace
}  // namespace quilvane
