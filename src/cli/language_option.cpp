/*
 * Tries the text first as a decimal index, then as a two-letter code, and gives an empty optional
 * at the first check that fails.
 */
#include "cli/language_option.h"

#include "i18n/languages.h"

namespace quilvane {

std::optional<int> language_option(std::string_view text)
{
    const bool digits = !text.empty() && text.size() <= 2 &&
                        text.find_first_not_of("0123456789") == std::string_view::npos;
    if (digits) {
        if (text.size() == 2 && text[0] == '0')
            return std::nullopt;
        // "12" gives 1 * 10 + 2 = 12; the two-digit limit above rules out overflow.
        const int index = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
        if (index >= language_count)
            return std::nullopt;
        return index;
    }
    // "de", or "de-AT" / "zh_Hant": a separator followed by at least one character.
    const bool bare = text.size() == 2;
    // More than 3 characters means something follows the separator, so "de-" is refused.
    const bool with_region = text.size() > 3 && (text[2] == '-' || text[2] == '_');
    if (!bare && !with_region)
        return std::nullopt;
    const int index = language_index_of_code(text.substr(0, 2));
    if (index < 0)
        return std::nullopt;
    return index;
}

}  // namespace quilvane
