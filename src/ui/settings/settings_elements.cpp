/*
 * Hands the settings screen's display objects over to a holding list, so that an object whose
 * handler is still running is not destroyed under it.
 */
#include "ui/settings/settings_elements.h"

namespace quilvane {

void settings_elements::retire_elements()
{
    // Frees what the previous call kept.
    m_retired.clear();
    auto& r = m_retired;
    // Children before their parents, so that no parent outlives a child's removal.
    retire(r, m_app_version);
    retire(r, mb_app_version);
    for (auto& swatch : ma_btn_colors)
        retire(r, swatch);
    // Drops the slots that the loop above has emptied.
    ma_btn_colors.clear();
    for (list_group& g : groups) {
        retire(r, g.opened);
        retire(r, g.closed);
        retire(r, g.list);
        retire(r, g.label);
    }
    for (auto* o : {&btn_terms, &btn_ok, &btn_about, &m_HelpBtn, &m_OtherBtn, &btn_bg})
        retire(r, *o);
    retire(r, m_colors);
    retire(r, m_save_notice);
    retire(r, m_rights);
    retire(r, r_orange);
    retire(r, r_toolbar);
    retire(r, r_bg2);
    retire(r, r_main_bg);
}

}  // namespace quilvane
