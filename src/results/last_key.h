#pragma once
// `mg_LastKey`: what the last character of the selected field is, as the
// keypad left it; a record saved without key state holds `unsaved`.

namespace quilvane {

enum class last_key : int {
    unsaved = -1,  // a fresh history record or undo snapshot
    none = 0,  // the field is empty or was just cleared, or ends in a unit mark
    digit = 1,
    period = 4,
};

}  // namespace quilvane
