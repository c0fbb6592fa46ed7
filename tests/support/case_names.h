#pragma once
// Names for the cases of a parameterised test, made from a short label of each
// case, so that a test's name is readable and the same from build to build:
//
//   INSTANTIATE_TEST_SUITE_P(Shapes, Solves, testing::ValuesIn(cases),
//                            quilvane::test_support::case_names(&solved_case::name));
//
// The label is a member pointer or anything callable with the case. Letters
// and digits stay; blanks, '_' and ',' separate words; every other character
// is spelled out ("12.5" -> "12_dot_5", "-90" -> "minus_90", U+02DA ->
// "u02DA"), so distinct labels keep distinct names; text_case_names spells out
// blanks too, for tables of input texts. Two cases that still
// end up with one name stop the test program when it lists its tests, which
// fails the build.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace quilvane::test_support {

namespace case_names_detail {

inline const char* word_for(char ch)
{
    switch (ch) {
    case '.': return "dot";
    case '/': return "slash";
    case '\\': return "backslash";
    case '-': return "minus";
    case '+': return "plus";
    case '*': return "star";
    case ':': return "colon";
    case ';': return "semicolon";
    case '#': return "hash";
    case '%': return "percent";
    case '&': return "amp";
    case '=': return "eq";
    case '?': return "query";
    case '!': return "bang";
    case '@': return "at";
    case '<': return "lt";
    case '>': return "gt";
    case '(': return "lparen";
    case ')': return "rparen";
    case '[': return "lbracket";
    case ']': return "rbracket";
    case '{': return "lbrace";
    case '}': return "rbrace";
    case '\'': return "quote";
    case '"': return "dquote";
    case '|': return "bar";
    case '~': return "tilde";
    case '^': return "caret";
    case '$': return "dollar";
    case '`': return "backtick";
    case '\t': return "tab";
    case '\r': return "cr";
    case '\n': return "lf";
    default: return nullptr;
    }
}

// The code point of the UTF-8 sequence at text[i] and its length; a stray
// byte counts as itself, one byte long.
inline std::pair<std::uint32_t, std::size_t> code_point_at(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3
                                              : lead >= 0xC0   ? 2
                                                               : 1;
    if (length == 1 || i + length > text.size())
        return {lead, 1};
    std::uint32_t cp = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return {lead, 1};
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    return {cp, length};
}

}  // namespace case_names_detail

// `label` as a gtest name: only letters, digits and single '_' between words.
// With `every_character`, blanks, '_' and ',' are spelled out too, for labels
// that are input texts in which blanks count (" 3 " is not "3"). Three or more
// of one spelled character in a row become one word and a count.
inline std::string name_of(std::string_view label, bool every_character = false)
{
    std::string name;
    std::string last_word;
    int repeats = 0;
    const auto flush = [&] {
        // Appended piece by piece: GCC 12 misreads `string + "_"` as an
        // overlapping copy in Release builds (-Wrestrict).
        if (repeats > 2) {
            name += 'x';
            name += std::to_string(repeats);
            name += '_';
        } else {
            for (int k = 1; k < repeats; ++k) {
                name += last_word;
                name += '_';
            }
        }
        last_word.clear();
        repeats = 0;
    };
    const auto separate = [&] {
        if (!name.empty() && name.back() != '_')
            name += '_';
    };
    const auto word = [&](const std::string& w) {
        if (w == last_word) {
            ++repeats;
            return;
        }
        flush();
        separate();
        name += w;
        name += '_';
        last_word = w;
        repeats = 1;
    };
    for (std::size_t i = 0; i < label.size();) {
        const char ch = label[i];
        const auto u = static_cast<unsigned char>(ch);
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) {
            flush();
            name += ch;
            ++i;
        } else if (ch == ' ' || ch == '_' || ch == ',') {
            if (every_character) {
                word(ch == ' ' ? "blank" : ch == '_' ? "underscore"
                                                     : "comma");
            } else {
                flush();
                separate();
            }
            ++i;
        } else if (const char* w = case_names_detail::word_for(ch)) {
            word(w);
            ++i;
        } else {
            // Not ASCII (a code point, or a stray byte), or an ASCII control.
            const auto [cp, length] = u >= 0x80 ? case_names_detail::code_point_at(label, i)
                                                : std::pair<std::uint32_t, std::size_t>{u, 1};
            char hex[16];
            std::snprintf(hex, sizeof hex, length > 1 ? "u%04X" : "x%02X", static_cast<unsigned>(cp));
            word(hex);
            i += length;
        }
    }
    flush();
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "empty" : name;
}

// A number as a label: the shortest text that reads back as `x`.
inline std::string number_label(double x)
{
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, x);
    return ec == std::errc() ? std::string(text, end) : std::string("number");
}

// The name generator for INSTANTIATE_TEST_SUITE_P: `label` gives a case's
// short label (a member pointer, or a function of the case).
template <class Label>
auto case_names(Label label)
{
    return [label](const auto& info) { return name_of(std::invoke(label, info.param)); };
}

// The same for labels that are input texts, every character spelled out.
template <class Label>
auto text_case_names(Label label)
{
    return [label](const auto& info) { return name_of(std::invoke(label, info.param), true); };
}

}  // namespace quilvane::test_support
