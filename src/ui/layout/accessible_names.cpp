#include "ui/layout/accessible_names.h"

#include <array>

#include "platform/stage.h"

namespace quilvane {

namespace {

struct pictogram_entry {
    std::string_view control;
    int message;               // the catalogue's word, or -1 for none
    std::string_view english;  // when the catalogue has no word for it
};

// The catalogue has words for none of the calculator's pictograms; the
// settings button's caption is message 3 and names it already.
constexpr std::array<pictogram_entry, 8> pictograms{{
    {"btn_info", 3, "Settings"},
    {"btn_back", -1, "Back"},
    {"btn_forward", -1, "Forward"},
    {"btn_undo", -1, "Undo"},
    {"btn_history", -1, "History"},
    {"email", -1, "E-mail"},
    {"btn_clearhistory", -1, "Clear history"},
    // The bar under the results panel closes it.
    {"show_hide", -1, "Hide results"},
}};

}  // namespace

std::string pictogram_name(std::string_view control, const message_row& message)
{
    for (const pictogram_entry& p : pictograms) {
        if (p.control != control)
            continue;
        if (p.message >= 0 && !message[static_cast<std::size_t>(p.message)].empty())
            return message[static_cast<std::size_t>(p.message)];
        return std::string(p.english);
    }
    return {};
}

void name_pictograms(platform::stage& stage, const message_row& message)
{
    for (platform::display_object* o : stage.listing())
        if (std::string name = pictogram_name(o->name(), message); !name.empty())
            o->set_accessible_name(name);
}

}  // namespace quilvane
