// The desktop's address opener: what reaches the system's mail program or
// browser, caught through QDesktopServices' own handler registration. The
// app writes its mail address with a blank after "mailto:" and an unencoded
// subject; it must arrive whole, and nothing but web and mail may go out.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/qt_runtime.h"
#include "platform/stage.h"
#include "qt_env.h"
#include "support/case_names.h"
#include "support/url_catcher.h"

namespace {

using platform::qt_runtime;
using quilvane::testing::url_catcher;

// Runs a table of addresses through the runtime's open_address and compares what comes out at the
// desktop's end with what each row expects. A row gives the address as the app passes it, whether
// it may leave, and, if so, the URL in its encoded form and its decoded query items. The one test
// body serves both outcomes: a refused address ends after the check that nothing was caught, an
// opened one goes on to the URL.
struct opener_case {
    const char* name;
    const char* address;
    // When false, the three fields below are never compared and stay empty.
    bool opened;
    const char* encoded;  // the URL the desktop gets
    const char* subject;  // its query items, decoded
    const char* body;
};

// GoogleTest finds this by the argument's namespace and names the row in a failure, instead of
// dumping the struct's bytes.
void PrintTo(const opener_case& c, std::ostream* os) { *os << c.name << ": \"" << c.address << '"'; }

class AddressOpener : public ::testing::TestWithParam<opener_case> {
protected:
    // Members are built in the order they are declared, so the Qt application exists before the
    // stage, which needs it for its widgets.
    platform::qt_app& app = quilvane::testing::qt();
    platform::stage screen{410, 640};
};

TEST_P(AddressOpener, HandsTheDesktopWebAndMailAddressesOnly)
{
    const opener_case& c = GetParam();
    // In place before open_address runs, so that the URL ends here and not in a real browser or
    // mail program.
    url_catcher desktop;
    qt_runtime runtime(&screen);
    runtime.open_address(c.address, "POST");
    // Fatal on a mismatch, so the URL checks below never run when nothing was caught.
    ASSERT_EQ(desktop.caught(), c.opened);
    if (!c.opened)
        return;
    EXPECT_TRUE(desktop.url().isValid());
    // Blanks gain an escape while escapes already there are kept: "a b" arrives as "a%20b", but
    // "%26" stays "%26" and does not become "%2526".
    EXPECT_EQ(desktop.encoded(), c.encoded);
    EXPECT_EQ(desktop.item("subject"), c.subject);
    // Items must be split before they are decoded: "a%26b%3Dc%2B%23%25" gives "a&b=c+#%", where
    // decoding first would end the body at "a".
    EXPECT_EQ(desktop.item("body"), c.body);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressOpener,
    ::testing::Values(
        opener_case{"mail_as_the_app_writes_it",
                    "mailto: ?subject=Corvessa - Quilvane&body=%0D%0AHeight(h)%20%3A%203%0D%0A",
                    true, "mailto:%20?subject=Corvessa%20-%20Quilvane&body=%0D%0AHeight(h)%20%3A%203%0D%0A",
                    "Corvessa - Quilvane", "\r\nHeight(h) : 3\r\n"},
        // Encoded delimiters in the body stay part of the body.
        opener_case{"mail_body_with_encoded_delimiters", "mailto: ?subject=Corvessa - Quilvane&body=a%26b%3Dc%2B%23%25",
                    true, "mailto:%20?subject=Corvessa%20-%20Quilvane&body=a%26b%3Dc%2B%23%25",
                    "Corvessa - Quilvane", "a&b=c+#%"},
        opener_case{"mail_body_in_utf8", "mailto: ?subject=Corvessa - Quilvane&body=%CE%B1%20%3D%2036.87%CB%9A",
                    true, "mailto:%20?subject=Corvessa%20-%20Quilvane&body=%CE%B1%20%3D%2036.87%CB%9A",
                    "Corvessa - Quilvane", "\xCE\xB1 = 36.87\xCB\x9A"},
        opener_case{"mail_already_encoded", "mailto:?subject=Corvessa%20-%20Quilvane&body=x", true,
                    "mailto:?subject=Corvessa%20-%20Quilvane&body=x", "Corvessa - Quilvane", "x"},
        opener_case{"web_page", "https://www.corvessa.example/apps", true, "https://www.corvessa.example/apps", "", ""},
        opener_case{"web_page_with_a_blank", "http://www.corvessa.example/a b", true,
                    "http://www.corvessa.example/a%20b", "", ""},
        opener_case{"scheme_in_capitals", "HTTPS://www.corvessa.example/", true, "https://www.corvessa.example/", "", ""},
        opener_case{"program_scheme", "calc:run", false, "", "", ""},
        opener_case{"script", "javascript:alert(1)", false, "", "", ""},
        opener_case{"local_file", "file:///etc/passwd", false, "", "", ""},
        opener_case{"network_share", "smb://host/share", false, "", "", ""},
        opener_case{"phone_call", "tel:+420123456789", false, "", "", ""},
        opener_case{"blank_before_the_scheme", " mailto:?subject=x", false, "", "", ""},
        opener_case{"no_scheme", "www.corvessa.example", false, "", "", ""},
        opener_case{"empty", "", false, "", "", ""}),
    quilvane::test_support::case_names(&opener_case::name));

}  // namespace
