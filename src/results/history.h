#pragma once
// One history entry, or the undo snapshot.

#include <string>

#include "results/last_key.h"
#include "solver/coefficient.h"

namespace quilvane {

struct history {
    int mg_calculate_format = 0;  // never changed; stored with each entry
    int mg_format = 0;  // solving mode
    int mg_format2 = 0;  // angle unit
    int mg_textfields_num = 8;
    int mg_filledin = 0;
    last_key mg_LastKey = last_key::unsaved;  // only in a fresh record: nothing saved
    bool mg_period = false;
    std::string mg_result;
    coefficient_row ma_mg_Coefficients{};  // all values empty, all selectable

    bool is_fresh() const { return mg_LastKey == last_key::unsaved; }
    bool operator==(const history&) const = default;
};

}  // namespace quilvane
