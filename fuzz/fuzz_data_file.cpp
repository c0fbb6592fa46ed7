// The data-file reader on any bytes: what it lets through is in range, and
// what it read survives a write and a read exactly.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "storage/data_file.h"

namespace {

using namespace quilvane;

// An empty text passes; a single ';' or '_' anywhere fails it.
bool holds_no_separator(std::string_view text)
{
    return text.find(';') == std::string_view::npos && text.find('_') == std::string_view::npos;
}

// Values the file did not hold pass unchecked: each test on an optional is satisfied by its
// absence before anything is dereferenced.
void check_in_range(const data_file_changes& c)
{
    FUZZ_CHECK(!c.mg_bgcolor || (*c.mg_bgcolor >= 0 && *c.mg_bgcolor < data_file_theme_count));
    FUZZ_CHECK(!c.mg_language || (*c.mg_language >= 0 && *c.mg_language < data_file_language_count));
    // The places limit is itself allowed, unlike the two counts above, which lie one past the last
    // valid index.
    FUZZ_CHECK(!c.mg_DP_max || (*c.mg_DP_max >= 0 && *c.mg_DP_max <= data_file_dp_max));
    for (const std::optional<int>& mode : {c.mg_format, c.mg_format2, c.mg_format3})
        FUZZ_CHECK(!mode || *mode == 0 || *mode == 1);
    FUZZ_CHECK(!c.mg_history || holds_no_separator(*c.mg_history));
    for (const history& e : c.entries) {
        FUZZ_CHECK(e.mg_format == 0 || e.mg_format == 1);
        FUZZ_CHECK(e.mg_format2 == 0 || e.mg_format2 == 1);
        FUZZ_CHECK(e.mg_filledin >= 0 && e.mg_filledin <= 6);
        FUZZ_CHECK(holds_no_separator(e.mg_result));
        for (const coefficient& k : e.ma_mg_Coefficients)
            FUZZ_CHECK(holds_no_separator(k.value));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const data_file_changes read = read_data_file(text);
    // Checked before the round trip, so a value out of range stops here and not later as a
    // mismatch after writing.
    check_in_range(read);

    // Written back with the defaults for what the file did not hold, it reads
    // as the same settings, texts and entries.
    data_file_settings settings;
    // A missing value falls back to the default that settings was built with, so the comparisons
    // below use settings and not read, whose optionals may be empty.
    settings.mg_bgcolor = read.mg_bgcolor.value_or(settings.mg_bgcolor);
    settings.mg_language = read.mg_language.value_or(settings.mg_language);
    settings.mg_DP_max = read.mg_DP_max.value_or(settings.mg_DP_max);
    settings.mg_format = read.mg_format.value_or(settings.mg_format);
    settings.mg_format2 = read.mg_format2.value_or(settings.mg_format2);
    settings.mg_format3 = read.mg_format3.value_or(settings.mg_format3);
    const std::string written = write_data_file(settings, read.entries, read.mg_history.value_or(""));
    const data_file_changes again = read_data_file(written);

    // An empty optional never equals a plain value, so these comparisons also demand that the
    // written file held each setting.
    FUZZ_CHECK(again.mg_bgcolor == settings.mg_bgcolor);
    FUZZ_CHECK(again.mg_language == settings.mg_language);
    FUZZ_CHECK(again.mg_DP_max == settings.mg_DP_max);
    FUZZ_CHECK(again.mg_format == settings.mg_format);
    FUZZ_CHECK(again.mg_format2 == settings.mg_format2);
    FUZZ_CHECK(again.mg_format3 == settings.mg_format3);
    // A history text missing from the input was written as an empty one, and must come back
    // present and empty.
    FUZZ_CHECK(again.mg_history == read.mg_history.value_or(""));
    // The sizes are compared first because the loop indexes both lists by the count of the first.
    FUZZ_CHECK(again.entries.size() == read.entries.size());
    for (std::size_t k = 0; k < read.entries.size(); ++k)
        FUZZ_CHECK(again.entries[k] == read.entries[k]);
    return 0;
}
