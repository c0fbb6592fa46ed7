#pragma once
// What `show_results` is handed, as its callers number it.

namespace quilvane {

enum class result_kind : int {
    message = 1,  // a rejected input's message; the panel opens in list mode
    history_list = 2,  // the history text; the selection stays
    details = 3,  // the shown solution's details with their drawing; the panel opens
    result = 10,  // a solution's result text
};

}  // namespace quilvane
