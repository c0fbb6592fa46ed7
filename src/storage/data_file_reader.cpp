#include <string>

#include "math/ecma_number.h"
#include "storage/data_file.h"

namespace quilvane {

namespace {

constexpr auto npos = std::string_view::npos;

constexpr std::string_view history_begin = "MA_MG_HISTORY_BEGIN_";
constexpr std::string_view history_end = "_MA_MG_HISTORY_END;";
constexpr std::string_view entry_begin = "ma_mg_history_begin";
constexpr std::string_view entry_end = "_ma_mg_history_end";
constexpr int max_filled_count = 6;  // the fields that take typing: three sides, three angles

// Where a key's item stands: the key's first occurrence and the first ";"
// after it. Nothing when either is missing.
struct item {
    std::size_t key = 0;
    std::size_t semicolon = 0;
};

std::optional<item> find_item(std::string_view text, std::string_view key)
{
    const std::size_t at = text.find(key);
    if (at == npos)
        return std::nullopt;
    const std::size_t semicolon = text.find(';', at + key.size());
    if (semicolon == npos)
        return std::nullopt;
    return item{at, semicolon};
}

// The value of a key: the text between the last "_" before its ";" and that ";".
// Every key ends in "_", so that "_" is never before the key's own.
std::optional<std::string_view> find_value(std::string_view text, std::string_view key)
{
    const auto found = find_item(text, key);
    if (!found)
        return std::nullopt;
    const std::size_t underscore = text.rfind('_', found->semicolon);
    return text.substr(underscore + 1, found->semicolon - underscore - 1);
}

std::int32_t as_int(std::string_view value)
{
    return to_int32(to_number(value));
}

std::optional<int> find_int(std::string_view text, std::string_view key)
{
    const auto value = find_value(text, key);
    if (!value)
        return std::nullopt;
    return as_int(*value);
}

// A value outside [0, count) would index a table out of bounds: keep the old one.
std::optional<int> within(std::optional<int> value, int count)
{
    if (value && (*value < 0 || *value >= count))
        return std::nullopt;
    return value;
}

// Mode, unit and input mode: anything but 0 or 1 means 0.
std::optional<int> zero_or_one(std::optional<int> value)
{
    if (value && *value != 1)
        return 0;
    return value;
}

// The theme of "btncolor_<theme>_<text colour>;": the text between the "_"
// before the last one and the last one. Without that earlier "_" inside the
// item ("btncolor_2;") there is no theme.
std::optional<int> find_theme(std::string_view text)
{
    constexpr std::string_view key = "btncolor_";
    const auto found = find_item(text, key);
    if (!found)
        return std::nullopt;
    const std::size_t last = text.rfind('_', found->semicolon);
    if (last == found->key + key.size() - 1)
        return std::nullopt;
    const std::size_t before = text.rfind('_', last - 1);
    return as_int(text.substr(before + 1, last - before - 1));
}

std::size_t digits_from(std::string_view text, std::size_t pos)
{
    std::size_t n = 0;
    while (pos + n < text.size() && text[pos + n] >= '0' && text[pos + n] <= '9')
        ++n;
    return n;
}

// One entry from its piece of text.
history read_entry(std::string_view piece)
{
    history entry;
    entry.mg_format = zero_or_one(find_int(piece, "mga_f_")).value_or(entry.mg_format);
    entry.mg_format2 = zero_or_one(find_int(piece, "mga_f2_")).value_or(entry.mg_format2);
    // A count the fields can hold (0 to 6 inputs) comes back as stored, so a
    // general triangle's 3 still solves when the entry is shown and edited.
    if (const auto filled = find_int(piece, "mg_filledin_"))
        entry.mg_filledin = (*filled >= 0 && *filled <= max_filled_count) ? *filled : 0;
    if (const auto result = find_value(piece, "mg_result_"))
        entry.mg_result = std::string(*result);
    std::string value_key = "ma_Coef_0_";
    std::string flag_key = "ma_sel_0_";
    for (std::size_t j = 0; j < entry.ma_mg_Coefficients.size(); ++j) {
        value_key[8] = static_cast<char>('0' + j);
        flag_key[7] = static_cast<char>('0' + j);
        coefficient& c = entry.ma_mg_Coefficients[j];
        if (const auto value = find_value(piece, value_key))
            c.value = std::string(*value);
        if (const auto flag = find_value(piece, flag_key))
            c.selectable = *flag != "0";
    }
    return entry;
}

// Each piece "ma_mg_history_begin<digits>_ ... _ma_mg_history_end<digits>;" of
// the stretch, in order; a begin without its proper end is no piece.
void read_entries(std::string_view stretch, std::vector<history>& entries)
{
    std::size_t pos = 0;
    while (true) {
        const std::size_t begin = stretch.find(entry_begin, pos);
        if (begin == npos)
            return;
        const std::size_t digits = digits_from(stretch, begin + entry_begin.size());
        const std::size_t body = begin + entry_begin.size() + digits;
        if (digits == 0 || body >= stretch.size() || stretch[body] != '_') {
            pos = begin + 1;
            continue;
        }
        std::size_t search = body + 1;
        std::size_t piece_end = npos;
        while (piece_end == npos) {
            const std::size_t end = stretch.find(entry_end, search);
            if (end == npos)
                return;  // no later begin can find an end either
            const std::size_t tail = end + entry_end.size();
            const std::size_t n = digits_from(stretch, tail);
            if (n > 0 && tail + n < stretch.size() && stretch[tail + n] == ';')
                piece_end = tail + n + 1;
            else
                search = end + 1;
        }
        entries.push_back(read_entry(stretch.substr(begin, piece_end - begin)));
        pos = piece_end;
    }
}

}  // namespace

data_file_changes read_data_file(std::string_view text)
{
    data_file_changes changes;
    changes.mg_bgcolor = within(find_theme(text), data_file_theme_count);
    changes.mg_language = within(find_int(text, "mg_language_"), data_file_language_count);
    changes.mg_DP_max = within(find_int(text, "mg_DP_max_"), data_file_dp_max + 1);
    // "mg_calculate_format_" may stand in old files; its value never counts.
    changes.mg_format = zero_or_one(find_int(text, "mg_format_"));
    changes.mg_format2 = zero_or_one(find_int(text, "mg_format2_"));
    changes.mg_format3 = zero_or_one(find_int(text, "mg_format3_"));

    const std::size_t begin = text.find(history_begin);
    if (begin == npos)
        return changes;
    const std::size_t end = text.find(history_end, begin + history_begin.size());
    if (end == npos)
        return changes;

    if (const auto accumulated = find_value(text, "mg_txt_history_"))
        changes.mg_history = std::string(*accumulated);
    read_entries(text.substr(begin, end + history_end.size() - begin), changes.entries);
    return changes;
}

}  // namespace quilvane
