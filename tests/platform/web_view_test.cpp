// The results panel's web view: its document survives being off screen,
// and nothing in a document reaches outside it.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBrowser>

#include <string>

#include "platform/fonts.h"
#include "platform/push_button.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/web_view_impl.h"
#include "platform/stage.h"
#include "platform/web_view.h"
#include "qt_env.h"

namespace {

using namespace platform;

class WebView : public ::testing::Test {
protected:
    platform::qt_app& app = quilvane::testing::qt();  // before the stage
    stage screen{410, 640};
    web_view panel;

    void SetUp() override
    {
        panel.set_name("result_webview");
        panel.set_field("result_webview");
    }
};

TEST_F(WebView, KeepsItsDocumentWhenTakenOffAndPutBack)
{
    panel.load_html("<html><body><p>a = 3</p><p>b = 4</p></body></html>");
    panel.put_on(screen, {0, 100, 410, 300});
    panel.take_off();
    panel.take_off();  // twice is safe
    EXPECT_FALSE(panel.on_screen());
    EXPECT_TRUE(screen.objects().empty());

    panel.put_on(screen, {10, 120, 390, 280});
    EXPECT_EQ(panel.text(), "a = 3\nb = 4");
    const std::vector<object_info> all = screen.objects();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].kind, object_kind::web_view);
    EXPECT_DOUBLE_EQ(all[0].y, 120);
    EXPECT_DOUBLE_EQ(all[0].height, 280);
    EXPECT_EQ(all[0].text, "a = 3\nb = 4");
}

TEST_F(WebView, IsDrawnInTheScreenshotAboveTheDisplayList)
{
    push_button under;
    under.set_size(410, 640);
    under.set_skins({.fill = 0x0000ff});
    screen.add(under);
    panel.load_html("<body style='background-color:#ff0000'>&nbsp;</body>");
    panel.put_on(screen, {0, 100, 410, 200});
    const QImage p = quilvane::testing::shot(screen);
    EXPECT_TRUE(quilvane::testing::near(p.pixelColor(200, 200), QColor(0xff, 0, 0)));
    EXPECT_TRUE(quilvane::testing::near(p.pixelColor(200, 50), QColor(0, 0, 0xff)));

    // A tap on the panel stays in the panel.
    int taps = 0;
    under.on_click([&](display_object&) { ++taps; });
    screen.tap_at(200, 200);
    EXPECT_EQ(taps, 0);
    screen.tap_at(200, 50);
    EXPECT_EQ(taps, 1);
}

// Documents loaded one after another, each drawn by its own style sheet
// only: a sheet changed, dropped or not at the head's start never leaves
// the last one's rules behind.
TEST_F(WebView, EachDocumentIsDrawnByItsOwnStyleSheet)
{
    const auto results = [](const std::string& colour) {
        return "<!DOCTYPE HTML><head><style type=\"text/css\">body { background-color: " + colour +
               "; }</style></head><body>&nbsp;</body>";
    };
    struct load {
        std::string html;
        QColor drawn;
    };
    const load loads[] = {
        {results("#ff0000"), QColor(0xff, 0, 0)},
        {results("#ff0000"), QColor(0xff, 0, 0)},  // the same sheet again
        {results("#00ff00"), QColor(0, 0xff, 0)},
        {"<body>&nbsp;</body>", QColor(0xff, 0xff, 0xff)},  // none
        {results("#0000ff"), QColor(0, 0, 0xff)},
        {"<html><head><style>body { background-color: #ff0000; }</style></head><body>&nbsp;</body></html>",
         QColor(0xff, 0, 0)},  // a head of another shape, read as it stands
        {"<!DOCTYPE HTML><head><style type=\"text/css\">body { background-color: #00ff00; }</style>"
         "<style>p { color: #000000; }</style></head><body>&nbsp;</body>",
         QColor(0, 0xff, 0)},  // a second sheet after the first: read whole
    };
    panel.put_on(screen, {0, 100, 410, 200});
    for (std::size_t i = 0; i < std::size(loads); ++i) {
        SCOPED_TRACE("load " + std::to_string(i));
        panel.load_html(loads[i].html);
        EXPECT_EQ(panel.html(), loads[i].html);
        const QImage p = quilvane::testing::shot(screen);
        EXPECT_TRUE(quilvane::testing::near(p.pixelColor(200, 200), loads[i].drawn, 10))
            << p.pixelColor(200, 200).name().toStdString();
    }
}

// A result line the document sets in Helvetica draws in the one face that has
// all its characters, like the captions: "Ύψος(h) : 3" wholly in DejaVu, a
// Japanese line wholly in the CJK face, a Latin line in the Helvetica design.
TEST_F(WebView, EachLineDrawsInOneFace)
{
    const std::string style = "<style>body { font-family: Helvetica,Verdana,Sans-serif; font-size: 20px; }</style>";
    auto drawn = [&](const std::string& family, const std::string& lines) {
        const std::string head =
            family.empty() ? style : "<style>body { font-family: '" + family + "'; font-size: 20px; }</style>";
        panel.load_html("<html><head>" + head + "</head><body>" + lines + "</body></html>");
        panel.put_on(screen, {0, 0, 410, 200});
        return quilvane::testing::shot(screen).copy(0, 0, 410, 200);
    };
    const std::string cjk = helvetica_families_for(QStringLiteral("高")).front().toStdString();
    struct sample {
        const char* lines;
        std::string family;
    };
    for (const sample& s : {sample{"Ύψος(h) : 3<br>Βάση(b) : 4", helvetica_fallback_family()},
                            sample{"高さ(h) : 3<br>底辺(b) : 4", cjk},
                            sample{"Height(h) : 3<br>Base(b) : 4", family_for_face("Helvetica")}}) {
        SCOPED_TRACE(s.lines);
        const QImage helvetica = drawn("", s.lines);
        ASSERT_FALSE(helvetica.isNull());
        EXPECT_TRUE(helvetica == drawn(s.family, s.lines));
    }
}

TEST_F(WebView, FollowsNoLinkAndLoadsNothingTheDocumentNames)
{
    panel.load_html("<a href='https://example.org/'>link</a><img src='file:///etc/hostname'>");
    panel.put_on(screen, {0, 0, 410, 640});
    closed_browser& browser = *panel.self().browser;
    EXPECT_FALSE(browser.openLinks());
    EXPECT_FALSE(browser.openExternalLinks());
    EXPECT_FALSE(browser.loadResource(QTextDocument::ImageResource, QUrl("file:///etc/hostname")).isValid());

    // A tap on the link keeps the document in place.
    int clicked = 0;
    QObject::connect(&browser, &QTextBrowser::anchorClicked, [&] { ++clicked; });
    screen.tap_at(12, 12);
    EXPECT_EQ(clicked, 1);  // the tap did land on the link
    EXPECT_EQ(panel.text().substr(0, 4), "link");
    EXPECT_EQ(panel.html().find("<a href"), 0u);
}

// A document loaded while the view is off the stage gets the scroll bar it
// needs at the size the view is put back at, whatever the one before needed.
TEST_F(WebView, ScrollBarFitsTheDocumentLoadedWhileOffTheStage)
{
    const auto lines = [](int count) {
        std::string html = "<body>";
        for (int i = 0; i < count; ++i)
            html += "<p>line " + std::to_string(i) + "</p>";
        return html + "</body>";
    };
    struct change {
        const char* name;
        int before, after;
        double height_after;
        bool scrolls;
    };
    const change changes[] = {
        {"short, then long", 2, 40, 200, true},
        {"long, then short", 40, 2, 200, false},
        {"long, then long", 40, 40, 200, true},
        {"long, then one that fits only the taller view", 40, 8, 600, false},
    };
    for (const change& c : changes) {
        SCOPED_TRACE(c.name);
        panel.load_html(lines(c.before));
        panel.put_on(screen, {0, 0, 410, 200});
        panel.take_off();
        panel.load_html(lines(c.after));
        panel.put_on(screen, {0, 0, 410, c.height_after});
        const closed_browser& browser = *panel.self().browser;
        EXPECT_EQ(browser.verticalScrollBarPolicy(), c.scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(browser.verticalScrollBar()->value(), 0);
        panel.take_off();
    }
}

// Documents loaded while the view is off the stage: the last one is what the
// view reads out meanwhile, and what it draws once put on, at the text size
// set last, as a document loaded while it shows.
TEST_F(WebView, TheLastDocumentLoadedOffTheStageIsTheOneShown)
{
    const std::string first = "<body><p style='color:#ff0000; font-size:3em'>a = 3</p></body>";
    const std::string last = "<body><p style='color:#0000ff; font-size:2em'>b = 4</p><p>W</p></body>";
    struct order {
        const char* name;
        void (*steps)(web_view&, stage&, const std::string&, const std::string&);
    };
    const order orders[] = {
        {"two loads", [](web_view& v, stage&, const std::string& a, const std::string& b) {
             v.load_html(a);
             v.load_html(b);
         }},
        {"the size changed after the load", [](web_view& v, stage&, const std::string&, const std::string& b) {
             v.set_text_size(10);
             v.load_html(b);
             EXPECT_EQ(v.text(), "b = 4\nW");  // read at the old size
             v.set_text_size(18);
         }},
        {"shown, then loaded off", [](web_view& v, stage& s, const std::string& a, const std::string& b) {
             v.load_html(a);
             v.put_on(s, {0, 0, 410, 300});
             v.take_off();
             v.load_html(b);
         }},
        {"its text read off the stage", [](web_view& v, stage&, const std::string& a, const std::string& b) {
             v.load_html(a);
             v.load_html(b);
             EXPECT_EQ(v.text(), "b = 4\nW");
         }},
    };
    for (const order& o : orders) {
        SCOPED_TRACE(o.name);
        stage shown_screen{410, 640};
        web_view shown;
        shown.set_text_size(18);
        shown.put_on(shown_screen, {0, 100, 410, 300});
        shown.load_html(last);

        web_view off;
        off.set_text_size(18);
        o.steps(off, screen, first, last);
        EXPECT_EQ(off.html(), last);
        EXPECT_EQ(off.text(), "b = 4\nW");
        off.put_on(screen, {0, 100, 410, 300});
        EXPECT_EQ(off.text(), shown.text());
        EXPECT_EQ(off.text_rect("W").y, shown.text_rect("W").y);
        EXPECT_TRUE(quilvane::testing::shot(screen) == quilvane::testing::shot(shown_screen));
        off.take_off();
    }
}

TEST_F(WebView, DestroyingTheStageFirstLeavesTheViewUsable)
{
    panel.load_html("<p>kept</p>");
    {
        stage other(200, 200);
        panel.put_on(other, {0, 0, 100, 100});
    }
    EXPECT_FALSE(panel.on_screen());
    EXPECT_EQ(panel.text(), "kept");
    panel.put_on(screen, {0, 0, 100, 100});
    EXPECT_TRUE(panel.on_screen());
}

}  // namespace
