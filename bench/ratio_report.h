#pragma once
// A console report that prints, after the table, each ratio of a benchmark
// beside its target, so that a run (CI's too) shows them at a glance.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace quilvane::bench {

// A ratio printed after the table: a counter of one benchmark (the median
// of its repetitions when it is repeated), beside its target.
struct ratio_line {
    std::string label;
    std::string benchmark;
    std::string counter;
    std::string target;
};

class ratio_reporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal: a log or a pipe gets plain text.
    explicit ratio_reporter(std::vector<ratio_line> lines)
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), lines_(std::move(lines))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            const std::string name = run.run_name.function_name;  // without "/real_time"
            if (!median && medians_.contains(name)) continue;
            if (median) medians_[name] = true;
            for (const auto& [counter, value] : run.counters) figures_[name + "#" + counter] = value.value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const ratio_line& line : lines_) {
            const auto figure = figures_.find(line.benchmark + "#" + line.counter);
            if (figure == figures_.end()) continue;
            std::printf("%-44s %6.2fx  (target %s)\n", line.label.c_str(), figure->second, line.target.c_str());
        }
        std::fflush(stdout);
    }

private:
    std::vector<ratio_line> lines_;
    std::map<std::string, bool> medians_;
    std::map<std::string, double> figures_;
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
