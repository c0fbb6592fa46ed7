// The data file of the application object: the pure writer and reader of
// storage/ joined to the runtime's private storage.

#include "app/document_class.h"
#include "i18n/catalogue.h"
#include "storage/data_file.h"

namespace quilvane {

// The reader lets through exactly the indexes that the catalogue can be looked
// up with (the themes are checked where they are defined).
static_assert(data_file_language_count == language_count);

void document_class::load_dat()
{
    if (!m_runtime.file_exists(data_file_name))
        return;  // first start: every default stays
    try {
        const std::optional<std::string> text = m_runtime.read_file(data_file_name);
        if (!text) {
            display.mg_bgcolor = 0;
            return;
        }
        data_file_changes changes = read_data_file(*text);
        if (changes.mg_bgcolor)
            display.mg_bgcolor = *changes.mg_bgcolor;
        if (changes.mg_language)
            display.mg_language = *changes.mg_language;
        if (changes.mg_DP_max)
            precision.mg_DP_max = *changes.mg_DP_max;
        if (changes.mg_format)
            solving.mg_format = *changes.mg_format;
        if (changes.mg_format2)
            solving.mg_format2 = *changes.mg_format2;
        if (changes.mg_format3)
            solving.mg_format3 = *changes.mg_format3;
        if (changes.mg_history)
            hist.mg_history = std::move(*changes.mg_history);
        for (history& entry : changes.entries)
            hist.ma_mg_history.push_back(std::move(entry));
        if (!hist.ma_mg_history.empty()) {
            hist.mg_history_count = static_cast<int>(hist.ma_mg_history.size());
            hist.mg_h_postion = hist.mg_history_count;
        }
    } catch (...) {
        // Running out of memory is the only way the reading can break.
        display.mg_bgcolor = 0;
    }
}

bool document_class::save_dat()
{
    // Given no storage on purpose, there is nothing that could be lost.
    if (!m_runtime.has_storage())
        return true;
    data_file_settings settings;
    settings.mg_bgcolor = display.mg_bgcolor;
    settings.mg_textcolor = display.mg_textcolor;
    settings.mg_language = display.mg_language;
    settings.mg_DP_max = precision.mg_DP_max;
    settings.mg_format = solving.mg_format;
    settings.mg_format2 = solving.mg_format2;
    settings.mg_format3 = solving.mg_format3;
    try {
        return m_runtime.write_file(data_file_name, write_data_file(settings, hist.ma_mg_history, hist.mg_history));
    } catch (...) {
        return false;  // out of memory: the old file stays
    }
}

void document_class::save_dat_or_keep_unsaved()
{
    m_dat_unsaved = !save_dat();
    if (m_screen)
        m_screen->data_file_saved(!m_dat_unsaved);
}

}  // namespace quilvane
