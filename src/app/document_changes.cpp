// The changes of the state that come with a rule: fields that change together,
// values that are checked or derived.

#include <cctype>

#include "app/document_class.h"
#include "results/palette.h"

namespace quilvane {

void document_class::take_screen_resolution(int width, int height)
{
    if (width > 0)
        device.mg_screen_width = width;
    if (height > 0)
        device.mg_screen_height = height;
    // A square screen counts as portrait.
    device.mg_orientation = device.mg_screen_width > device.mg_screen_height ? 1 : 0;
}

// Both powers restart from 1, so repeated calls do not compound. The defaults of 7 and 2 give
// 10000000 and 100. With a 32-bit int, 9 is the largest exponent that fits.
void document_class::refresh_rounding_powers()
{
    precision.m_DP_max = precision.mg_DP_max;
    precision.mg_round = 1;
    for (int i = 0; i < precision.mg_decimal_max; ++i)
        precision.mg_round *= 10;
    precision.mg_DP_round = 1;
    for (int i = 0; i < precision.mg_DP_max; ++i)
        precision.mg_DP_round *= 10;
}

void document_class::start_calculator_entry()
{
    if (solving.mg_selected_index1 < 0)
        display.mg_keyboard = false;
    // Copied before mg_is_solved is cleared below; the other order would lose the pending
    // re-solve.
    solving.m_recalculate = solving.mg_is_solved;
    device.mg_done = false;
    display.mg_ishistory = false;
    solving.mg_is_solved = false;
    solving.m_result.clear();
}

void document_class::finish_silent_resolve(bool solved)
{
    solving.m_recalculate = false;
    if (solved)
        solving.mg_is_solved = true;
}

void document_class::reset_key_state()
{
    solving.mg_LastKey = last_key::none;
    solving.mg_period = false;
}

void document_class::take_key_state_of(const std::string& text)
{
    // Resetting first lets the early return for a blank text leave no key and no period.
    reset_key_state();
    solving.mg_period = text.find('.') != std::string::npos;
    std::string compact;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact += c;
    if (compact.empty())
        return;
    // A unit mark or any other character leaves no key state.
    const char last = compact.back();
    // Only the last byte decides the key, while the period may stand anywhere: "2.5" gives digit
    // with a period, "2." gives period, and "2.5°" gives no key but still a period.
    if (last >= '0' && last <= '9')
        solving.mg_LastKey = last_key::digit;
    else if (last == '.')
        solving.mg_LastKey = last_key::period;
}

void document_class::record_angle_unit()
{
    solving.mg_format2_old = solving.mg_format2;
}

// The flag is raised even if nothing was solved. start_calculator_entry turns it into
// m_recalculate, so this has to run before that call.
void document_class::resolve_if_unit_changed()
{
    if (solving.mg_format2 != solving.mg_format2_old)
        solving.mg_is_solved = true;
}

bool document_class::choose_theme(int index)
{
    if (index < 0 || index >= theme_count)
        return false;
    display.mg_bgcolor = index;
    return true;
}

// The mode indexes a two-element array, so it must be 0 or 1. The record's mg_result is not set
// here and keeps its default.
history document_class::state_record(coefficient_row values) const
{
    history record;
    record.mg_format = solving.mg_format;
    record.mg_format2 = solving.mg_format2;
    record.mg_filledin = solving.mga_filledin[static_cast<std::size_t>(solving.mg_format)];
    record.mg_LastKey = solving.mg_LastKey;
    record.mg_period = solving.mg_period;
    record.ma_mg_Coefficients = std::move(values);
    return record;
}

void document_class::take_record(const history& record)
{
    solving.mg_LastKey = record.mg_LastKey;
    solving.mg_period = record.mg_period;
    solving.mg_format = record.mg_format;
    solving.mg_format2 = record.mg_format2;
    // Taken after the mode has changed, so the values land in the record's own row: a record of
    // mode 1 taken in mode 0 fills row 1 and leaves row 0 as it was.
    const std::size_t mode = static_cast<std::size_t>(solving.mg_format);
    solving.mga_filledin[mode] = record.mg_filledin;
    solving.ma_mg_Coefficients[mode] = record.ma_mg_Coefficients;
}

}  // namespace quilvane
