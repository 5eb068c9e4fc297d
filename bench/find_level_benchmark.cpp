// How long one lookup of a typed text takes, for texts that find a level,
// texts that find none, and a text far longer than anyone types; beside them
// the floor: one case-ignoring comparison of a text with one key, called the
// same way.
#include "oracle/main_form.hpp"
#include "requirements/requirements.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The window's initial prompt, as the Windows-1251 bytes the lookup receives.
const std::string prompt(oracle::PromptIn1251);

const std::string mebibyteText(std::size_t{1} << 20, '7');

unsigned char foldCase(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF)) {
        return static_cast<unsigned char>(c + 0x20);
    }
    return c == 0xA8 ? 0xB8 : c;
}

// Out of line, as FindLevel is to its callers, so both pay for a call.
[[gnu::noinline]] bool equalsKeyIgnoringCase(std::string_view text, std::string_view key) {
    return std::ranges::equal(text, key, [](char a, char b) {
        return foldCase(static_cast<unsigned char>(a)) == foldCase(static_cast<unsigned char>(b));
    });
}

void findLevel(benchmark::State& state, std::string_view typed) {
    for (auto _ : state) {
        // Hide the text from the optimiser so every call does the whole lookup.
        std::string_view text = typed;
        benchmark::DoNotOptimize(text);
        int index = requirements::FindLevel(text);
        benchmark::DoNotOptimize(index);
    }
}

void compareWithOneKey(benchmark::State& state, std::string_view typed) {
    for (auto _ : state) {
        std::string_view text = typed;
        std::string_view key = requirements::LevelKeys[6];
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(key);
        bool equal = equalsKeyIgnoringCase(text, key);
        benchmark::DoNotOptimize(equal);
    }
}

// Other work on a shared machine only ever adds time, so the fastest of the
// repetitions is the one that shows what the lookup itself costs.
double fastest(const std::vector<double>& times) {
    return *std::ranges::min_element(times);
}

}  // namespace

// The floor: "7" against the key "7", a comparison that runs to the end.
BENCHMARK_CAPTURE(compareWithOneKey, floor_7, std::string_view("7"))
    ->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(findLevel, hit_1, std::string_view("1"))->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(findLevel, hit_7, std::string_view("7"))->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(findLevel, hit_12, std::string_view("12"))->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(findLevel, miss_13, std::string_view("13"))->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(findLevel, miss_05, std::string_view("05"))->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(findLevel, miss_empty, std::string_view(""))->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(findLevel, miss_prompt, std::string_view(prompt))
    ->ComputeStatistics("min", fastest);
BENCHMARK_CAPTURE(findLevel, miss_1MiB, std::string_view(mebibyteText))
    ->ComputeStatistics("min", fastest);

BENCHMARK_MAIN();
