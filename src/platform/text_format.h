#pragma once
// A text format as the app gives it: each property is optional, so that a
// format applied to present text changes only what it names.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class text_align {
    left,
    centre,
    right
};

struct text_format {
    std::optional<std::string> face{};  // font name, e.g. "Helvetica", "Webdings"
    std::optional<double> size{};  // pixels
    std::optional<std::uint32_t> colour{};  // 0xRRGGBB
    std::optional<text_align> align{};
    std::optional<bool> bold{};

    // This format with every property that `over` names taken from `over`.
    text_format merged(const text_format& over) const;
    bool operator==(const text_format&) const = default;
};

// Colour of an app colour text "0x" + six hex digits (also "#" + six); 0 when malformed.
std::uint32_t colour_of(std::string_view text);

}  // namespace platform
