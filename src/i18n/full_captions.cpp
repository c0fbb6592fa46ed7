/*
 * Turns catalogue captions into their spoken form by trimming them and replacing two messages that
 * may be abbreviated with full words from the own-word table.
 */
#include "i18n/full_captions.h"

#include "i18n/catalogue.h"
#include "i18n/own_words.h"

namespace quilvane {
namespace {

constexpr int right_triangle_mode = 19;
constexpr int hypotenuse_title = 23;

std::string without_trailing_blanks(std::string text)
{
    // Catalogue texts may end in one or two blanks, hence the loop; the empty test must come
    // first, as back() needs a character.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

std::string caption_in_full(int language, int message)
{
    if (language < 0 || language >= language_count || message < 0 || message >= message_count)
        return {};
    std::string caption = without_trailing_blanks(ma_mg_message()[static_cast<std::size_t>(language)]
                                                                 [static_cast<std::size_t>(message)]);
    if (message == right_triangle_mode)
        return own_word(language, own_word_id::right_triangle);
    if (message == hypotenuse_title) {
        // Everything from the bracket on is kept: "Przeciwpr.(H)" yields "(H)" to follow the full
        // word. The Greek title has no bracket, so its word stands alone.
        const auto letter = caption.find('(');
        return own_word(language, own_word_id::hypotenuse) +
               (letter == std::string::npos ? std::string() : caption.substr(letter));
    }
    return caption;
}

std::string field_title_in_full(int language, int mode, int field)
{
    const int message = field_title_message(mode, field);
    return message < 0 ? std::string() : caption_in_full(language, message);
}

}  // namespace quilvane
