// Saving and loading the data file with a full history, and the reader's
// cost per byte on noise (it must stay linear).

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "storage/data_file.h"

namespace {

using namespace quilvane;

// A full history of 25 solves as the solver leaves them: both modes, both
// units, result texts of eight lines with the titles.
struct full_history {
    // Left at its defaults; only the entries and the text are filled.
    data_file_settings settings;
    std::vector<history> entries;
    // The results of all entries joined into one text, the newest first, while entries runs from
    // oldest to newest.
    std::string text;

    full_history()
    {
        const char* right[] = {"Height(h) ", "Base(b) ", "Hypotenuse(H) "};
        const char* general[] = {"Side a ", "Side b ", "Side c "};
        const char* rest[] = {"Angle \xCE\xB1 ", "Angle \xCE\xB2 ", "Angle \xCE\xB3 ", "Perimeter ", "Area "};
        for (int k = 0; k < 25; ++k) {
            history e;
            // The two periods differ so that all four pairs of mode and unit occur: k = 0, 1, 3
            // and 4 give (0,0), (1,0), (1,1) and (0,1).
            e.mg_format = k % 2;
            e.mg_format2 = (k / 3) % 2;
            e.mg_filledin = e.mg_format == 0 ? 2 : 3;
            e.mg_LastKey = last_key::none;
            for (int j = 0; j < field_count; ++j) {
                coefficient& c = e.ma_mg_Coefficients[j];
                // Gives the fields of one entry different values of realistic length: k = 2, j = 3
                // gives "177.31".
                c.value = std::to_string(100 + 37 * k + j) + "." + std::to_string(10 + j * 7);
                c.selectable = j < (e.mg_format == 0 ? 2 : 3);
                // The three side titles depend on the mode and the others are shared, so j = 7
                // takes rest[4], "Area ". With five shared titles, field_count must not exceed 8.
                const char* title = j < 3 ? (e.mg_format == 0 ? right[j] : general[j]) : rest[j - 3];
                e.mg_result += std::string(title) + ": " + c.value + "<br>";
            }
            e.mg_result += "<br>";
            entries.push_back(e);
            // Puts the new result in front of the older ones. The empty check keeps the oldest
            // result, at the end, from being followed by stray line breaks.
            text = e.mg_result + "<br>--------------------------" + (text.empty() ? "" : "<br><br>" + text);
        }
    }
};

void BM_save_and_load_full_history(benchmark::State& state)
{
    // Built once outside the loop, so making the history is not timed.
    const full_history h;
    for (auto _ : state) {
        const std::string file = write_data_file(h.settings, h.entries, h.text);
        data_file_changes read = read_data_file(file);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_save_and_load_full_history)->Unit(benchmark::kMicrosecond);

void BM_save_full_history(benchmark::State& state)
{
    const full_history h;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string file = write_data_file(h.settings, h.entries, h.text);
        // The input does not change, so the size from the last iteration stands for all of them.
        bytes = file.size();
        benchmark::DoNotOptimize(file);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_save_full_history)->Unit(benchmark::kMicrosecond);

void BM_load_full_history(benchmark::State& state)
{
    const full_history h;
    // Written once up front, so the loop times the reader alone.
    const std::string file = write_data_file(h.settings, h.entries, h.text);
    for (auto _ : state) {
        data_file_changes read = read_data_file(file);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_load_full_history)->Unit(benchmark::kMicrosecond);

// Noise with the file's own words in it; time per byte must not grow with size.
void BM_load_noise(benchmark::State& state)
{
    const std::string words[] = {"MA_MG_HISTORY_BEGIN_", "ma_mg_history_begin7_", "_ma_mg_history_end", "mg_language_",
                                 "ma_Coef_3_", "_", ";", "x"};
    // The fixed seed gives the same noise on each run, so figures can be compared between runs.
    std::mt19937 random(7);
    std::string text;
    // A lower bound: the last piece added may be a whole word, so the text can end a few bytes
    // longer.
    const auto size = static_cast<std::size_t>(state.range(0));
    while (text.size() < size)
        text += random() % 4 ? std::string(1, static_cast<char>(random() % 256)) : words[random() % std::size(words)];
    for (auto _ : state) {
        data_file_changes read = read_data_file(text);
        benchmark::DoNotOptimize(read);
    }
    // Counts the real length of the text, not the requested size, so the reported rate is exact.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
// 1 MiB and 10 MiB. A linear reader shows about the same bytes per second for both, while a
// quadratic one would fall to about a tenth at the larger size.
BENCHMARK(BM_load_noise)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
