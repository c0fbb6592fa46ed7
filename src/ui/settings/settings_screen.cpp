// The settings screen: entering it, taking it down, and its buttons.

#include "ui/settings/settings_screen.h"

#include "platform/stage.h"
#include "ui/settings/settings_design.h"

namespace quilvane {

namespace {

constexpr int settings_screen_index = 1;

template <class T>
void take_off(platform::stage& stage, const std::unique_ptr<T>& object)
{
    // An object the current view did not build is null, and one already off the stage is passed
    // over, so a tear-down can be repeated.
    if (object && stage.contains(*object))
        stage.remove(*object);
}

}  // namespace

settings_screen::settings_screen(document_class& document, screen_layout& screen_layout)
    : doc(document), layout(screen_layout)
{
    // The build takes its measures from mgla_scene, which starts as a copy of the design rows and
    // is scaled on entry.
    layout.mga_scene[1] = make_settings_scene();
    layout.mgla_scene[1] = layout.mga_scene[1];
}

void settings_screen::enter_settings_screen()
{
    doc.device.mg_current_screen = settings_screen_index;
    // Scaling comes before the build, which would otherwise place its objects by stale rows.
    layout.resize_elements2();
    init_app2();
}

void settings_screen::clear_screen2()
{
    // An open list closes first: its closing puts back what its opening hid.
    for (list_group& g : groups)
        if (g.list && g.closed && !g.closed->visible() && g.list->is_open())
            g.list->close();
    // The stage has no keyboard focus to hand on to OK: nothing on it takes keys.

    if (!layout.stage())
        return;
    platform::stage& stage = *layout.stage();
    for (auto& swatch : ma_btn_colors)
        if (swatch) {
            swatch->on_touch_begin({});
            take_off(stage, swatch);
        }
    for (list_group& g : groups) {
        if (g.list) {
            // The handlers are emptied only after the closing at the top, which needs them to
            // reach list_closed.
            g.list->on_open({});
            g.list->on_close({});
            g.list->on_change({});
        }
        take_off(stage, g.opened);
        take_off(stage, g.closed);
        take_off(stage, g.list);
        take_off(stage, g.label);
    }
    // The version text is a child of its button, so it is removed from there and not from the
    // stage.
    if (mb_app_version && m_app_version)
        mb_app_version->remove_child(*m_app_version);
    for (auto* b : {&btn_terms, &btn_ok, &btn_about, &m_HelpBtn, &m_OtherBtn, &mb_app_version}) {
        if (*b) {
            (*b)->on_click({});
            (*b)->on_touch_end({});
        }
        take_off(stage, *b);
    }
    take_off(stage, m_colors);
    take_off(stage, m_save_notice);
    take_off(stage, m_rights);
    take_off(stage, r_orange);
    take_off(stage, r_toolbar);
    take_off(stage, r_bg2);
    take_off(stage, r_main_bg);
    take_off(stage, btn_bg);
    // The objects themselves go with the next build: a handler may still run on one.
}

void settings_screen::btn_okClick()
{
    if (doc.device.mg_current_screen != settings_screen_index)
        return;
    // The choices are stored first, so that the save includes them. resolve_if_unit_changed needs
    // them too: with unit 0 recorded and 1 now chosen, it marks the fields to be solved again
    // before the calculator screen takes over.
    take_all_choices();
    doc.save_dat_or_keep_unsaved();
    clear_screen2();
    layout.resize_elements();
    doc.resolve_if_unit_changed();
    if (on_calculator)
        on_calculator();
}

void settings_screen::btn_aboutClick()
{
    doc.display.mg_about = true;
    // The language is stored before init_app2 runs, so the about view is built in the language
    // just picked.
    take_choice(list_language);
    take_choice(list_decimal_places);
    doc.save_dat_or_keep_unsaved();
    clear_screen2();
    init_app2();
}

void settings_screen::open_address(const std::string& address)
{
    doc.runtime().open_address(address, "GET");
}

void settings_screen::btn_termsClick() { open_address(message(7)); }

// The path names the English page whatever language is set.
void settings_screen::m_HelpBtnClick() { open_address(message(0) + "/en/support/"); }

void settings_screen::m_OtherBtnClick() { open_address(message(0)); }

void settings_screen::mb_app_versionClick() { open_address(message(8)); }

}  // namespace quilvane
