#pragma once
// The data file "quilvane_dat.txt": the settings and the whole history as one
// text of items, each a key ending in "_", its value and ";". Texts are stored
// as they are, so a stored text must hold neither ";" nor "_".
//
// Written in this order: btncolor_ (theme "_" text colour), mg_language_,
// mg_DP_max_, mg_format_, mg_format2_, mg_format3_, then the marker
// MA_MG_HISTORY_BEGIN_, one block per entry (oldest first), the marker
// _MA_MG_HISTORY_END; and mg_txt_history_ with the accumulated text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "results/history.h"
#include "results/palette.h"

namespace quilvane {

inline constexpr const char* data_file_name = "quilvane_dat.txt";

// Limits a stored value must respect to be taken.
inline constexpr int data_file_theme_count = theme_count;  // themes 0 to 6
inline constexpr int data_file_language_count = 19;  // languages 0 to 18
inline constexpr int data_file_dp_max = 8;  // decimal places 0 to 8

// The settings that the file holds, as the application has them.
struct data_file_settings {
    int mg_bgcolor = 4;
    int mg_textcolor = 4;
    int mg_language = 1;
    int mg_DP_max = 2;
    int mg_format = 0;
    int mg_format2 = 0;
    int mg_format3 = 0;
};

// The whole file for these settings, the entries (oldest first) and the
// accumulated history text. Each entry block holds mg_c_f_, mg_filledin_,
// mg_result_, mga_f_, mga_f2_ and, alternating, ma_Coef_j_ and ma_sel_j_
// ("1" selectable, "0" not) for j 0 to 7.
std::string write_data_file(const data_file_settings& settings,
                            const std::vector<history>& entries,
                            std::string_view history_text);

// What reading a file changes. An empty optional leaves the field as it was.
struct data_file_changes {
    std::optional<int> mg_bgcolor;
    std::optional<int> mg_language;
    std::optional<int> mg_DP_max;
    std::optional<int> mg_format;
    std::optional<int> mg_format2;
    std::optional<int> mg_format3;
    std::optional<std::string> mg_history;  // only read when the history stretch is there
    std::vector<history> entries;  // restored entries, in file order

    bool operator==(const data_file_changes&) const = default;
};

// Reads a file's text. A key's value is found by search: at the first
// occurrence of the key, the text between the last "_" before the next ";"
// and that ";". A key that is missing, or has no ";" after it, changes
// nothing. Numbers are ECMA-262 ToInt32(ToNumber(value)): "" and junk give 0,
// fractions are cut.
// - Theme, language and decimal places outside 0-6, 0-18 and 0-8 are taken
//   as absent: the screens index their tables with them.
// - Mode, unit and input mode outside 0-1 give 0.
// - The history is read only when a stretch from "MA_MG_HISTORY_BEGIN_" to
//   the first "_MA_MG_HISTORY_END;" after it exists. Each piece from
//   "ma_mg_history_begin" digits "_" to the first "_ma_mg_history_end" digits
//   ";" becomes one entry read with the same rule inside the piece: a stored
//   filled count of 0 to 6 is kept, any other gives 0; a selectable flag "0"
//   gives false, anything else true. No cap on the number of entries.
// Any text is accepted (empty, truncated, binary); time is linear in its length.
data_file_changes read_data_file(std::string_view text);

}  // namespace quilvane
