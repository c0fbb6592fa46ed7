#pragma once
// What the benchmarks that start programs share: one start, run to its end,
// with its peak memory, and two programs started in turn.

#include <benchmark/benchmark.h>

#include "ratio_report.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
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

// Two programs started in turn, each iteration both, the one and then the
// other first, so that a ratio compares like with like on a noisy machine:
// the counters give the mean wall time of each, their ratio and each one's
// peak memory.
inline void started_in_turn(benchmark::State& state, const std::vector<std::string>& over,
                            const std::string& over_input, const std::vector<std::string>& under,
                            const std::string& under_input)
{
    using clock = std::chrono::steady_clock;
    double over_ms = 0, under_ms = 0;
    long over_peak = 0, under_peak = 0;
    std::string failed;  // the program that did not run
    const auto timed = [&](const std::vector<std::string>& args, const std::string& input, long& peak, double& ms) {
        const auto start = clock::now();
        const bool ran = run_to_end(args, input, peak);
        ms += std::chrono::duration<double, std::milli>(clock::now() - start).count();
        if (!ran)
            failed = args[0];
        return ran;
    };
    // One untimed start of each first: a run as short as one timed pair
    // would otherwise time the first start of all, whose files are not yet
    // in memory, while longer runs time the ones after it.
    long warm_peak = 0;
    double warm_ms = 0;
    bool ran = timed(over, over_input, warm_peak, warm_ms) && timed(under, under_input, warm_peak, warm_ms);
    bool over_first = true;
    if (ran)
        for (auto _ : state) {
            // Whichever starts second of a pair meets the machine as the
            // first left it, so neither always does.
            ran = over_first
                      ? timed(over, over_input, over_peak, over_ms) && timed(under, under_input, under_peak, under_ms)
                      : timed(under, under_input, under_peak, under_ms) && timed(over, over_input, over_peak, over_ms);
            over_first = !over_first;
            if (!ran)
                break;
        }
    if (!ran) {
        state.SkipWithError((failed + " did not run").c_str());
        return;
    }
    const double n = static_cast<double>(state.iterations());
    if (n <= 0 || under_ms <= 0) return;
    state.counters["over_ms"] = over_ms / n;
    state.counters["under_ms"] = under_ms / n;
    state.counters["time_ratio"] = over_ms / under_ms;
    state.counters["over_MiB"] = static_cast<double>(over_peak) / 1024.0;
    state.counters["under_MiB"] = static_cast<double>(under_peak) / 1024.0;
    state.counters["memory_ratio"] = under_peak > 0 ? static_cast<double>(over_peak) / static_cast<double>(under_peak) : 0;
}

}  // namespace quilvane::bench
