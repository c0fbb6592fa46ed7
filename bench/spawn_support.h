#pragma once
// What the benchmarks that start programs share: one start, run to its end,
// with its peak memory; and a console report that prints, after the table,
// each ratio of two benchmarks' wall times (or peak memories) beside its
// target.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

extern "C" char** environ;

namespace quilvane::bench {

// Starts `args` (found on PATH when it has no slash) with standard input
// from `input` and standard output and error to /dev/null; the peak memory
// of the child in KiB goes to `peak_kib`. False when it did not run to
// status 0.
inline bool run_to_end(std::vector<std::string> args, const std::string& input, long& peak_kib)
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

// A file name of this process's own in the temporary folder.
inline std::string scratch_path(const std::string& name)
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/quilvane_bench_" + std::to_string(::getpid()) + "_" + name;
}

// One start per iteration; the peak memory of the last one as a counter.
inline void started(benchmark::State& state, const std::vector<std::string>& args, const std::string& input)
{
    long peak = 0;
    for (auto _ : state) {
        if (!run_to_end(args, input, peak)) {
            state.SkipWithError((args[0] + " did not run").c_str());
            break;
        }
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}

// A ratio printed after the table: `over` / `under`, of their wall times, or
// of their peak memories.
struct ratio_line {
    std::string label;
    std::string over;
    std::string under;
    std::string target;
    bool memory = false;
};

class ratio_reporter : public benchmark::ConsoleReporter {
public:
    explicit ratio_reporter(std::vector<ratio_line> lines) : lines_(std::move(lines)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            const std::string name = run.run_name.function_name;   // without "/real_time"
            if (!median && medians_.contains(name)) continue;
            if (median) medians_[name] = true;
            wall_[name] = run.GetAdjustedRealTime();
            if (const auto peak = run.counters.find("peak_MiB"); peak != run.counters.end())
                peak_[name] = peak->second.value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const ratio_line& line : lines_) {
            auto& figures = line.memory ? peak_ : wall_;
            if (!figures.contains(line.over) || !figures.contains(line.under) || figures[line.under] <= 0) continue;
            std::printf("%-44s %6.2fx  (target %s)\n", line.label.c_str(), figures[line.over] / figures[line.under],
                        line.target.c_str());
        }
        std::fflush(stdout);
    }

private:
    std::vector<ratio_line> lines_;
    std::map<std::string, double> wall_;
    std::map<std::string, bool> medians_;
    std::map<std::string, double> peak_;
};

// The main of such a benchmark.
inline int run_with_ratios(int argc, char** argv, std::vector<ratio_line> lines)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ratio_reporter reporter(std::move(lines));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace quilvane::bench
