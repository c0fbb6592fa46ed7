// Cost per call of the two number-to-text forms, on a spread of values like
// those the solver shows (sides, angles, areas, tiny and huge values).

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "math/ecma_number.h"

namespace {

// Returns exactly 1024 values, eight chosen by hand and the rest random, because the benchmarks
// below index the result with a mask of 1023.
std::vector<double> spread_of_values()
{
    std::mt19937_64 rng(42);
    // Drawing the exponent evenly gives every decade from 1e-9 up to 1e22 the same share; an even
    // draw of the value itself would leave almost nothing small.
    std::uniform_real_distribution<double> exponent(-9.0, 22.0);
    std::vector<double> values = {5, 2.5, 36.86989765, 1.5707963267948966, 0.43301270, 1e-10, 1.414e-5, 1e21};
    while (values.size() < 1024) {
        const double x = std::pow(10.0, exponent(rng));
        // The low bit of a separate draw picks the sign, so about half of the random values are
        // negative.
        values.push_back((rng() & 1) ? -x : x);
    }
    return values;
}

void BM_number_to_string(benchmark::State& state)
{
    const std::vector<double> values = spread_of_values();
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index without a division: call 1024 reads element 0 again.
        benchmark::DoNotOptimize(quilvane::number_to_string(values[i++ & 1023]));
    }
}
BENCHMARK(BM_number_to_string);

void BM_to_fixed(benchmark::State& state)
{
    const std::vector<double> values = spread_of_values();
    const int digits = static_cast<int>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quilvane::to_fixed(values[i++ & 1023], digits));
    }
}
// Registers three benchmarks, with 0, 2 and 8 digits.
BENCHMARK(BM_to_fixed)->Arg(0)->Arg(2)->Arg(8);

void BM_to_number(benchmark::State& state)
{
    // The texts are made before the loop, so only the parsing is timed.
    const std::vector<double> values = spread_of_values();
    std::vector<std::string> texts;
    for (const double x : values) {
        texts.push_back(quilvane::number_to_string(x));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quilvane::to_number(texts[i++ & 1023]));
    }
}
BENCHMARK(BM_to_number);

}  // namespace

BENCHMARK_MAIN();
