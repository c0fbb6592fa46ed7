/*
 * Checks what document_class takes from its runtime and its data file while it is being
 * constructed, what save_dat writes back, and how sleep reads the clock. Because detection and
 * loading happen in the constructor, a test sets rt.os, rt.language and the stored file first and
 * builds the document afterwards. A second document on the same folder stands for a restart of the
 * application. The parameterised tests feed tables of inputs with their expected values; the last
 * test swaps the plain runtime for one whose clock moves only when it is read.
 */
#include "app/document_class.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <utility>

#include <sys/resource.h>
#include <sys/stat.h>
#include <string>

#include <gtest/gtest.h>

#include "i18n/languages.h"
#include "storage/data_file.h"
#include "support/temp_folder.h"
#include "support/case_names.h"

namespace quilvane {
namespace {

using testing::temp_folder;

// A device of our choosing with a private storage folder of its own.
struct AppFixture : ::testing::Test {
    temp_folder dir;
    platform::plain_runtime rt;
    // dir is constructed before this body runs, so the runtime already points at an existing
    // private folder when a test builds its first document.
    AppFixture() { rt.folder = dir.str(); }
    // Writes raw text past save_dat, so a test can store values and broken layouts that the
    // application's own settings would not produce.
    void store(const std::string& text) const { dir.write(data_file_name, text); }
};

// os is the input; kind, mgDevice and number are what doc.device must hold after construction.
struct device_case {
    const char* os;
    int kind;
    const char* mgDevice;
    double number;
    // GoogleTest finds this friend by argument-dependent lookup. The quotes keep the empty
    // description visible in a failure message.
    friend void PrintTo(const device_case& c, std::ostream* os) { *os << '"' << c.os << '"'; }
};

// WithParamInterface is used instead of TestWithParam because AppFixture already derives from
// ::testing::Test, and a second Test base would be ambiguous.
class DeviceDetection : public AppFixture, public ::testing::WithParamInterface<device_case> {};

TEST_P(DeviceDetection, KindAndModelFromTheDescription)
{
    const device_case& c = GetParam();
    rt.os = c.os;
    document_class doc(rt);
    EXPECT_EQ(doc.device.mg_device, c.kind);
    EXPECT_EQ(doc.device.mgDevice, c.mgDevice);
    // The exact comparison of doubles holds because the text "10.3" must read as the same nearest
    // double that the literal 10.3 gives.
    EXPECT_EQ(doc.device.mg_number, c.number);
}

// For kind 0 the model is the text after the last "iPhone", with its first comma turned into a
// point: "iPhone OS 16.1 iPhone10,3" leaves "10,3", then "10.3", then the number 10.3. If that
// last "iPhone" starts the description, the whole text stays as it is and reads as 0. iPad and
// iPod decide the kind even when "iPhone" is also present, and a description with none of these
// names gives 3.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, DeviceDetection,
    ::testing::Values(
        device_case{"iPhone OS 16.1 iPhone10,3", 0, "10.3", 10.3},
        device_case{"iOS iPhone10,3", 0, "10.3", 10.3},
        device_case{"iPhone10,3", 0, "iPhone10,3", 0},  // last "iPhone" at the start
        device_case{"iPhone OS 9 iPhone8,1,2", 0, "8.1,2", 0},  // only the first comma; no number
        device_case{"iPhone OS 17 iPhone 15", 0, " 15", 15},  // blanks do not spoil the number
        device_case{"Mac iPhone", 0, "", 0},  // nothing left reads as 0
        device_case{"iPhone OS 7 iPad4,1", 2, "", 0},  // iPad wins over iPhone
        device_case{"iPod touch iPhone OS 6", 1, "", 0},
        device_case{"Android Linux 13", 3, "", 0},
        device_case{"ipad iphone", 3, "", 0},  // case matters
        device_case{"", 3, "", 0}),
    test_support::case_names(&device_case::os));

struct language_case {
    const char* code;
    int language;
    friend void PrintTo(const language_case& c, std::ostream* os) { *os << '"' << c.code << '"'; }
};

class LanguageDetection : public AppFixture, public ::testing::WithParamInterface<language_case> {};

TEST_P(LanguageDetection, FirstTwoLettersOfTheSystemCode)
{
    rt.language = GetParam().code;
    EXPECT_EQ(document_class(rt).display.mg_language, GetParam().language);
}

// Several codes may share one language: cs and cz give 0, while nb, nn and no give 15. What
// follows the two letters, with a hyphen or an underscore, does not matter. A code too short to
// have two letters falls back to 1.
INSTANTIATE_TEST_SUITE_P(LanguageCodes, LanguageDetection,
                         ::testing::Values(language_case{"cs", 0}, language_case{"cz", 0}, language_case{"cz-CZ", 0},
                                           language_case{"nb", 15}, language_case{"nn-NO", 15},
                                           language_case{"no-NO", 15},
                                           language_case{"zh-Hant", 17}, language_case{"de_DE", 3},
                                           language_case{"pl", 18}, language_case{"x", 1}, language_case{"", 1}),
                         test_support::case_names(&language_case::code));

TEST_F(AppFixture, FirstStartWithoutADataFile)
{
    rt.language = "fi-FI";
    document_class doc(rt);
    EXPECT_EQ(doc.display.mg_language, 10);
    EXPECT_EQ(doc.solving.mg_format, 0);
    EXPECT_EQ(doc.solving.mg_format2, 0);
    EXPECT_EQ(doc.precision.mg_DP_max, 2);
    // Theme 4 belongs to a missing file; a file that exists but cannot be read gives 0 instead, so
    // the two cases must stay apart.
    EXPECT_EQ(doc.display.mg_bgcolor, 4);
    EXPECT_EQ(doc.solving.mg_format3, 0);  // input mode 1
    EXPECT_TRUE(doc.hist.ma_mg_history.empty());
    EXPECT_EQ(doc.hist.mg_history, "");
    EXPECT_EQ(doc.hist.mg_history_count, 0);
    EXPECT_EQ(doc.hist.mg_h_postion, -1);
    EXPECT_TRUE(doc.hist.mg_undo.is_fresh());
    // Every value empty; sides and angles are inputs, perimeter and area never.
    for (const coefficient_row& row : doc.solving.ma_mg_Coefficients)
        for (std::size_t i = 0; i < row.size(); ++i) {
            EXPECT_EQ(row[i].value, "") << i;
            EXPECT_EQ(row[i].selectable, i <= 5) << i;
        }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / data_file_name));  // starting writes nothing
}

TEST_F(AppFixture, OptionListsHoldTheirIndexesAsData)
{
    document_class doc(rt);
    // These are assertions because the loops below take their bounds from the lists, and an empty
    // list would pass them without checking anything.
    ASSERT_EQ(doc.lists.mg_dp_data.size(), 9u);
    ASSERT_EQ(doc.lists.mg_lang_data.size(), 19u);
    for (std::size_t i = 0; i < doc.lists.mg_dp_data.size(); ++i) {
        EXPECT_EQ(doc.lists.mg_dp_data[i].label, std::to_string(i));
        EXPECT_EQ(doc.lists.mg_dp_data[i].data, std::to_string(i));
    }
    for (std::size_t i = 0; i < doc.lists.mg_lang_data.size(); ++i) {
        EXPECT_EQ(doc.lists.mg_lang_data[i].label, language_labels()[i]);
        EXPECT_EQ(doc.lists.mg_lang_data[i].data, std::to_string(i));
    }
    // The label is spelled as UTF-8 bytes so that the check does not depend on the source
    // encoding. The trailing blank belongs to the label.
    EXPECT_EQ(doc.lists.mg_lang_data[13].label, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E ");
    for (const auto* list : {&doc.lists.mg_format_data, &doc.lists.mg_format2_data, &doc.lists.mg_format3_data}) {
        ASSERT_EQ(list->size(), 2u);
        EXPECT_EQ((*list)[0].data, "0");
        EXPECT_EQ((*list)[1].data, "1");
    }
}

TEST_F(AppFixture, StoredLanguageWinsOverTheSystemLanguage)
{
    // Only the language is stored, and "xx" in the loop is a code with no language of its own, so
    // neither a known nor an unknown system code may displace the stored 3.
    store("mg_language_3;");
    for (const char* code : {"cs", "en-GB", "ja", "xx"}) {
        SCOPED_TRACE(code);
        rt.language = code;
        EXPECT_EQ(document_class(rt).display.mg_language, 3);
    }
}

TEST_F(AppFixture, OutOfRangeStoredSettingsKeepDetectedAndDefaultValues)
{
    rt.language = "sv";
    // Values are judged one by one: theme 7 is refused and 4 stays, language 40 lies past the last
    // index 18 and leaves 16 from "sv", and -1 decimal places leaves 2. A bad value does not stop
    // the reading, since mg_format_1 comes last and is still taken.
    store("btncolor_7_4;mg_language_40;mg_DP_max_-1;mg_format_1;");
    document_class doc(rt);
    EXPECT_EQ(doc.display.mg_bgcolor, 4);
    EXPECT_EQ(doc.display.mg_language, 16);
    EXPECT_EQ(doc.precision.mg_DP_max, 2);
    EXPECT_EQ(doc.solving.mg_format, 1);  // the valid one still counts
}

// A folder, a FIFO (whose open would block the start), an endless device and
// a file far larger than any we write all count as a file that cannot be read.
TEST_F(AppFixture, AFileThatCannotBeReadLeavesTheme0)
{
    namespace fs = std::filesystem;
    const std::pair<const char*, void (*)(const fs::path&)> kinds[] = {
        {"folder", [](const fs::path& f) { fs::create_directory(f); }},
        {"fifo", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }},
        {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"17 MiB", [](const fs::path& f) {
             // The file starts with a valid theme 2, so a reader that took only the beginning
             // would show 2 below instead of 0. The temporary stream closes at the end of this
             // statement, before the file is resized.
             std::ofstream(f) << "btncolor_2_4;";
             fs::resize_file(f, 17 << 20);
         }},
    };
    for (const auto& [label, arrange] : kinds) {
        SCOPED_TRACE(label);
        const fs::path file = dir.path() / data_file_name;
        // Clears the previous kind, whatever it was. remove_all deletes a symbolic link itself and
        // does not follow it, so /dev/zero stays untouched.
        fs::remove_all(file);
        arrange(file);
        rt.language = "de";
        document_class doc(rt);
        EXPECT_EQ(doc.display.mg_bgcolor, 0);
        // The language is still detected from "de"; only the theme differs from a first start.
        EXPECT_EQ(doc.display.mg_language, 3);
        EXPECT_EQ(doc.hist.mg_h_postion, -1);
    }
}

TEST_F(AppFixture, AnEmptyFileChangesNothing)
{
    store("");
    document_class doc(rt);
    EXPECT_EQ(doc.display.mg_bgcolor, 4);
    EXPECT_EQ(doc.hist.mg_h_postion, -1);
    EXPECT_TRUE(doc.hist.ma_mg_history.empty());
}

// A file holding no entries restores no position: -1 still means that no
// entry has existed since start. The text and settings are still taken.
TEST_F(AppFixture, AFileWithoutEntriesKeepsPositionMinusOne)
{
    struct no_entry_case {
        const char* text;
        int theme;
        const char* history_text;
    } cases[] = {
        {"btncolor_2_4;mg_language_1;mg_DP_max_2;mg_format_0;mg_format2_0;mg_format3_0;"
         "MA_MG_HISTORY_BEGIN__MA_MG_HISTORY_END;mg_txt_history_;",
         2, ""},
        {"btncolor_5_4;MA_MG_HISTORY_BEGIN__MA_MG_HISTORY_END;mg_txt_history_R<br>--------------------------;", 5,
         "R<br>--------------------------"},
        {"btncolor_1_4;MA_MG_HISTORY_BEGIN_ma_mg_history_begin0_mga_f_1;mg_txt_history_R;", 1, ""},  // no end marker
    };
    for (const no_entry_case& c : cases) {
        SCOPED_TRACE(c.text);
        store(c.text);
        document_class doc(rt);
        EXPECT_EQ(doc.display.mg_bgcolor, c.theme);
        // In the third case the missing end marker costs the history text as well: "R" is in the
        // file, yet the text stays empty, while theme 1 from before the marker is kept.
        EXPECT_EQ(doc.hist.mg_history, c.history_text);
        EXPECT_TRUE(doc.hist.ma_mg_history.empty());
        EXPECT_EQ(doc.hist.mg_history_count, 0);
        EXPECT_EQ(doc.hist.mg_h_postion, -1);
    }
}

// 25 solves stored by one run come back to the next in order, position 25.
TEST_F(AppFixture, SavedSettingsAndHistoryComeBackAtTheNextStart)
{
    document_class first(rt);
    first.display.mg_bgcolor = 1;
    first.display.mg_language = 11;
    first.precision.mg_DP_max = 0;
    first.solving.mg_format = 1;
    first.solving.mg_format2 = 1;
    first.solving.mg_format3 = 1;
    for (int k = 0; k < 25; ++k) {
        history e;
        // Deliberately different from the unsaved state expected after loading, so the comparison
        // below would notice a key state that had been stored.
        e.mg_LastKey = last_key::none;
        e.mg_filledin = 2;
        e.mg_result = "Height(h) : " + std::to_string(k + 3) + "<br><br>";
        e.ma_mg_Coefficients[0].value = std::to_string(k + 3);
        // A multi-byte character after the number shows that values come back byte for byte.
        e.ma_mg_Coefficients[3].value = std::to_string(k) + "\xCB\x9A";
        e.ma_mg_Coefficients[4].selectable = false;
        first.hist.append_history(e);
    }
    ASSERT_TRUE(first.save_dat());

    // Differs from the stored language 11, so a detected language could not pass for the restored
    // one.
    rt.language = "en";
    document_class next(rt);
    EXPECT_EQ(next.display.mg_bgcolor, 1);
    EXPECT_EQ(next.display.mg_language, 11);
    EXPECT_EQ(next.precision.mg_DP_max, 0);
    EXPECT_EQ(next.solving.mg_format, 1);
    EXPECT_EQ(next.solving.mg_format2, 1);
    EXPECT_EQ(next.solving.mg_format3, 1);
    EXPECT_EQ(next.hist.mg_history, first.hist.mg_history);
    EXPECT_EQ(next.hist.mg_history_count, 25);
    EXPECT_EQ(next.hist.mg_h_postion, 25);
    ASSERT_EQ(next.hist.ma_mg_history.size(), 25u);
    for (std::size_t k = 0; k < 25; ++k) {
        history expected = first.hist.ma_mg_history[k];
        expected.mg_LastKey = last_key::unsaved;  // the key state is not stored
        EXPECT_EQ(next.hist.ma_mg_history[k], expected) << k;
    }
}

TEST_F(AppFixture, AFailedSaveSaysSoAndKeepsTheOldFile)
{
    // The old file is 14 bytes long, already over the 10-byte limit set below; the limit stops new
    // writes but leaves existing content readable.
    store("mg_language_5;");
    document_class doc(rt);
    doc.display.mg_language = 9;
    // A disk with room for 10 bytes, as far as this process can tell.
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default SIGXFSZ ends the process. With the signal ignored, the write fails with an error
    // that save_dat can report.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without privileges.
    rlimit small = before;
    small.rlim_cur = 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked after the limit is restored, because the limit covers the
    // whole process, including a report file GoogleTest might write.
    const bool saved = doc.save_dat();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(saved);
    // Exactly one entry in the folder means the failed save left no partial or temporary file
    // beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ(dir.read(data_file_name), "mg_language_5;");
    EXPECT_EQ(document_class(rt).display.mg_language, 5);
}

// A clock that moves by a fixed step at every reading.
struct stepping_runtime : platform::plain_runtime {
    // Mutable because now_ms is const but has to move the clock and count its own calls.
    mutable double clock = 1000;
    mutable int reads = 0;
    double step = 1;
    double now_ms() const override
    {
        ++reads;
        const double now = clock;
        clock += step;
        return now;
    }
};

// With a step of 7 the start is followed by readings 7, 14 and so on; the 14th is 98 away and the
// 15th is 105, so sleep reads 16 times in all. Even 0 milliseconds costs one reading after the
// start.
TEST(DocumentClassSleep, WaitsUntilTheClockHasMovedThatFar)
{
    struct sleep_case {
        double step;
        int milliseconds;
        int reads;  // the start, then every reading until the distance is reached
    } cases[] = {
        {7, 100, 1 + 15},  // 105 is the first reading at least 100 away
        {10, 100, 1 + 10},  // exactly 100 is enough
        {-30, 100, 1 + 4},  // a clock going back counts by its distance
        {5, 0, 1 + 1},
    };
    for (const sleep_case& c : cases) {
        SCOPED_TRACE(c.step);
        temp_folder dir;
        stepping_runtime rt;
        rt.folder = dir.str();
        document_class doc(rt);
        rt.step = c.step;
        // Reset after construction so that only the readings made by sleep count. The document
        // reads through this same object, which must therefore outlive it.
        rt.reads = 0;
        doc.sleep(c.milliseconds);
        EXPECT_EQ(rt.reads, c.reads);
    }
}

}  // namespace
}  // namespace quilvane
