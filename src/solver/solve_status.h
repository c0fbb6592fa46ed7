#pragma once
// How a solve ended, for the solver and for the screen's `calculate`.

namespace quilvane {

enum class solve_status : int {
    failed = -1,  // nothing solved; the failure's message is the outcome's text
    solved = 1,  // a solution was written
};

}  // namespace quilvane
