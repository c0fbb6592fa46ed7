#pragma once
// The history of solutions and the undo snapshot: the list of entries, the
// accumulated result text, the browsing position, and the rules that move
// them. The application object holds this store as its member `hist`, so its
// fields read as `doc.hist.mg_history_count` and so on. Pure: the screen side (putting an entry
// into the fields, enabling buttons) calls these and does the drawing.

#include <string>
#include <vector>

#include "results/history.h"

namespace quilvane {

struct history_store {
    std::vector<history> ma_mg_history;  // the entries, oldest first
    std::string mg_history;  // all result texts, newest first
    int mg_history_max = 25;  // the most entries kept
    int mg_history_count = 0;  // always ma_mg_history.size()
    // 0 to count - 1 names an entry (0 the oldest); count is the place after
    // the newest; -1 means no entry has existed since start.
    int mg_h_postion = -1;
    history mg_undo{};  // fresh (mg_LastKey unsaved): nothing to undo
    std::string mg_delimiter = "<br>--------------------------";  // after each result

    // Adds a solved entry: its result text goes in front of the text, then the
    // oldest entry leaves list and text once more than mg_history_max are
    // held, and the position moves past the newest entry.
    void append_history(history entry);

    // The silent re-solve after the settings screen: as append_history, except
    // that an entry equal to the newest one in its mode, its unit, every
    // field's value and flag and its result text adds nothing (it would only
    // push an older entry out); the position still moves past the newest.
    void append_resolved_history(history entry);

    // Replaces the undo snapshot; only the last one counts.
    void take_undo_snapshot(history snapshot);
    // Forgets the snapshot: mg_undo becomes a fresh record.
    void drop_undo_snapshot();
    bool has_undo_snapshot() const { return mg_undo.mg_LastKey != last_key::unsaved; }

    // Back: a position above 0 goes down by one, any other becomes 0.
    void history_back();
    // Forward: at or past the newest entry it stays on the newest (count - 1,
    // which is -1 with an empty list), otherwise it goes up by one.
    void history_forward();
    // Empties list and text; count and position become 0.
    void clear_history();
    // A value field changed: with exactly one entry the position becomes 1,
    // so that back can reach that entry.
    void field_changed_hook();

    // The entry that the position names, or nullptr when it names none
    // (negative, or at or past the end of the list).
    const history* entry_at_position() const;
};

// Which toolbar buttons `update_toolbar` enables.
struct toolbar_enabling {
    bool btn_history = false;
    bool btn_back = false;
    bool btn_forward = false;
    bool btn_undo = false;

    bool operator==(const toolbar_enabling&) const = default;
};

// The enabling rule: history with any text; back above position 0 except at
// position 1 while the fresh solution is shown (back would only show it
// again); forward below the newest entry; undo while a snapshot exists.
toolbar_enabling toolbar_enabling_of(const history_store& store, bool mg_is_solved);

// An entry as show_instance restores it: mode and unit outside 0 to 1 become
// 0, and each non-empty angle value (fields 3 to 5) loses every unit mark
// ("˚" or "rad" in any case, with the white space before it) and gets the mark of
// the entry's unit: "˚" for degrees, " rad" for radians.
history entry_for_display(const history& entry);

}  // namespace quilvane
