/*
 * Pins down the text format of the data file from both sides: the exact bytes write_data_file
 * produces, and what read_data_file makes of good, odd and damaged text. The writer tests compare
 * whole strings, and the round trip feeds the writer's output straight to the reader. The read
 * tests instead build their texts by hand, so they can hold forms the writer tests don't show,
 * such as repeated keys, cut pieces and misplaced markers. The reader returns a set of changes in
 * which a setting or the history text may be unset, and many tests turn on the difference between
 * unset and 0. The last group checks bounds and running time on cut, random and very large input.
 */
#include "storage/data_file.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/case_names.h"

namespace quilvane {
namespace {

// A right triangle solved from height 3 and base 4, as the solver stores it.
history solved_3_4()
{
    // Fills one history record by hand, without the solver, so the expected text depends on
    // nothing but the record and the writer.
    history entry;
    entry.mg_filledin = 2;
    entry.mg_LastKey = last_key::none;
    entry.mg_result = "Height(h) : 3<br>Base(b) : 4<br>Hypotenuse(H) : 5<br>Angle \xCE\xB1 : 36.87<br>"
                      "Angle \xCE\xB2 : 53.13<br>Angle \xCE\xB3 : 90<br>Perimeter : 12<br>Area : 6<br><br>";
    const char* values[] = {"3", "4", "5", "36.87", "53.13", "90", "12", "6"};
    // The values array has eight texts and is indexed by j, so field_count must not exceed 8; a
    // new field needs a new value here and a new pair of items in the expected text.
    for (int j = 0; j < field_count; ++j) {
        entry.ma_mg_Coefficients[j].value = values[j];
        // Fields 0 and 1, height and base, are the given ones. That agrees with mg_filledin = 2
        // and shows up as ma_sel_0_1 and ma_sel_1_1, while the six computed fields get a 0.
        entry.ma_mg_Coefficients[j].selectable = j < 2;
    }
    return entry;
}

TEST(DataFileWriter, FirstRightTriangleSolutionInEnglish)
{
    // The settings are left at their defaults, so this test also fixes those: theme 4, language 1,
    // two decimal places and 0 for the three formats. A changed default fails here even when the
    // writer is untouched.
    const history entry = solved_3_4();
    const std::string text = entry.mg_result + "<br>--------------------------";
    // The order of the items is part of the expectation, as the whole string is compared. The
    // entry's position, 0, appears in both its begin and its end marker, and mg_LastKey has no
    // item at all.
    const std::string expected =
        "btncolor_4_4;mg_language_1;mg_DP_max_2;mg_format_0;mg_format2_0;mg_format3_0;"
        "MA_MG_HISTORY_BEGIN_ma_mg_history_begin0_mg_c_f_0;mg_filledin_2;mg_result_" +
        entry.mg_result +
        ";mga_f_0;mga_f2_0;ma_Coef_0_3;ma_sel_0_1;ma_Coef_1_4;ma_sel_1_1;ma_Coef_2_5;ma_sel_2_0;"
        "ma_Coef_3_36.87;ma_sel_3_0;ma_Coef_4_53.13;ma_sel_4_0;ma_Coef_5_90;ma_sel_5_0;"
        "ma_Coef_6_12;ma_sel_6_0;ma_Coef_7_6;ma_sel_7_0;"
        "_ma_mg_history_end0;_MA_MG_HISTORY_END;mg_txt_history_" +
        text + ";";
    EXPECT_EQ(write_data_file(data_file_settings{}, {entry}, text), expected);
}

TEST(DataFileWriter, EmptyHistoryHoldsTheTwoMarkersSideBySide)
{
    // Each setting differs from its default, so a writer that ignored one of them would fail. The
    // second number of btncolor stays 4 while the theme changes to 6.
    data_file_settings s;
    s.mg_bgcolor = 6;
    s.mg_language = 18;
    s.mg_DP_max = 8;
    s.mg_format = 1;
    s.mg_format2 = 1;
    s.mg_format3 = 1;
    // The double underscore is the last byte of the opening marker followed by the first byte of
    // the closing one. The reader needs both, see the case with overlapping markers below. An
    // empty accumulated text still gets its key and ";".
    EXPECT_EQ(write_data_file(s, {}, ""),
              "btncolor_6_4;mg_language_18;mg_DP_max_8;mg_format_1;mg_format2_1;mg_format3_1;"
              "MA_MG_HISTORY_BEGIN__MA_MG_HISTORY_END;mg_txt_history_;");
}

// 25 entries of both modes and units, with unit marks, empty values and mixed flags.
std::vector<history> twenty_five_entries()
{
    std::vector<history> entries;
    // Mode follows k % 2 and unit (k / 2) % 2, so four entries in a row go through all four pairs.
    // For k = 9 the mode is 1, the unit 0 and the filled count 3; field 1 is empty and field 3
    // holds "93" with the degree mark.
    for (int k = 0; k < 25; ++k) {
        history e;
        e.mg_format = k % 2;
        e.mg_format2 = (k / 2) % 2;
        e.mg_filledin = e.mg_format == 0 ? 2 : 3;
        e.mg_result = "Side a : " + std::to_string(k + 1) + "<br>Angle \xCE\xB1 : 0." + std::to_string(k) + "<br><br>";
        for (int j = 0; j < field_count; ++j) {
            coefficient& c = e.ma_mg_Coefficients[j];
            // The conditional covers the whole sum, so the empty field gets no unit mark even when
            // it is one of the angle fields 3 to 5.
            c.value = (j == k % 8) ? "" : std::to_string(k * 10 + j) + (j >= 3 && j <= 5 ? (e.mg_format2 ? " rad" : "\xCB\x9A") : "");
            c.selectable = ((k + j) % 3) == 0;
        }
        entries.push_back(e);
    }
    return entries;
}

TEST(DataFileRoundTrip, TwentyFiveEntriesComeBackInOrderWithTheirTextsValuesAndFlags)
{
    const std::vector<history> entries = twenty_five_entries();
    std::string text;
    // Each entry's text goes in front of what is already there, so the accumulated text runs
    // newest first while the entries vector runs oldest first. The reader must keep both orders as
    // they are.
    for (const history& e : entries)
        text = e.mg_result + "<br>--------------------------" + (text.empty() ? "" : "<br><br>" + text);
    data_file_settings s;
    s.mg_bgcolor = 2;
    s.mg_language = 13;
    s.mg_DP_max = 5;
    s.mg_format = 1;
    s.mg_format2 = 1;
    s.mg_format3 = 1;

    const data_file_changes read = read_data_file(write_data_file(s, entries, text));

    EXPECT_EQ(read.mg_bgcolor, 2);
    EXPECT_EQ(read.mg_language, 13);
    EXPECT_EQ(read.mg_DP_max, 5);
    EXPECT_EQ(read.mg_format, 1);
    EXPECT_EQ(read.mg_format2, 1);
    EXPECT_EQ(read.mg_format3, 1);
    EXPECT_EQ(read.mg_history, text);
    // Must be an ASSERT: the loop below indexes read.entries up to 24, and a shorter result would
    // be read out of bounds.
    ASSERT_EQ(read.entries.size(), 25u);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        SCOPED_TRACE(k);
        history expected = entries[k];
        // Key state is not stored; the filled counts (2 and 3) come back.
        EXPECT_EQ(read.entries[k], expected);
    }
}

// One text and the six settings expected from it. An expected nullopt means the reader reports no
// change for that setting, which is not the same as reporting 0. PrintTo makes a failing case show
// its text.
struct settings_case {
    const char* text;
    std::optional<int> theme, language, dp, format, format2, format3;
    friend void PrintTo(const settings_case& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class DataFileSettingsRead : public ::testing::TestWithParam<settings_case> {};

TEST_P(DataFileSettingsRead, TakesEachValueByTheKeyRule)
{
    const settings_case& c = GetParam();
    const data_file_changes read = read_data_file(c.text);
    // Both sides are optionals, so an unset value and a 0 never compare equal.
    EXPECT_EQ(read.mg_bgcolor, c.theme);
    EXPECT_EQ(read.mg_language, c.language);
    EXPECT_EQ(read.mg_DP_max, c.dp);
    EXPECT_EQ(read.mg_format, c.format);
    EXPECT_EQ(read.mg_format2, c.format2);
    EXPECT_EQ(read.mg_format3, c.format3);
    // None of the texts in the table has a history stretch, so settings alone must bring neither a
    // history text nor entries.
    EXPECT_EQ(read.mg_history, std::nullopt);
    EXPECT_TRUE(read.entries.empty());
}

constexpr std::nullopt_t no = std::nullopt;

// Columns run theme, language, decimal places, then the three formats. For most keys the value
// lies between the last "_" and the first ";" after the key, hence 18 from "mg_language_7_18;";
// the theme is the number before the item's last "_". Out of range, theme, language and decimal
// places stay unset, but a format becomes 0. The range test comes after the conversion: 4294967298
// minus 2 to the 32nd is 2, which is accepted.
INSTANTIATE_TEST_SUITE_P(
    SettingsItems, DataFileSettingsRead,
    ::testing::Values(
        settings_case{"", no, no, no, no, no, no},
        settings_case{"mg_format_7;", no, no, no, 0, no, no},
        settings_case{"mg_format_-1;mg_format2_1;mg_format3_1.9;", no, no, no, 0, 1, 1},
        settings_case{"btncolor_2_4;", 2, no, no, no, no, no},
        settings_case{"btncolor_2_junk;", 2, no, no, no, no, no},
        settings_case{"btncolor_3.9_4;", 3, no, no, no, no, no},
        settings_case{"btncolor__4;", 0, no, no, no, no, no},  // "" reads as 0
        settings_case{"btncolor_2;", no, no, no, no, no, no},  // no theme in the item
        settings_case{"btncolor_7_4;btncolor_1_4;", no, no, no, no, no, no},  // first occurrence, out of range
        settings_case{"btncolor_-1_4;", no, no, no, no, no, no},
        settings_case{"mg_language_3;mg_language_4;", no, 3, no, no, no, no},
        settings_case{"mg_language_7_18;", no, 18, no, no, no, no},  // after the last "_"
        settings_case{"mg_language_19;", no, no, no, no, no, no},
        settings_case{"mg_language_abc;", no, 0, no, no, no, no},  // junk reads as 0
        settings_case{"mg_language_3", no, no, no, no, no, no},  // no ";"
        settings_case{"mg_language_ 0x3 ;", no, 3, no, no, no, no},  // ToNumber
        settings_case{"mg_DP_max_8;", no, no, 8, no, no, no},
        settings_case{"mg_DP_max_9;", no, no, no, no, no, no},
        settings_case{"mg_DP_max_4294967298;", no, no, 2, no, no, no},  // ToInt32 wraps
        settings_case{"mg_DP_max_1e400;", no, no, 0, no, no, no},  // Infinity gives 0
        settings_case{"mg_language_mg_DP_max_5;", no, 5, 5, no, no, no},  // both reach the same ";"
        settings_case{"mg_format3_1;mg_format2_1;mg_format_1;btncolor_1_4;mg_DP_max_0;mg_language_0;",
                      1, 0, 0, 1, 1, 1},  // order does not matter
        settings_case{"mg_calculate_format_1;", no, no, no, no, no, no}),
    test_support::case_names(&settings_case::text));

// A file with the history stretch and the accumulated text around `entries`.
std::string with_stretch(const std::string& entries, const std::string& accumulated = "T")
{
    // The pieces go between the markers unchanged, so callers must pass them complete with their
    // own begin, end and ";". The leading btncolor item gives theme 1.
    return "btncolor_1_4;MA_MG_HISTORY_BEGIN_" + entries + "_MA_MG_HISTORY_END;mg_txt_history_" + accumulated + ";";
}

TEST(DataFileHistoryRead, WithoutAWholeStretchNeitherEntriesNorTextAreRead)
{
    // This piece is well formed on its own, so when it isn't read, the markers around it are the
    // reason.
    const std::string piece = "ma_mg_history_begin0_mga_f_1;_ma_mg_history_end0;";
    const std::string texts[] = {
        "btncolor_1_4;" + piece + "mg_txt_history_T;",
        "MA_MG_HISTORY_BEGIN_" + piece + "mg_txt_history_T;",
        "_MA_MG_HISTORY_END;MA_MG_HISTORY_BEGIN_" + piece + "mg_txt_history_T;",
        "MA_MG_HISTORY_BEGIN_MA_MG_HISTORY_END;" + piece + "mg_txt_history_T;",  // markers may not overlap
    };
    // In turn: no markers, no closing marker, the closing marker before the opening one, and both
    // markers sharing a single "_".
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const data_file_changes read = read_data_file(text);
        EXPECT_EQ(read.mg_history, std::nullopt);
        EXPECT_TRUE(read.entries.empty());
    }
    EXPECT_EQ(read_data_file(texts[0]).mg_bgcolor, 1);  // the settings still count
}

TEST(DataFileHistoryRead, EmptyStretchReadsTheTextOnly)
{
    const data_file_changes read = read_data_file(with_stretch("", "R<br>--------------------------"));
    EXPECT_EQ(read.mg_history, "R<br>--------------------------");
    EXPECT_TRUE(read.entries.empty());
    // Text after the ";" that closes the accumulated text does not become part of it.
    EXPECT_EQ(read_data_file(with_stretch("") + "junk").mg_history, "T");
    // The text is searched in the whole file; without its ";" it stays as it was.
    EXPECT_EQ(read_data_file("MA_MG_HISTORY_BEGIN__MA_MG_HISTORY_END;mg_txt_history_T").mg_history, std::nullopt);
}

using entries = std::vector<history>;

// The count is asserted before check runs, so check may index the entries below count without
// testing the size itself.
struct entry_case {
    const char* what;
    std::string pieces;
    std::size_t count;
    std::function<void(const std::vector<history>&)> check;
};

TEST(DataFileHistoryRead, PiecesAndTheirFields)
{
    // Each piece built here is numbered 0, even when ten are joined. They still have to come back
    // as separate entries in text order, so the number in a marker must not be used as an index or
    // to drop duplicates.
    const auto coefficients = [](const char* items) {
        return std::string("ma_mg_history_begin0_") + items + "_ma_mg_history_end0;";
    };
    const entry_case cases[] = {
        {"a defaults-only piece", "ma_mg_history_begin0__ma_mg_history_end0;", 1,
         [](const entries& e) { EXPECT_EQ(e[0], history{}); }},
        {"filled counts 0 to 6 are kept; empty, junk, 7, -1 and 2.9 give 0, 0, 0, 0 and 2",
         coefficients("mg_filledin_0;") + coefficients("mg_filledin_1;") + coefficients("mg_filledin_2;") +
             coefficients("mg_filledin_3;") + coefficients("mg_filledin_6;") + coefficients("mg_filledin_;") +
             coefficients("mg_filledin_x;") + coefficients("mg_filledin_7;") + coefficients("mg_filledin_-1;") +
             coefficients("mg_filledin_2.9;"),
         10,
         [](const entries& e) {
             const int expected[] = {0, 1, 2, 3, 6, 0, 0, 0, 0, 2};
             for (std::size_t k = 0; k < std::size(expected); ++k)
                 EXPECT_EQ(e[k].mg_filledin, expected[k]) << k;
         }},
        {"mode and unit outside 0 to 1 give 0", coefficients("mga_f_2;mga_f2_-3;") + coefficients("mga_f_1;mga_f2_1;"), 2,
         [](const entries& e) {
             EXPECT_EQ(e[0].mg_format, 0);
             EXPECT_EQ(e[0].mg_format2, 0);
             EXPECT_EQ(e[1].mg_format, 1);
             EXPECT_EQ(e[1].mg_format2, 1);
         }},
        {"only the flag text 0 is not selectable",
         coefficients("ma_sel_0_0;ma_sel_1_;ma_sel_2_00;ma_sel_3_false;ma_sel_4_0;"), 1,
         [](const entries& e) {
             // The flag is compared as text, not converted: "00" and the empty text would both be
             // 0 as numbers, yet they leave the field selectable.
             const auto& c = e[0].ma_mg_Coefficients;
             EXPECT_FALSE(c[0].selectable);
             EXPECT_TRUE(c[1].selectable);
             EXPECT_TRUE(c[2].selectable);
             EXPECT_TRUE(c[3].selectable);
             EXPECT_FALSE(c[4].selectable);
             EXPECT_TRUE(c[7].selectable);  // missing: the record's default
         }},
        {"the first occurrence inside the piece counts", coefficients("ma_Coef_5_1;ma_Coef_5_2;mg_result_A;mg_result_B;"), 1,
         [](const entries& e) {
             EXPECT_EQ(e[0].ma_mg_Coefficients[5].value, "1");
             EXPECT_EQ(e[0].mg_result, "A");
         }},
        {"keys of the next piece are not borrowed",
         "ma_mg_history_begin0__ma_mg_history_end0;ma_mg_history_begin1_mga_f_1;_ma_mg_history_end1;", 2,
         [](const entries& e) {
             // The first piece has no mga_f_ item but the second does. A search that ran past the
             // first piece's end would give 1 here.
             EXPECT_EQ(e[0].mg_format, 0);
             EXPECT_EQ(e[1].mg_format, 1);
         }},
        {"a begin without digits or its \"_\" starts no piece",
         "ma_mg_history_begin_mga_f_1;_ma_mg_history_end0;ma_mg_history_beginX_mga_f_1;_ma_mg_history_end0;", 0,
         [](const entries&) {}},
        {"an end needs digits and \";\"; a piece runs to the first proper end",
         "ma_mg_history_begin3_mga_f_1;_ma_mg_history_end;_ma_mg_history_end4_ma_Coef_0_9;_ma_mg_history_end12;"
         "ma_mg_history_begin4__ma_mg_history_end",
         1,
         [](const entries& e) {
             // The first end has no digits and the second is followed by "_" instead of ";", so
             // the piece runs on to end12 and takes in ma_Coef_0_9. Begin 3 closing with end 12
             // shows that the numbers need not match. The last begin finds no proper end and adds
             // no entry.
             EXPECT_EQ(e[0].mg_format, 1);
             EXPECT_EQ(e[0].ma_mg_Coefficients[0].value, "9");
         }},
        {"a truncated piece takes the next piece's end",
         "ma_mg_history_begin0_mga_f_1;ma_mg_history_begin1_mga_f2_1;_ma_mg_history_end1;", 1,
         [](const entries& e) {
             // The second begin lies inside the first piece and is passed over, so its mga_f2_1
             // lands in the one entry that comes back.
             EXPECT_EQ(e[0].mg_format, 1);
             EXPECT_EQ(e[0].mg_format2, 1);
         }},
    };
    for (const entry_case& c : cases) {
        SCOPED_TRACE(c.what);
        const data_file_changes read = read_data_file(with_stretch(c.pieces));
        ASSERT_EQ(read.entries.size(), c.count);
        c.check(read.entries);
    }
}

TEST(DataFileHistoryRead, PiecesOutsideTheStretchAreIgnoredAndNoCapApplies)
{
    std::string pieces;
    for (int k = 0; k < 40; ++k)
        pieces += "ma_mg_history_begin" + std::to_string(k) + "_mga_f_1;_ma_mg_history_end" + std::to_string(k) + ";";
    // A whole piece is put before and after the file; counting either would give 41 or 42 instead
    // of 40.
    const std::string outside = "ma_mg_history_begin99_mga_f_1;_ma_mg_history_end99;";
    const data_file_changes read = read_data_file(outside + with_stretch(pieces) + outside);
    EXPECT_EQ(read.entries.size(), 40u);
}

// The reader must take any text: nothing may crash (the sanitizer build runs
// these too), hang or invent more entries than the text holds pieces.
TEST(DataFileRobustness, EveryPrefixOfAFileReadsWithoutHarm)
{
    std::vector<history> entries = twenty_five_entries();
    entries.resize(3);
    const std::string file = write_data_file(data_file_settings{}, entries, "T");
    // Runs up to and including the full size, so the empty text and the whole file are both read.
    // The file is read once per length, which is why the number of entries matters for the running
    // time.
    for (std::size_t n = 0; n <= file.size(); ++n) {
        const data_file_changes read = read_data_file(std::string_view(file).substr(0, n));
        ASSERT_LE(read.entries.size(), 3u) << n;
        if (n < file.size()) {  // the text's ";" is the last byte
            ASSERT_EQ(read.mg_history, std::nullopt) << n;
        }
    }
    EXPECT_EQ(read_data_file(file).entries.size(), 3u);
}

TEST(DataFileRobustness, BinaryNoiseAndBrokenMarkers)
{
    // The seed is fixed and the numbers are reduced with % instead of a library distribution, so a
    // failing round comes back with the same text on every run.
    std::mt19937 random(20261223);
    // The NUL byte needs the constructor with a length; as a plain literal it would give an empty
    // string. Mixing these words with random bytes makes partly valid structures far more frequent
    // than bytes alone would.
    const std::string words[] = {"MA_MG_HISTORY_BEGIN_", "_MA_MG_HISTORY_END;", "ma_mg_history_begin", "_ma_mg_history_end",
                                 "btncolor_", "mg_language_", "mg_txt_history_", "ma_Coef_", "ma_sel_", "mga_f_",
                                 "_", ";", "7", std::string("\0", 1), "\xFF\xFE", "\xCB"};
    for (int round = 0; round < 200; ++round) {
        std::string text;
        const int parts = static_cast<int>(random() % 400);
        for (int p = 0; p < parts; ++p) {
            if (random() % 2)
                text += words[random() % std::size(words)];
            else
                text += static_cast<char>(random() % 256);
        }
        const data_file_changes read = read_data_file(text);
        // An unset setting counts as 0 and passes, so this checks the upper limit of whatever was
        // accepted.
        EXPECT_LT(read.mg_bgcolor.value_or(0), data_file_theme_count);
        EXPECT_LT(read.mg_language.value_or(0), data_file_language_count);
        EXPECT_LE(read.entries.size(), text.size() / 37);  // the shortest piece has 37 bytes
    }
}

// Ten megabytes of each shape that could make a careless reader quadratic or
// let it run past the end; a quadratic reader would not finish here.
TEST(DataFileRobustness, TenMegabytesOfAdversarialText)
{
    constexpr std::size_t size = 10u << 20;
    const auto repeat = [&](const std::string& unit) {
        std::string text;
        // The loop stops at the first length of at least size, so it overshoots by less than one
        // unit and the reserved space is enough.
        text.reserve(size + unit.size());
        while (text.size() < size)
            text += unit;
        return text;
    };
    const std::string noise[] = {
        repeat("mg_language_"),  // keys without ";"
        repeat("_"),
        "MA_MG_HISTORY_BEGIN_" + repeat("ma_mg_history_begin0_"),  // begins without ends
        "MA_MG_HISTORY_BEGIN_ma_mg_history_begin0_" + repeat("_ma_mg_history_end") + "_MA_MG_HISTORY_END;",
        "MA_MG_HISTORY_BEGIN_" + repeat("ma_mg_history_begin") + "_MA_MG_HISTORY_END;",
        "MA_MG_HISTORY_BEGIN_ma_mg_history_begin0_" + repeat("ma_Coef_0_") + "_ma_mg_history_end0;_MA_MG_HISTORY_END;",
        repeat("MA_MG_HISTORY_BEGIN_"),
    };
    for (const std::string& text : noise) {
        const data_file_changes read = read_data_file(text);
        // The sixth shape holds one complete piece, with a huge run of keys inside it; the others
        // hold none, as their begins or ends lack digits, a partner or the stretch around them.
        EXPECT_LE(read.entries.size(), 1u);
    }
    // No cap while reading: every one of a megabyte of minimal pieces counts.
    std::string many = "MA_MG_HISTORY_BEGIN_";
    while (many.size() < (1u << 20))
        many += "ma_mg_history_begin0__ma_mg_history_end0;";
    many += "_MA_MG_HISTORY_END;";
    // The two stretch markers take 20 + 19 = 39 bytes and each piece 41, so the division has no
    // remainder. The loop stops after 25575 pieces, at 1048595 bytes with the opening marker.
    EXPECT_EQ(read_data_file(many).entries.size(), (many.size() - 39) / 41);
}

}  // namespace
}  // namespace quilvane
