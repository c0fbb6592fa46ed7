// The settings screen's notice that the data file could not be written: one
// line in the top band, in the theme's colours, small enough for the
// narrowest screen.

#include <algorithm>

#include "i18n/own_words.h"
#include "platform/stage.h"
#include "ui/layout/make_named.h"
#include "ui/settings/settings_design.h"
#include "ui/settings/settings_screen.h"
#include "ui/settings/settings_skins.h"

namespace quilvane {

namespace {

constexpr int smallest_notice_size = 9;  // pixels; below this a text is not read

}  // namespace

void settings_screen::build_save_notice()
{
    if (!layout.stage() || !doc.dat_unsaved())
        return;
    platform::stage& stage = *layout.stage();
    const std::size_t orientation = static_cast<std::size_t>(doc.device.mg_orientation);
    const layout_row& band = layout.mgla_scene[1][orientation][srow_top_band];
    const layout_row& rights = layout.mgla_scene[1][orientation][srow_rights];
    const int band_height = band.height + recalculate(2, scale_axis::vertical, true);
    const int width = doc.device.mg_screen_width;

    m_save_notice = make_named<platform::text_field>("m_save_notice", "m_save_notice");
    m_save_notice->set_selectable(false);
    m_save_notice->set_multiline(false);
    m_save_notice->set_size(width, band_height);
    // The rights notice's size and colour on the same main colour, made
    // smaller until the line fits; a language whose line still does not fit
    // breaks it.
    int size = std::min(rights.font, std::max(smallest_notice_size, band_height * 3 / 5));
    const std::string& text = own_word(doc.display.mg_language, own_word_id::settings_not_saved);
    for (;; --size) {
        m_save_notice->set_default_format(settings_text_format(size, platform::colour_of(current_theme().btncolor)));
        m_save_notice->set_text(text);
        if (m_save_notice->natural_width() <= width || size <= smallest_notice_size)
            break;
    }
    if (m_save_notice->natural_width() > width)
        m_save_notice->set_multiline(true);
    // Centred in the band by its top gutter: a text field has no vertical alignment.
    const int gutter = std::max(0, static_cast<int>((band_height - m_save_notice->text_height()) / 2));
    m_save_notice->move(doc.device.mg_LEFT, doc.device.mg_TOP + gutter);
    m_save_notice->set_size(width, band_height - gutter);
    stage.add(*m_save_notice);
}

void settings_screen::data_file_saved(bool saved)
{
    if (!layout.stage() || doc.device.mg_current_screen != 1)  // 1: the settings screen
        return;
    platform::stage& stage = *layout.stage();
    const bool shown = m_save_notice && stage.contains(*m_save_notice);
    if (saved && shown)
        stage.remove(*m_save_notice);
    else if (!saved && !shown)
        build_save_notice();
}

}  // namespace quilvane
