#pragma once
// Colours travel as texts "0x" plus six hexadecimal digits (the palette's
// form) and are converted where they are used.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quilvane {

// The colour as a number for drawing, 0xRRGGBB: "0xb92129" gives 0xb92129.
// Empty when the text is not "0x" (or "0X") followed by one to six
// hexadecimal digits.
std::optional<std::uint32_t> colour_number(std::string_view text);

// The colour as the results document writes it: every "0x" replaced by "#",
// so "0xb92129" gives "#b92129".
std::string colour_for_document(std::string_view text);

}  // namespace quilvane
