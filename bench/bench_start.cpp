// Cold start, as a user's script meets it: `quilvane-cli session` told to
// save a screenshot and exit (start to first frame, the data file written),
// against bare_window, a bare Qt Widgets program with a text browser and a
// combo box that saves its first frame. Wall time and peak memory, each
// ratio printed after the table beside its target (at most 1.2x both); not
// checked, since the machines are noisy. Offscreen, as the session runs.

#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "spawn_support.h"

namespace {

using namespace quilvane::bench;

struct scratch_files {
    std::string data_dir = scratch_path("start_data");
    std::string commands = scratch_path("start_commands");
    std::string app_png = scratch_path("start_app.png");
    std::string bare_png = scratch_path("start_bare.png");
    scratch_files()
    {
        ::mkdir(data_dir.c_str(), 0700);
        std::ofstream(commands) << "screenshot " << app_png << "\nexit\n";
    }
    ~scratch_files()
    {
        std::error_code ignored;
        for (const std::string& f : {commands, app_png, bare_png, data_dir})
            std::filesystem::remove_all(f, ignored);
    }
};

const scratch_files& files()
{
    static const scratch_files made;
    return made;
}

void cold_start(benchmark::State& state)
{
    started_in_turn(state, {QUILVANE_CLI, "session", "--data-dir", files().data_dir}, files().commands,
                    {QUILVANE_BARE_WINDOW, files().bare_png}, "/dev/null");
}

BENCHMARK(cold_start)->Name("start/session_over_bare_window")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return run_with_ratios(argc, argv,
                           {{"start to first frame: session / bare", "start/session_over_bare_window", "time_ratio",
                             "at most 1.20x"},
                            {"peak memory: session / bare", "start/session_over_bare_window", "memory_ratio",
                             "at most 1.20x"}});
}
