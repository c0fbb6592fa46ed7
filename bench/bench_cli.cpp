// The command line as a user starts it, in one run, each figure beside its
// measure:
// - `quilvane-cli solve 0=3 1=4` against the same solve code built into a
//   program of nothing else (bare_solve): target at most 1.3x;
// - `quilvane-cli solve --batch` on 100,000 request lines against node
//   echoing the same lines: target at least node's rate, with the peak
//   memory of each.
// Both of a pair are started in turn in every iteration; wall time, since
// the work is in the started process. The ratios are printed after the
// table; they are not checked (the machines are noisy).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "spawn_support.h"

namespace {

using namespace quilvane::bench;

constexpr int batch_lines = 100000;

// The requests of the batch file, taken in turn: solved ones, one that is
// short of a value, one that is not a request.
const char* const requests[] = {
    R"({"fields":["3","4"]})",
    R"({"mode":1,"fields":["5","7","","30"]})",
    R"({"mode":1,"dp":4,"fields":["3","5","7"]})",
    R"({"fields":["3"]})",
    R"({"unit":1,"fields":["","4","","0.5"]})",
    "not json",
};

struct scratch_files {
    std::string batch = scratch_path("cli_batch.jsonl");
    std::string echo = scratch_path("cli_echo.js");
    scratch_files()
    {
        std::ofstream lines(batch);
        for (int i = 0; i < batch_lines; ++i)
            lines << requests[static_cast<std::size_t>(i) % std::size(requests)] << '\n';
        std::ofstream(echo) << "const rl = require('readline').createInterface({input: process.stdin, "
                               "crlfDelay: Infinity});\n"
                               "rl.on('line', (line) => process.stdout.write(line + '\\n'));\n";
    }
    ~scratch_files()
    {
        std::remove(batch.c_str());
        std::remove(echo.c_str());
    }
};

const scratch_files& files()
{
    static const scratch_files made;
    return made;
}

void solve(benchmark::State& state)
{
    started_in_turn(state, {QUILVANE_CLI, "solve", "0=3", "1=4"}, "/dev/null", {QUILVANE_CLI_BARE, "0=3", "1=4"},
                    "/dev/null");
}

// Node over the tool: the time ratio is the tool's rate over node's.
void batch(benchmark::State& state)
{
    started_in_turn(state, {"node", files().echo}, files().batch, {QUILVANE_CLI, "solve", "--batch"}, files().batch);
    if (state.counters.contains("under_ms"))
        state.counters["lines_per_s"] = batch_lines / state.counters["under_ms"] * 1000;
}

BENCHMARK(solve)->Name("solve/quilvane_cli_over_bare_solve")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(batch)->Name("batch/node_echo_over_quilvane_cli")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return run_with_ratios(
        argc, argv,
        {{"solve: quilvane-cli / bare solve", "solve/quilvane_cli_over_bare_solve", "time_ratio", "at most 1.30x"},
         {"batch: rate of quilvane-cli / node", "batch/node_echo_over_quilvane_cli", "time_ratio", "at least 1.00x"},
         {"batch: peak memory of node / quilvane-cli", "batch/node_echo_over_quilvane_cli", "memory_ratio",
          "the tool's as before"}});
}
