#include "ui/calculator/calculator_elements.h"

namespace quilvane {

void calculator_elements::retire_elements(bool whole_screen)
{
    // The whole build retires the screen and then builds the working area,
    // which finds nothing left to retire: keep what the build retired, since
    // the handler of a tapped control may be what started the build.
    const bool working_area = ma_btnFormats[0] || ma_textFields[0] || m_Triangle;
    if (!whole_screen && !working_area)
        return;
    m_retired.clear();
    auto& r = m_retired;
    retire(r, ma_btnText);
    retire(r, ma_Triangles);
    retire(r, ma_btnFormats);
    retire(r, ma_textFields);
    retire(r, ma_Titles);
    retire(r, ma_Rect);
    retire(r, m_details_cue_text);
    retire(r, m_details_cue);
    retire(r, m_Triangle);
    retire(r, ma_angles);
    retire(r, ma_angles2);
    retire(r, ma_sides);
    if (!whole_screen)
        return;
    retire(r, btn_bg);
    retire(r, r_main_bg);
    retire(r, r_white);
    retire(r, r_line2);
    retire(r, r_black);
    retire(r, btn_info_text);
    retire(r, btn_info);
    retire(r, btn_history);
    retire(r, btn_back);
    retire(r, btn_forward);
    retire(r, btn_undo);
    retire(r, btn_show_hide);
    retire(r, btn_email);
    retire(r, btn_email2);
    retire(r, btn_clearhistory);
    retire(r, ma_btns);
}

}  // namespace quilvane
