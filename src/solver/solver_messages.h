#pragma once
// The solver's failure texts that are not in the message catalogue: the same
// English text in every language. (The rejected-value text is catalogue
// message 1 and comes with the request.)

#include <string_view>

namespace quilvane {

inline constexpr std::string_view msg_missing_values = "Please fill in all necessary values";
inline constexpr std::string_view msg_wrong_angles = "ERROR: Wrong angle values<br>";
inline constexpr std::string_view msg_wrong_hypotenuse =
    "ERROR: Wrong values<br>Hypotenuse should be greater(longer) than Height and Base";
inline constexpr std::string_view msg_wrong_sides = "ERROR: Wrong values for triangle sides<br>";
inline constexpr std::string_view msg_no_side = "ERROR: At least one side value should be entered<br>";
// A solve whose sides and angles do not all come out as positive finite
// numbers has found no triangle; it fails rather than show NaN or 0.
inline constexpr std::string_view msg_no_triangle = "ERROR: No triangle exists with these values<br>";

}  // namespace quilvane
