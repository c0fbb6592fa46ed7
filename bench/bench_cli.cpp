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

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern "C" char** environ;

namespace {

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

std::string scratch(const std::string& name)
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/quilvane_bench_cli_" + std::to_string(::getpid()) + "_" +
           name;
}

struct scratch_files {
    std::string batch = scratch("batch.jsonl");
    std::string echo = scratch("echo.js");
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

// Starts `args` (found on PATH when it has no slash) with standard input
// from `input` and standard output to /dev/null; the peak memory of the
// child in KiB goes to `peak_kib`. False when it did not run to status 0.
bool run(std::vector<std::string> args, const std::string& input, long& peak_kib)
{
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = -1;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return false;
    peak_kib = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void started(benchmark::State& state, std::vector<std::string> args, const std::string& input, int lines)
{
    long peak = 0;
    for (auto _ : state) {
        if (!run(args, input, peak)) {
            state.SkipWithError((args[0] + " did not run").c_str());
            break;
        }
    }
    if (lines > 0)
        state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}

void solve_tool(benchmark::State& state) { started(state, {QUILVANE_CLI, "solve", "0=3", "1=4"}, "/dev/null", 0); }
void solve_bare(benchmark::State& state) { started(state, {QUILVANE_CLI_BARE, "0=3", "1=4"}, "/dev/null", 0); }
void batch_tool(benchmark::State& state)
{
    started(state, {QUILVANE_CLI, "solve", "--batch"}, files().batch, batch_lines);
}
void batch_node(benchmark::State& state) { started(state, {"node", files().echo}, files().batch, batch_lines); }

BENCHMARK(solve_tool)->Name("solve/quilvane_cli")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(solve_bare)->Name("solve/bare_solve")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(batch_tool)->Name("batch/quilvane_cli")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(batch_node)->Name("batch/node_echo")->Unit(benchmark::kMillisecond)->UseRealTime();

// The console table, then each ratio beside its target.
class ratio_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            const std::string name = run.run_name.str();
            if (median || !medians_.contains(name)) wall_[name] = run.GetAdjustedRealTime();
            if (median) medians_[name] = true;
            if (const auto peak = run.counters.find("peak_MiB"); peak != run.counters.end())
                peak_[name] = peak->second.value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        ratio("solve: quilvane-cli / bare solve", "solve/quilvane_cli", "solve/bare_solve", "at most 1.30x");
        // Time per batch, so node / tool is the tool's rate over node's.
        ratio("batch: rate of quilvane-cli / node", "batch/node_echo", "batch/quilvane_cli", "at least 1.00x");
        if (peak_.contains("batch/quilvane_cli") && peak_.contains("batch/node_echo"))
            std::printf("batch: peak memory %.1f MiB, node %.1f MiB\n", peak_["batch/quilvane_cli"],
                        peak_["batch/node_echo"]);
    }

private:
    void ratio(const char* what, const std::string& over, const std::string& under, const char* target)
    {
        if (!wall_.contains(over) || !wall_.contains(under) || wall_[under] <= 0) return;
        std::printf("%-40s %6.2fx  (target %s)\n", what, wall_[over] / wall_[under], target);
    }

    std::map<std::string, double> wall_;
    std::map<std::string, bool> medians_;
    std::map<std::string, double> peak_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
