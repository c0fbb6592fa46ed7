/*
 * Keeps results twice, as a list with the oldest entry first and as one text with the newest
 * first, plus a position for stepping through the list. Adding and clearing change list, text and
 * count together; a position equal to the count stands past the newest entry. The undo snapshot is
 * held apart from these.
 */
#include "results/history_store.h"

#include "solver/unit_mark.h"

#include <utility>

namespace quilvane {

namespace {

const std::string block_gap = "<br><br>";

bool ends_with(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Cuts the oldest result, its delimiter and the gap before it from the end
// of the text, leaving the text ending with the next-oldest's delimiter.
void cut_oldest_block(std::string& text, const history& oldest, const std::string& delimiter)
{
    const std::string block = block_gap + oldest.mg_result + delimiter;
    if (ends_with(text, block)) {
        text.erase(text.size() - block.size());
        return;
    }
    // List and text disagree (a hand-edited data file): cut at the last
    // boundary between blocks instead.
    const std::string boundary = delimiter + block_gap;
    const auto at = text.rfind(boundary);
    if (at != std::string::npos)
        text.erase(at + delimiter.size());
}


}  // namespace

void history_store::append_history(history entry)
{
    std::string text = entry.mg_result + mg_delimiter;
    if (!mg_history.empty())
        text += block_gap + mg_history;
    mg_history = std::move(text);

    ma_mg_history.push_back(std::move(entry));
    ++mg_history_count;

    if (mg_history_count > mg_history_max && !ma_mg_history.empty()) {
        // The cut comes first: it matches the text against the front entry's mg_result, which the
        // erase destroys.
        cut_oldest_block(mg_history, ma_mg_history.front(), mg_delimiter);
        ma_mg_history.erase(ma_mg_history.begin());
        --mg_history_count;
    }
    mg_h_postion = mg_history_count;
}

void history_store::append_resolved_history(history entry)
{
    if (!ma_mg_history.empty()) {
        const history& newest = ma_mg_history.back();
        // Only the newest entry is checked for a repeat, and mg_LastKey, mg_filledin and mg_period
        // are not compared. The position still moves past the end, as after an append.
        if (newest.mg_format == entry.mg_format && newest.mg_format2 == entry.mg_format2 &&
            newest.ma_mg_Coefficients == entry.ma_mg_Coefficients && newest.mg_result == entry.mg_result) {
            mg_h_postion = mg_history_count;
            return;
        }
    }
    append_history(std::move(entry));
}

void history_store::take_undo_snapshot(history snapshot) { mg_undo = std::move(snapshot); }

void history_store::drop_undo_snapshot() { mg_undo = history{}; }

void history_store::history_back() { mg_h_postion = mg_h_postion > 0 ? mg_h_postion - 1 : 0; }

void history_store::history_forward()
{
    // With nothing stored, newest is -1 and becomes the position, for which entry_at_position
    // returns null. From past the end, this step lands on the newest entry.
    const int newest = mg_history_count - 1;
    mg_h_postion = mg_h_postion >= newest ? newest : mg_h_postion + 1;
}

void history_store::clear_history()
{
    mg_history.clear();
    ma_mg_history.clear();
    mg_history_count = 0;
    mg_h_postion = 0;
}

void history_store::field_changed_hook()
{
    // Puts the position past a lone entry, so that history_back reaches it at 0.
    if (mg_history_count == 1)
        mg_h_postion = 1;
}

const history* history_store::entry_at_position() const
{
    if (mg_h_postion < 0 || static_cast<std::size_t>(mg_h_postion) >= ma_mg_history.size())
        return nullptr;
    // Points into the list, so a later append or clear can leave it dangling.
    return &ma_mg_history[static_cast<std::size_t>(mg_h_postion)];
}

toolbar_enabling toolbar_enabling_of(const history_store& store, bool mg_is_solved)
{
    const bool any = !store.mg_history.empty();
    const int p = store.mg_h_postion;
    toolbar_enabling on;
    on.btn_history = any;
    // Right after the first result is stored, the position is 1 and entry 0 is that result, so
    // back stays off while mg_is_solved holds.
    on.btn_back = any && p > 0 && !(p == 1 && mg_is_solved);
    on.btn_forward = any && p < store.mg_history_count - 1;
    on.btn_undo = store.has_undo_snapshot();
    return on;
}

history entry_for_display(const history& entry)
{
    history shown = entry;
    if (shown.mg_format < 0 || shown.mg_format > 1)
        shown.mg_format = 0;
    if (shown.mg_format2 < 0 || shown.mg_format2 > 1)
        shown.mg_format2 = 0;
    // Runs after the fallback above because the mark depends on mg_format2: a stored 2 is already
    // 0 here.
    for (int i = 3; i <= 5; ++i) {
        std::string& value = shown.ma_mg_Coefficients[static_cast<std::size_t>(i)].value;
        value = with_unit_mark(value, shown.mg_format2);
    }
    return shown;
}

}  // namespace quilvane
