// The whole pure solve (texts in, texts out) against a baseline that
// evaluates the same formulas on doubles with no text handling. After the
// table it prints the ratio solve / baseline of each triangle (CPU time; the
// median when run with --benchmark_repetitions).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "solver/triangle_solver.h"

namespace {

using quilvane::solve_request;

// Builds the request for six typed texts, an empty one meaning that the field was left blank.
// Indexes 0 to 2 are the sides and 3 to 5 the angles, in the order of the titles below, so "30" at
// index 3 is alpha.
solve_request typed_request(int mode, const std::array<std::string, 6>& texts)
{
    solve_request rq;
    rq.mode = mode;
    rq.min_filled = mode == 0 ? 2 : 3;
    rq.fields = quilvane::fresh_coefficient_row();
    for (int i = 0; i < 6; ++i) {
        rq.fields[i].value = texts[i];
        rq.fields[i].selectable = !texts[i].empty();
        // Keeps filled equal to the number of selectable fields. Both triangles here just reach
        // min_filled: two of two for mode 0, three of three for mode 1.
        if (!texts[i].empty()) ++rq.filled;
    }
    rq.entries = quilvane::fresh_coefficient_row();
    // The escapes are the UTF-8 bytes of the Greek letters. The space after each one also ends the
    // hex escape, which would otherwise take in any hex digit that followed.
    rq.titles = {"Height(h) ", "Base(b) ", "Hypotenuse(H) ", "Angle \xCE\xB1 ",
                 "Angle \xCE\xB2 ", "Angle \xCE\xB3 ", "Perimeter ", "Area "};
    rq.incorrect_value = "<font color='#E51B16'>Incorrect value</font>";
    return rq;
}

// The request is built once by the caller and only read here, so each iteration solves the same
// input. The outcome is created and destroyed inside the loop, so the cost of its texts is part of
// the figure.
void solve(benchmark::State& state, const solve_request& rq)
{
    for (auto _ : state) {
        quilvane::solve_outcome out = quilvane::solve_triangle(rq);
        benchmark::DoNotOptimize(out);
    }
}

void solve_right_3_4(benchmark::State& state) { solve(state, typed_request(0, {"3", "4", "", "", "", ""})); }

void solve_side_side_angle(benchmark::State& state)
{
    solve(state, typed_request(1, {"5", "7", "", "30", "", ""}));
}

// Case 1 of the right triangle, then perimeter and area, in degrees.
void baseline_right_3_4(benchmark::State& state)
{
    // Not const, so that DoNotOptimize can make the compiler treat both as changed in each
    // iteration. Otherwise it could compute the whole triangle once, ahead of the loop.
    double a = 3, b = 4;
    const double w = 180 / M_PI, Q = 90;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        const double c = std::sqrt(a * a + b * b);
        // For 3 and 4, c is 5, A is acos(0.8) = 36.87 degrees, B is 53.13, the area 6 and the
        // perimeter 12.
        const double A = std::acos(b / c) * w;
        const double B = Q - A;
        const double S = a * b / 2;
        const double P = a + b + c;
        benchmark::DoNotOptimize(A);
        benchmark::DoNotOptimize(B);
        benchmark::DoNotOptimize(S);
        benchmark::DoNotOptimize(P);
    }
}

// Case 2 of the general triangle (a, b, alpha), then perimeter and area.
void baseline_side_side_angle(benchmark::State& state)
{
    double a = 5, b = 7, A = 30;
    const double w = 180 / M_PI, u = M_PI / 180, R = 180;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(A);
        // The law of sines: sin(30) * 7 / 5 = 0.7, which asin turns into the acute angle 44.43. C
        // is then 105.57 degrees and c about 9.63.
        const double B = std::asin(std::sin(A * u) * b / a) * w;
        const double C = R - A - B;
        const double c = a * std::sin(C * u) / std::sin(A * u);
        const double S = a * b * std::sin(C * u) / 2;
        const double P = a + b + c;
        benchmark::DoNotOptimize(B);
        benchmark::DoNotOptimize(S);
        benchmark::DoNotOptimize(P);
    }
}

// The part before the slash tells the reporter which side of the ratio a figure is, and the part
// after it must be the same in both names of a pair. Both sides also need the same time unit,
// because the reporter reads times already scaled to it.
BENCHMARK(solve_right_3_4)->Name("solve/right_3_4")->Unit(benchmark::kNanosecond);
BENCHMARK(baseline_right_3_4)->Name("baseline/right_3_4")->Unit(benchmark::kNanosecond);
BENCHMARK(solve_side_side_angle)->Name("solve/side_side_angle")->Unit(benchmark::kNanosecond);
BENCHMARK(baseline_side_side_angle)->Name("baseline/side_side_angle")->Unit(benchmark::kNanosecond);

// The console table, then one ratio line per triangle measured both ways.
class ratio_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark.
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.str();
            // A median replaces whatever the single runs stored. Until one arrives, each single
            // run overwrites the one before, so without repetitions the only run counts.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                cpu_ns_[name] = run.GetAdjustedCPUTime();
                has_median_[name] = true;
            } else if (run.run_type == Run::RT_Iteration && !has_median_[name]) {
                cpu_ns_[name] = run.GetAdjustedCPUTime();
            }
        }
    }

    void Finalize() override
    {
        for (const auto& [name, solve_ns] : cpu_ns_) {
            // Starts from the solve entries only, so each pair is printed once. The 6 below is the
            // length of "solve/": "solve/right_3_4" gives "right_3_4", which is looked up as
            // "baseline/right_3_4".
            if (!name.starts_with("solve/")) continue;
            const std::string triangle = name.substr(6);
            const auto baseline = cpu_ns_.find("baseline/" + triangle);
            // The baseline can be absent, for instance when a filter selected only the solve side,
            // and a time of zero cannot be divided by.
            if (baseline == cpu_ns_.end() || baseline->second <= 0) continue;
            std::printf("ratio solve/baseline %-18s %8.1f ns / %6.1f ns = %6.1f\n", triangle.c_str(), solve_ns,
                        baseline->second, solve_ns / baseline->second);
        }
        ConsoleReporter::Finalize();
    }

private:
    std::map<std::string, double> cpu_ns_;
    // Names whose median is already stored; a single run reported later must not overwrite it.
    std::map<std::string, bool> has_median_;
};

}  // namespace

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argv, so whatever is left is unknown and ends the
    // program with 1 before anything is measured.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
