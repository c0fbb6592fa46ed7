/*
 * Looks up what a screen reader should say for controls and keys that show only a sign. Two fixed
 * tables map a control name or key label to a word id, which own_word turns into text for the
 * language. name_pictograms runs the control lookup over the stage's listing; key_name answers for
 * one label.
 */
#include "ui/layout/accessible_names.h"

#include <array>

#include "i18n/own_words.h"
#include "platform/stage.h"

namespace quilvane {

namespace {

constexpr int settings_caption = 3;

struct pictogram_entry {
    std::string_view control;
    own_word_id word;
};

constexpr std::array<pictogram_entry, 7> pictograms{{
    {"btn_back", own_word_id::back},
    {"btn_forward", own_word_id::forward},
    {"btn_undo", own_word_id::undo},
    {"btn_history", own_word_id::history},
    {"email", own_word_id::email},
    {"btn_clearhistory", own_word_id::clear_history},
    // The bar under the results panel closes it.
    {"show_hide", own_word_id::hide_results},
}};

struct key_entry {
    std::string_view label;
    own_word_id word;
};

// Labels must match over their whole length, so "C" does not catch "CE"; the arrow is spelt as its
// UTF-8 bytes.
constexpr std::array<key_entry, 4> keys{{
    {"\xE2\x86\x90", own_word_id::delete_character},  // ←
    {"C", own_word_id::clear_all},
    {"CE", own_word_id::clear_entry},
    {".", own_word_id::decimal_point},
}};

}  // namespace

std::string pictogram_name(std::string_view control, int language, const message_row& message)
{
    // This name comes from the caller's message row, not the table.
    if (control == "btn_info")
        return message[settings_caption];
    for (const pictogram_entry& p : pictograms)
        if (p.control == control)
            return own_word(language, p.word);
    return {};
}

void name_pictograms(platform::stage& stage, int language, const message_row& message)
{
    // An empty name means no entry, and the object is left as it is.
    for (platform::display_object* o : stage.listing())
        if (std::string name = pictogram_name(o->name(), language, message); !name.empty())
            o->set_accessible_name(name);
}

std::string key_name(std::string_view label, int language)
{
    for (const key_entry& k : keys)
        if (k.label == label)
            return own_word(language, k.word);
    return {};
}

}  // namespace quilvane
