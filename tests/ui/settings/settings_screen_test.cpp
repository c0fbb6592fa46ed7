// The settings and about screen on the real offscreen screen: entering it,
// the lists and what their opening locks, rebuilds in the same view, the
// buttons and links, and the way back to the calculator screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <QCursor>

#include "i18n/catalogue.h"
#include "platform/qt/object_impl.h"
#include "i18n/languages.h"
#include "support/case_names.h"
#include "support/screen_fixture.h"
#include "support/screen_script.h"
#include "support/screen_steps.h"
#include "support/settings_steps.h"

namespace quilvane {
namespace {
using testing::on_stage;

using testing::open_settings;
using testing::screen_fixture;
using testing::sized;

// The panel has to be seen open before the visit. Without that assertion the later checks would
// also hold for a panel that had never opened. It is looked at again after OK, because the return
// builds the calculator screen anew and must not bring the panel back.
TEST(SettingsEntry, TheResultsPanelLeavesTheScreenAndStaysClosedOnReturn)
{
    screen_fixture screen(sized(410, 640));
    testing::open_panel(screen);
    ASSERT_TRUE(screen.screen->results_panel().on_screen);
    open_settings(screen);
    EXPECT_FALSE(screen.screen->results_panel().on_screen);
    // The document's flag has to go down along with the panel's own on_screen.
    EXPECT_FALSE(screen.doc->display.mg_ishistory);
    ASSERT_TRUE(screen.stage->tap("btn_ok"));
    EXPECT_FALSE(screen.screen->results_panel().on_screen);
}

TEST(SettingsEntry, TheInfoButtonOpensTheSettingsViewWithTheCurrentChoices)
{
    // The lambda puts values into the document that the lists must later show as their selection:
    // 5 places, and 1 for both the angle unit and the input mode.
    screen_fixture screen(sized(410, 640), [](document_class& d) {
        d.precision.mg_DP_max = 5;
        d.solving.mg_format2 = 1;
        d.solving.mg_format3 = 1;
        d.display.mg_about = true;  // left over from an earlier visit
    });
    open_settings(screen);
    const document_class& doc = *screen.doc;
    EXPECT_EQ(doc.device.mg_current_screen, 1);
    EXPECT_FALSE(doc.display.mg_about);
    // Entering notes the angle unit as it stands at that moment, here the 1 set above.
    EXPECT_EQ(doc.solving.mg_format2_old, 1);
    EXPECT_FALSE(screen.shown("btn_info")) << "the calculator screen is taken down";
    EXPECT_FALSE(screen.shown("field_0_0"));
    const settings_screen& s = screen.shell->settings;
    // A list item carries its value as text, so the number 5 in the document is compared as "5".
    // The language is not set by this test: 1 is what the fixture starts with.
    EXPECT_EQ(s.groups[list_language].list->selected_item()->data, "1");
    EXPECT_EQ(s.groups[list_decimal_places].list->selected_item()->data, "5");
    EXPECT_EQ(s.groups[list_angle_unit].list->selected_item()->data, "1");
    EXPECT_EQ(s.groups[list_input_mode].list->selected_item()->data, "1");
    for (const char* name : {"btn_language", "btn_DecimalPlaces", "btn_AnglesFormat", "btn_Format", "btn_ok",
                             "btn_about", "m_colors", "btncolor_0_0", "btncolor_6_0", "m_Triangle21"})
        EXPECT_TRUE(screen.shown(name)) << name;
    // These belong to the about view, except m_Triangle22, the opened indicator of the language
    // list, which may show only while that list is open.
    for (const char* name : {"btn_terms", "m_HelpBtn", "m_OtherBtn", "mb_app_version", "m_rights", "m_Triangle22"})
        EXPECT_FALSE(screen.shown(name)) << name;
}

// Which list, how to reach it, whether its opening locks OK and the swatches,
// and whether its rows lie over the swatch label at 410 x 640 (which then
// goes while they are open).
struct list_case {
    const char* name;
    const char* list;
    // The indicator seen while the list is closed; a tap on it opens the list.
    const char* closed;
    // The indicator that takes its place while the rows are open.
    const char* opened;
    bool locks;
    // Matters only where locks is false, as a locked screen loses the swatch label anyway. That is
    // why the language and decimal places cases leave it at its default.
    bool covers_swatch_label = false;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure message,
// where it would otherwise dump the raw bytes of the struct.
void PrintTo(const list_case& c, std::ostream* out) { *out << c.name; }

class ListOpening : public ::testing::TestWithParam<list_case> {};

// Each case goes through a whole cycle: open by the indicator, check what is locked, close by a
// tap beside the rows, check that everything is back, then open once more by the list's face.
TEST_P(ListOpening, LocksOkAndTheSwatchesOnlyForLanguageAndDecimalPlaces)
{
    const list_case& c = GetParam();
    screen_fixture screen(sized(410, 640));
    open_settings(screen);

    // The closed indicator opens its list.
    ASSERT_TRUE(screen.stage->tap(c.closed));
    ASSERT_TRUE(screen.shell->settings.groups[0].list);
    EXPECT_FALSE(screen.shown(c.closed));
    EXPECT_TRUE(screen.shown(c.opened));
    // Comparing with c.locks checks both directions in one line: a locking list must take OK off
    // the screen, and any other list must leave it there.
    EXPECT_EQ(!screen.shown("btn_ok"), c.locks);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(!screen.shown("btncolor_" + std::to_string(i) + "_0"), c.locks) << i;
    // For angle_unit both flags are false and the label stays. For input_mode the second one is
    // true, so the label goes although OK and the swatches remain.
    EXPECT_EQ(!screen.shown("m_colors"), c.locks || c.covers_swatch_label);
    // Being hidden and being disabled are separate states, so enabled() is asked of the controls
    // themselves, which still exist while they are off the screen.
    EXPECT_EQ(screen.shell->settings.btn_ok->enabled(), !c.locks);
    EXPECT_EQ(screen.shell->settings.ma_btn_colors[2]->enabled(), !c.locks);
    // A tap beside the open rows closes the list and goes no further: the theme stays.
    const int theme = screen.doc->display.mg_bgcolor;
    // A locking list has hidden the swatches, so there is none to tap and a bare point near the
    // lower left corner serves instead. Otherwise swatch 0 is tapped on purpose: it is visible and
    // enabled, and would change the theme from the fixture's 4 to 0 if the tap got through to it.
    if (c.locks)
        screen.stage->tap_at(30, 630);
    else
        ASSERT_TRUE(screen.stage->tap(*screen.shell->settings.ma_btn_colors[0]));
    EXPECT_EQ(screen.doc->display.mg_bgcolor, theme);

    // Closed again (the tap beside it): everything back.
    EXPECT_TRUE(screen.shown(c.closed));
    EXPECT_FALSE(screen.shown(c.opened));
    EXPECT_TRUE(screen.shown("btn_ok"));
    EXPECT_TRUE(screen.shown("btncolor_0_0"));
    EXPECT_TRUE(screen.shown("m_colors"));
    EXPECT_TRUE(screen.shell->settings.btn_ok->enabled());
    EXPECT_TRUE(screen.shell->settings.ma_btn_colors[0]->enabled());

    // The list face itself opens it too.
    ASSERT_TRUE(screen.stage->tap(c.list));
    EXPECT_TRUE(screen.shown(c.opened));
}

INSTANTIATE_TEST_SUITE_P(Lists, ListOpening,
                         ::testing::Values(list_case{"language", "btn_language", "m_Triangle21", "m_Triangle22", true},
                                           list_case{"decimal_places", "btn_DecimalPlaces", "m_Triangle31",
                                                     "m_Triangle32", true},
                                           list_case{"angle_unit", "btn_AnglesFormat", "m_Triangle41",
                                                     "m_Triangle42", false},
                                           list_case{"input_mode", "btn_Format", "m_Triangle51", "m_Triangle52",
                                                     false, true}),
                         test_support::case_names(&list_case::name));

// The document takes each choice as it is made, before OK is tapped, while the texts already on
// the screen keep the language they were built in. A new language shows only once the screen is
// built again, as the tests for the about view and for OK check.
TEST(SettingsLists, AChoiceIsStoredAtOnceAndRelabelsNothing)
{
    screen_fixture screen(sized(410, 640));
    open_settings(screen);
    document_class& doc = *screen.doc;
    testing::choose(screen, "btn_language", "3");
    testing::choose(screen, "btn_DecimalPlaces", "6");
    testing::choose(screen, "btn_AnglesFormat", "1");
    testing::choose(screen, "btn_Format", "1");
    EXPECT_EQ(doc.display.mg_language, 3);
    EXPECT_EQ(doc.precision.mg_DP_max, 6);
    EXPECT_EQ(doc.solving.mg_format2, 1);
    EXPECT_EQ(doc.solving.mg_format3, 1);
    EXPECT_EQ(screen.shell->settings.groups[list_language].label->text(), "Language ") << "still English";
    EXPECT_EQ(screen.shell->settings.btn_about->label(), "About ");
    EXPECT_TRUE(screen.shown("btn_ok"));
}

// Only the language list depends on the orientation. The second size of each pair is far larger
// but gives the same row count, so the count follows the orientation and not the pixels.
TEST(SettingsLists, TheLanguageListOpens16RowsInPortraitAnd9InLandscape)
{
    for (const auto& [w, h, rows] : {std::tuple{410, 640, 16}, std::tuple{640, 410, 9}, std::tuple{1125, 2436, 16},
                                     std::tuple{2732, 2048, 9}}) {
        screen_fixture screen(sized(w, h));
        open_settings(screen);
        const settings_screen& s = screen.shell->settings;
        EXPECT_EQ(s.groups[list_language].list->row_count(), rows) << w << " x " << h;
        EXPECT_EQ(s.groups[list_decimal_places].list->row_count(), 9);
        EXPECT_EQ(s.groups[list_angle_unit].list->row_count(), 2);
        EXPECT_EQ(s.groups[list_input_mode].list->row_count(), 2);
        // The open rows stay on the screen.
        const platform::rect face = s.groups[list_language].list->stage_bounds();
        // The rows hang below the closed face, so its bottom edge plus the height of all open rows
        // must not pass the screen height h.
        EXPECT_LE(face.y + face.height + rows * s.groups[list_language].list->row_height(), h) << w << " x " << h;
    }
}

struct turn_case {
    const char* name;
    bool about;
};

void PrintTo(const turn_case& c, std::ostream* out) { *out << c.name; }

class Turning : public ::testing::TestWithParam<turn_case> {};

// Turning builds the screen anew for the other orientation. The view must survive this, but an
// open list must not. The settings case opens the language list first so that there is something
// to close.
TEST_P(Turning, ClosesAnOpenListAndKeepsTheView)
{
    screen_fixture screen(sized(410, 640));
    open_settings(screen);
    // This refers to the settings object and not to one of its lists, so the checks after the turn
    // read whatever controls the rebuild has put there.
    settings_screen& s = screen.shell->settings;
    if (GetParam().about) {
        ASSERT_TRUE(screen.stage->tap("btn_about"));
    } else {
        ASSERT_TRUE(screen.stage->tap("btn_language"));
        ASSERT_TRUE(s.groups[list_language].list->is_open());
    }
    screen.stage->turn();
    EXPECT_EQ(screen.doc->device.mg_orientation, 1);
    EXPECT_EQ(screen.doc->device.mg_current_screen, 1);
    EXPECT_EQ(screen.doc->display.mg_about, GetParam().about);
    EXPECT_FALSE(s.groups[list_language].list->is_open());
    // In portrait this list opens 16 rows, so 9 shows that it was really laid out for landscape.
    // The check holds in the about view too, where the list exists but is not shown.
    EXPECT_EQ(s.groups[list_language].list->row_count(), 9);
    // Comparing with the about flag covers both views: the terms button must be there in one and
    // missing in the other, and the language list the other way round.
    EXPECT_EQ(screen.shown("btn_terms").has_value(), GetParam().about);
    EXPECT_EQ(screen.shown("btn_language").has_value(), !GetParam().about);
    EXPECT_TRUE(screen.shown("btn_ok"));
    EXPECT_EQ(screen.shown("btncolor_3_0").has_value(), !GetParam().about);
    EXPECT_EQ(screen.shown("m_Triangle22").has_value(), false);
    // One screen's worth of objects, not two.
    int oks = 0;
    // Looking up a name would not reveal a second object of the same name, so the whole stage is
    // counted. Each comparison adds 0 or 1, and old controls left behind by the rebuild would
    // bring the sum to 2.
    for (const platform::object_info& o : screen.stage->objects())
        oks += o.name == "btn_ok";
    EXPECT_EQ(oks, 1);
}

INSTANTIATE_TEST_SUITE_P(Views, Turning, ::testing::Values(turn_case{"settings_view_with_a_list_open", false}, turn_case{"about_view", true}),
                         test_support::case_names(&turn_case::name));

// OK is never tapped here, so the new language on the labels and the saved file must both come
// from the tap on btn_about.
TEST(SettingsAbout, ALanguageChosenThenAboutShowsTheAboutViewInItAndSaves)
{
    screen_fixture screen(sized(410, 640));
    open_settings(screen);
    testing::choose(screen, "btn_language", "3");
    testing::choose(screen, "btn_DecimalPlaces", "4");
    ASSERT_TRUE(screen.stage->tap("btn_about"));
    const settings_screen& s = screen.shell->settings;
    // Rows of the table are languages and columns are messages: 5, 9 and 10 of row 3 are the
    // labels of the three buttons.
    const message_row& de = ma_mg_message()[3];
    EXPECT_TRUE(screen.doc->display.mg_about);
    EXPECT_EQ(s.btn_terms->label(), de[5]);
    EXPECT_EQ(s.m_HelpBtn->label(), de[9]);
    EXPECT_EQ(s.m_OtherBtn->label(), de[10]);
    EXPECT_EQ(s.m_app_version->text(), "Quilvane\nVersion " + screen.runtime->version());
    EXPECT_NE(s.m_rights->text().find("\xC2\xA9"), std::string::npos) << "the character reference drawn as the sign";
    EXPECT_EQ(s.m_rights->line_count(), 2) << "the notice's line feed breaks the line";
    // The cursor is read from the Qt item behind the control. hasCursor() comes first because
    // cursor() also gives an answer, the default arrow, for an item on which none was set.
    EXPECT_TRUE(s.mb_app_version->impl().item().hasCursor());
    EXPECT_EQ(s.mb_app_version->impl().item().cursor().shape(), Qt::PointingHandCursor) << "the version is a link";
    for (const char* name : {"btn_terms", "m_HelpBtn", "m_OtherBtn", "mb_app_version", "m_rights", "r_orange", "btn_ok"})
        EXPECT_TRUE(screen.shown(name)) << name;
    for (const char* name : {"btn_about", "btn_language", "m_LanguageTxt", "m_colors", "btncolor_4_0", "m_Triangle21"})
        EXPECT_FALSE(screen.shown(name)) << name;
    const std::string saved = testing::data_file(screen);
    // The closing semicolon is part of the search, so that a longer number cannot match: without
    // it, mg_language_1 would also be found in mg_language_13.
    EXPECT_NE(saved.find("mg_language_3;"), std::string::npos) << saved;
    EXPECT_NE(saved.find("mg_DP_max_4;"), std::string::npos) << saved;
}

struct link_case {
    const char* name;
    int language;
    const char* button;
    // An index into the language's row of messages, not the text itself.
    int message;  // the address: this message of the language
    const char* suffix;  // and this after it
};

void PrintTo(const link_case& c, std::ostream* out) { *out << c.name; }

class Links : public ::testing::TestWithParam<link_case> {};

TEST_P(Links, OpenTheirAddressThroughTheRuntime)
{
    const link_case& c = GetParam();
    testing::screen_setup setup = sized(410, 640);
    setup.language = c.language;
    screen_fixture screen(setup);
    std::vector<std::string> opened;
    // The hook collects every address the runtime is asked to open, so the test can tell a single
    // request from none or from two.
    screen.runtime->set_address_hook([&](const platform::address_request& r) { opened.push_back(r.address); });
    open_settings(screen);
    ASSERT_TRUE(screen.stage->tap("btn_about"));
    ASSERT_TRUE(screen.stage->tap(c.button));
    // For help_cs this is message 0 of row 0 followed by "/en/support/", so even Czech leads to
    // the English help. For terms_de it is message 7 of row 3.
    const std::string expected = ma_mg_message()[static_cast<std::size_t>(c.language)][static_cast<std::size_t>(c.message)] + c.suffix;
    // This has to stop the test on failure, since opened[0] below would read past the end of an
    // empty vector.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], expected);
    EXPECT_EQ(screen.doc->device.mg_current_screen, 1) << "a link leaves the screen as it is";
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, Links,
    ::testing::Values(link_case{"help_en", 1, "m_HelpBtn", 0, "/en/support/"},
                      link_case{"help_cs", 0, "m_HelpBtn", 0, "/en/support/"},
                      link_case{"help_ja", 13, "m_HelpBtn", 0, "/en/support/"},
                      link_case{"terms_cs", 0, "btn_terms", 7, ""}, link_case{"terms_de", 3, "btn_terms", 7, ""},
                      link_case{"other_apps_fr", 4, "m_OtherBtn", 0, ""},
                      link_case{"version_ru", 2, "mb_app_version", 8, ""},
                      link_case{"version_cs", 0, "mb_app_version", 8, ""}),
    test_support::case_names(&link_case::name));

// Reading the table directly, without a screen, makes it cheap to go through every language, where
// the tapped links above cover a chosen few.
TEST(LinkAddresses, TermsAreCzechOnlyInCzechAndHelpIsEnglishEverywhere)
{
    for (int language = 0; language < language_count; ++language) {
        const message_row& m = ma_mg_message()[static_cast<std::size_t>(language)];
        // Message 0 is the common start of the address. Language 0 must continue it with
        // "/cz/eula.html", and every other one, such as 3, with "/en/eula.html".
        EXPECT_EQ(m[7], m[0] + (language == 0 ? "/cz/eula.html" : "/en/eula.html")) << language;
    }
}

TEST(SettingsOk, WritesTheDataFileAndReturnsToTheCalculatorScreenInTheNewSettings)
{
    screen_fixture screen(sized(410, 640));
    open_settings(screen);
    testing::choose(screen, "btn_language", "3");
    testing::choose(screen, "btn_DecimalPlaces", "4");
    testing::choose(screen, "btn_Format", "1");
    // The swatch comes after the lists on purpose: its tap rebuilds the settings screen, and the
    // three choices made before it must still be there when OK saves.
    ASSERT_TRUE(screen.stage->tap("btncolor_0_0"));
    ASSERT_TRUE(screen.stage->tap("btn_ok"));
    const document_class& doc = *screen.doc;
    EXPECT_EQ(doc.device.mg_current_screen, 0);
    EXPECT_TRUE(doc.device.mg_done);
    EXPECT_FALSE(screen.shown("btn_ok"));
    EXPECT_FALSE(screen.shown("btn_language"));
    // The first index is the language and the second the message, so this is text 3 of language 3.
    EXPECT_EQ(on_stage<platform::text_field>(*screen.stage, "btn_info_text")->text(), ma_mg_message()[3][3]);
    EXPECT_EQ(on_stage<platform::text_field>(*screen.stage, "ma_Titles[0]")->text(), field_title(3, 0, 0));
    // The rounding factor is ten to the power of the decimal places: 4 places give 10000.
    EXPECT_EQ(doc.precision.mg_DP_round, 10000);
    EXPECT_EQ(doc.solving.mg_format3, 1);
    EXPECT_EQ(on_stage<platform::push_button>(*screen.stage, "btn_bg")->skin_of(platform::look::up).fill, 0x0f1596u) << "theme 0";
    const std::string saved = testing::data_file(screen);
    // The theme is searched for by the start of a swatch's name, btncolor_0_, so unlike the other
    // items it has no closing semicolon here.
    for (const char* item : {"mg_language_3;", "mg_DP_max_4;", "btncolor_0_", "mg_format3_1;"})
        EXPECT_NE(saved.find(item), std::string::npos) << item << " in " << saved;

    // The next visit opens the settings view again, and OK from the about view returns straight away.
    open_settings(screen);
    ASSERT_TRUE(screen.stage->tap("btn_about"));
    ASSERT_TRUE(screen.stage->tap("btn_ok"));
    EXPECT_EQ(screen.doc->device.mg_current_screen, 0);
    // The last visit ended in the about view, so this entry has to reset the flag; otherwise the
    // user would land there again instead of among the settings.
    open_settings(screen);
    EXPECT_FALSE(screen.doc->display.mg_about);
    EXPECT_TRUE(screen.shown("btn_language"));
}

TEST(SettingsOk, DoesNothingUnlessTheSettingsScreenIsCurrent)
{
    screen_fixture screen(sized(410, 640));
    open_settings(screen);
    settings_screen& s = screen.shell->settings;
    ASSERT_TRUE(screen.stage->tap("btn_ok"));
    // Counted after the first OK has done its work, so that only the second one could change the
    // number.
    const int history = screen.doc->hist.mg_history_count;
    // The button has left the stage and cannot be tapped any more, so its handler is called
    // directly. It must see that screen 0 is current and return without leaving the settings a
    // second time.
    s.btn_okClick();  // a second OK that arrives late
    EXPECT_EQ(screen.doc->device.mg_current_screen, 0);
    EXPECT_TRUE(screen.shown("btn_info"));
    EXPECT_EQ(screen.doc->hist.mg_history_count, history);
}

}  // namespace
}  // namespace quilvane
