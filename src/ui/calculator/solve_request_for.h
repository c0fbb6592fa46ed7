#pragma once
// The solve request of a mode's field values in the state in force: mode,
// unit, decimal places, the coefficient row, the filled count and the words
// of the current language. The calculate key and the details both solve
// through it.

#include "app/document_class.h"
#include "solver/coefficient.h"
#include "solver/triangle_solver.h"

namespace quilvane {

// `fields`: each value field's text and selectable flag, as they stand.
solve_request request_for(const document_class& doc, const coefficient_row& fields);

}  // namespace quilvane
