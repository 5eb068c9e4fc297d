// How long one lookup of a typed text takes, for texts that find a level,
// texts that find none, and a text far longer than anyone types.
#include "requirements/requirements.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The window's initial prompt, as the Windows-1251 bytes the lookup receives.
const std::string prompt =
    "\xC2\xE2\xE5\xE4\xE8\xF2\xE5 \xF3\xF0\xEE\xE2\xE5\xED\xFC \xEA\xE0\xEC\xED\xFF";

const std::string mebibyteText(std::size_t{1} << 20, '7');

void findLevel(benchmark::State& state, std::string_view typed) {
    for (auto _ : state) {
        // Hide the text from the optimiser so every call does the whole lookup.
        std::string_view text = typed;
        benchmark::DoNotOptimize(text);
        int index = requirements::FindLevel(text);
        benchmark::DoNotOptimize(index);
    }
}

// Other work on a shared machine only ever adds time, so the fastest of the
// repetitions is the one that shows what the lookup itself costs.
double fastest(const std::vector<double>& times) {
    return *std::ranges::min_element(times);
}

}  // namespace

BENCHMARK_CAPTURE(findLevel, hit_1, std::string_view("1"))->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(findLevel, hit_7, std::string_view("7"))->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(findLevel, hit_12, std::string_view("12"))->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(findLevel, miss_13, std::string_view("13"))->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(findLevel, miss_05, std::string_view("05"))->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(findLevel, miss_prompt, std::string_view(prompt))
    ->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(findLevel, miss_1MiB, std::string_view(mebibyteText))
    ->ComputeStatistics("min", fastest);

BENCHMARK_MAIN();
