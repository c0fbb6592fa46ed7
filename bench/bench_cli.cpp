// The command line as a user starts it, in one run, each figure beside its
// measure:
// - `quilvane-cli solve 0=3 1=4` against the same solve code built into a
//   program of nothing else (bare_solve): target at most 1.3x;
// - `quilvane-cli solve --batch` on 100,000 request lines against node
//   echoing the same lines: target at least node's rate, with the peak
//   memory of each.
// Wall time, since the work is in the started process. The ratios are
// printed after the table; they are not checked (the machines are noisy).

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

void batch(benchmark::State& state, const std::vector<std::string>& args)
{
    started(state, args, files().batch);
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(batch_lines) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void solve_tool(benchmark::State& state) { started(state, {QUILVANE_CLI, "solve", "0=3", "1=4"}, "/dev/null"); }
void solve_bare(benchmark::State& state) { started(state, {QUILVANE_CLI_BARE, "0=3", "1=4"}, "/dev/null"); }
void batch_tool(benchmark::State& state) { batch(state, {QUILVANE_CLI, "solve", "--batch"}); }
void batch_node(benchmark::State& state) { batch(state, {"node", files().echo}); }

BENCHMARK(solve_tool)->Name("solve/quilvane_cli")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(solve_bare)->Name("solve/bare_solve")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(batch_tool)->Name("batch/quilvane_cli")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(batch_node)->Name("batch/node_echo")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // Time per batch, so node / tool is the tool's rate over node's.
    return run_with_ratios(argc, argv,
                           {{"solve: quilvane-cli / bare solve", "solve/quilvane_cli", "solve/bare_solve", "at most 1.30x"},
                            {"batch: rate of quilvane-cli / node", "batch/node_echo", "batch/quilvane_cli",
                             "at least 1.00x"},
                            {"batch: peak memory of quilvane-cli / node", "batch/quilvane_cli", "batch/node_echo",
                             "as before", true}});
}
