#pragma once
// Both screens' design tables in the shape the layout keeps them:
// [screen][orientation][row].

#include "ui/calculator/calculator_design.h"
#include "ui/layout/layout_row.h"
#include "ui/settings/settings_design.h"

namespace quilvane::testing {

inline scene_table make_mga_scene()
{
    scene_table t;
    t[0] = make_calculator_scene();
    t[1] = make_settings_scene();
    return t;
}

}  // namespace quilvane::testing
