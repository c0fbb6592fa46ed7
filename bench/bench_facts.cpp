// The cost of the facts, in one run: `quilvane-cli solve` with --facts
// against the same solve without, as a user runs it (the tool started as a
// process, its answer thrown away); the same command run in process from its
// arguments to its printed answer (plain and --json); and, beneath it, the
// pure solve with and without facts_of (the measures, the kinds and, in the side-side-angle
// case, the second triangle, all in display form). After the table it
// prints the overhead of each pair, (with - without) / without, on CPU time
// (wall time for the started tool; the median when run with
// --benchmark_repetitions).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include <string_view>
#include <vector>

#include "cli/cli_solve.h"
#include "facts/triangle_facts.h"
#include "solver/triangle_solver.h"

namespace {

using quilvane::solve_request;

// The request of the screen with these texts typed, in English.
solve_request typed_request(int mode, const std::array<std::string, 6>& texts)
{
    quilvane::cli_solve_settings settings;
    settings.mode = mode;
    return quilvane::cli_request(settings, texts);
}

void without_facts(benchmark::State& state, const solve_request& rq)
{
    for (auto _ : state) {
        quilvane::solve_outcome out = quilvane::solve_triangle(rq);
        benchmark::DoNotOptimize(out);
    }
}

void with_facts(benchmark::State& state, const solve_request& rq)
{
    for (auto _ : state) {
        quilvane::solve_outcome out = quilvane::solve_triangle(rq);
        std::optional<quilvane::triangle_facts> facts = quilvane::facts_of(rq, out);
        benchmark::DoNotOptimize(out);
        benchmark::DoNotOptimize(facts);
    }
}

// One solve of `quilvane-cli solve` from its settings and typed texts to the
// text it prints (plain or --json), as the command runs it after reading its
// arguments.
void command(benchmark::State& state, quilvane::cli_solve_settings settings, quilvane::typed_fields texts, bool json)
{
    // Untimed: the first solve pays the one-time set-up, which a short run
    // would otherwise spread over fewer iterations than a long one.
    benchmark::DoNotOptimize(quilvane::cli_solve(settings, texts));
    for (auto _ : state) {
        const quilvane::cli_answer answer = quilvane::cli_solve(settings, texts);
        std::string printed = json ? quilvane::answer_json(answer) : quilvane::answer_plain(answer);
        benchmark::DoNotOptimize(printed);
    }
}

quilvane::cli_solve_settings settings_of(int mode, bool facts)
{
    quilvane::cli_solve_settings settings;
    settings.mode = mode;
    settings.facts = facts;
    return settings;
}

extern "C" char** environ;

// The tool started with these arguments after "solve", its output to /dev/null.
void process(benchmark::State& state, std::vector<std::string> arguments)
{
    std::vector<std::string> texts{QUILVANE_CLI, "solve"};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("quilvane-cli did not run");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

using words = std::vector<std::string>;
BENCHMARK_CAPTURE(process, ssa, words{"--mode", "1", "0=5", "1=7", "3=30"})
    ->Name("without/process_side_side_angle")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(process, ssa_facts, words{"--mode", "1", "--facts", "0=5", "1=7", "3=30"})
    ->Name("with/process_side_side_angle")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();


const quilvane::typed_fields right_texts{"3", "4", "", "", "", ""};
const quilvane::typed_fields ssa_texts{"5", "7", "", "30", "", ""};

BENCHMARK_CAPTURE(command, right, settings_of(0, false), right_texts, false)->Name("without/command_right_3_4");
BENCHMARK_CAPTURE(command, right_facts, settings_of(0, true), right_texts, false)->Name("with/command_right_3_4");
BENCHMARK_CAPTURE(command, ssa, settings_of(1, false), ssa_texts, false)->Name("without/command_side_side_angle");
BENCHMARK_CAPTURE(command, ssa_facts, settings_of(1, true), ssa_texts, false)->Name("with/command_side_side_angle");
BENCHMARK_CAPTURE(command, ssa_json, settings_of(1, false), ssa_texts, true)
    ->Name("without/command_json_side_side_angle");
BENCHMARK_CAPTURE(command, ssa_json_facts, settings_of(1, true), ssa_texts, true)
    ->Name("with/command_json_side_side_angle");

const solve_request right_3_4 = typed_request(0, {"3", "4", "", "", "", ""});
const solve_request two_triangles = typed_request(1, {"5", "7", "", "30", "", ""});
const solve_request three_sides = typed_request(1, {"3", "5", "7", "", "", ""});

BENCHMARK_CAPTURE(without_facts, right_3_4, right_3_4)->Name("without/solve_right_3_4");
BENCHMARK_CAPTURE(with_facts, right_3_4, right_3_4)->Name("with/solve_right_3_4");
BENCHMARK_CAPTURE(without_facts, side_side_angle, two_triangles)->Name("without/solve_side_side_angle");
BENCHMARK_CAPTURE(with_facts, side_side_angle, two_triangles)->Name("with/solve_side_side_angle");
BENCHMARK_CAPTURE(without_facts, three_sides, three_sides)->Name("without/solve_three_sides");
BENCHMARK_CAPTURE(with_facts, three_sides, three_sides)->Name("with/solve_three_sides");

// The console table, then one overhead line per triangle measured both ways.
class overhead_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.str();
            // A started process spends its time in the child: wall time for those.
            const double ns = name.find("process_") != std::string::npos ? run.GetAdjustedRealTime() * 1e6
                                                                         : run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                cpu_ns_[name] = ns;
                has_median_[name] = true;
            } else if (run.run_type == Run::RT_Iteration && !has_median_[name]) {
                cpu_ns_[name] = ns;
            }
        }
    }

    void Finalize() override
    {
        for (const auto& [name, with_ns] : cpu_ns_) {
            if (!name.starts_with("with/")) continue;
            const std::string triangle = name.substr(5);
            const auto without = cpu_ns_.find("without/" + triangle);
            if (without == cpu_ns_.end() || without->second <= 0) continue;
            std::printf("facts overhead %-32s %10.1f ns with / %10.1f ns without = %+.1f%%\n", triangle.c_str(),
                        with_ns, without->second, 100 * (with_ns - without->second) / without->second);
        }
        ConsoleReporter::Finalize();
    }

private:
    std::map<std::string, double> cpu_ns_;
    std::map<std::string, bool> has_median_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    overhead_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
