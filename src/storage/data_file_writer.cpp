/*
 * Builds the whole data file in one string: the settings, then the numbered entry blocks between
 * two markers, then the accumulated text. Values are appended unescaped, and the reader starts a
 * value after the last "_" before its ";", so a stored "a_b" would come back as "b".
 */
#include <string>

#include "storage/data_file.h"

namespace quilvane {

namespace {

void put(std::string& out, std::string_view key, int value)
{
    out += key;
    out += std::to_string(value);
    out += ';';
}

void put(std::string& out, std::string_view key, std::string_view value)
{
    out += key;
    out += value;
    out += ';';
}

void put_entry(std::string& out, const history& entry, std::size_t k)
{
    const std::string number = std::to_string(k);
    // The reader needs at least one digit after this marker and then "_": entry 0 opens with
    // "ma_mg_history_begin0_" and closes with "_ma_mg_history_end0;".
    out += "ma_mg_history_begin";
    out += number;
    out += '_';
    put(out, "mg_c_f_", entry.mg_calculate_format);
    put(out, "mg_filledin_", entry.mg_filledin);
    put(out, "mg_result_", entry.mg_result);
    put(out, "mga_f_", entry.mg_format);
    put(out, "mga_f2_", entry.mg_format2);
    for (std::size_t j = 0; j < entry.ma_mg_Coefficients.size(); ++j) {
        const coefficient& c = entry.ma_mg_Coefficients[j];
        // A single character holds the index only up to 9, and the reader patches the same one
        // position in its keys.
        const char digit = static_cast<char>('0' + j);
        out += "ma_Coef_";
        out += digit;
        out += '_';
        out += c.value;
        out += ";ma_sel_";
        out += digit;
        out += c.selectable ? "_1;" : "_0;";
    }
    out += "_ma_mg_history_end";
    out += number;
    out += ';';
}

}  // namespace

std::string write_data_file(const data_file_settings& settings,
                            const std::vector<history>& entries,
                            std::string_view history_text)
{
    std::string out;
    // Only an estimate for the reserve below; a low figure costs a reallocation, not correctness.
    std::size_t size = 200 + history_text.size();
    for (const history& entry : entries) {
        size += 260 + entry.mg_result.size();
        for (const coefficient& c : entry.ma_mg_Coefficients)
            size += c.value.size();
    }
    out.reserve(size);

    // The reader takes a key's first occurrence, so the settings must stand ahead of the stored
    // texts.
    out += "btncolor_";
    out += std::to_string(settings.mg_bgcolor);
    out += '_';
    out += std::to_string(settings.mg_textcolor);
    out += ';';
    put(out, "mg_language_", settings.mg_language);
    put(out, "mg_DP_max_", settings.mg_DP_max);
    put(out, "mg_format_", settings.mg_format);
    put(out, "mg_format2_", settings.mg_format2);
    put(out, "mg_format3_", settings.mg_format3);
    out += "MA_MG_HISTORY_BEGIN_";
    for (std::size_t k = 0; k < entries.size(); ++k)
        put_entry(out, entries[k], k);
    out += "_MA_MG_HISTORY_END;";
    put(out, "mg_txt_history_", history_text);
    return out;
}

}  // namespace quilvane
