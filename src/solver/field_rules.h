#pragma once
// The editing rules that the screen and the command-line tool share: how many
// values a mode needs, and which value fields take input.

namespace quilvane {

// The values a solving mode needs: 2 for the right triangle (mode 0), 3 for
// the general triangle (mode 1).
constexpr int min_filled_of(int mode)
{
    return mode == 0 ? 2 : 3;
}

// Whether value field `index` takes input: a field with text always does, and
// so does the selected one; an empty input field (0 to 5) does only while the
// mode has fewer than `min_filled` values, after which the empty fields wait
// for the solver. Fields 6 and 7 (perimeter, area) take input only by text.
constexpr bool field_takes_input(int index, bool has_text, bool selected, int filled, int min_filled)
{
    return (index <= 5 && filled < min_filled) || has_text || selected;
}

}  // namespace quilvane
