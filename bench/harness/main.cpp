// Measures the program under Wine and prints each figure as a row of a
// Markdown table: figure | measured | goal | met.
//
//   bench_harness startup PROGRAM BARE [RUNS]   start-up time and memory
//   bench_harness clicks PROGRAM BARE [CLICKS]  latency of Calculate
#include "calculator_window.hpp"
#include "launch.hpp"
#include "statistics.hpp"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double RatioGoal = 1.10;
constexpr double Mebibyte = 1024.0 * 1024.0;

struct StartupSamples {
    std::vector<double> milliseconds;
    std::vector<double> peakWorkingSet;
};

std::string fileName(const std::wstring& program) {
    return std::filesystem::path(program).filename().string();
}

void printRow(const std::string& figure, const std::string& measured,
              const std::string& goal = "", const std::string& met = "") {
    std::printf("| %s | %s | %s | %s |\n", figure.c_str(), measured.c_str(), goal.c_str(),
                met.c_str());
}

std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void printRatioRow(const std::string& figure, double ratio) {
    printRow(figure, formatted("%.2f", ratio), formatted("at most %.2f", RatioGoal),
             ratio <= RatioGoal ? "yes" : "no");
}

void sampleStartup(const std::wstring& program, StartupSamples& samples) {
    RunningProgram running = launch(program);
    samples.milliseconds.push_back(running.startupMilliseconds());
    samples.peakWorkingSet.push_back(static_cast<double>(running.peakWorkingSet()));
}

int measureStartup(const std::wstring& program, const std::wstring& bare, int runs) {
    // One untimed start of each first, so neither pays for a cold file cache.
    (void)launch(program);
    (void)launch(bare);
    StartupSamples programSamples;
    StartupSamples bareSamples;
    for (int i = 0; i < runs; ++i) {
        sampleStartup(program, programSamples);
        sampleStartup(bare, bareSamples);
    }
    std::vector<double> ratios;
    for (std::size_t i = 0; i < programSamples.milliseconds.size(); ++i) {
        ratios.push_back(programSamples.milliseconds[i] / bareSamples.milliseconds[i]);
    }
    const std::string count = std::to_string(runs);
    const std::string programName = fileName(program);
    const std::string bareName = fileName(bare);
    printRow("Start-up, " + programName + ", median of " + count,
             formatted("%.1f ms", median(programSamples.milliseconds)));
    printRow("Start-up, " + bareName + ", median of " + count,
             formatted("%.1f ms", median(bareSamples.milliseconds)));
    printRatioRow("Start-up ratio, median of " + count + " pairs", median(ratios));

    const double programMemory = median(programSamples.peakWorkingSet);
    const double bareMemory = median(bareSamples.peakWorkingSet);
    printRow("Peak working set, " + programName, formatted("%.2f MiB", programMemory / Mebibyte));
    printRow("Peak working set, " + bareName, formatted("%.2f MiB", bareMemory / Mebibyte));
    printRatioRow("Peak working set ratio", programMemory / bareMemory);
    return 0;
}

void printClickRows(const std::string& figure, const std::vector<double>& times) {
    printRow(figure + ", median of " + std::to_string(times.size()),
             formatted("%.3f ms", median(times)));
    printRow(figure + ", 99th percentile", formatted("%.3f ms", percentile(times, 99)));
}

int measureClicks(const std::wstring& program, const std::wstring& bare, int clicks) {
    {
        // The least the same steps cost: the bare window's buttons do nothing.
        RunningProgram floor = launch(bare);
        const CalculatorWindow window = findCalculatorWindow(floor.mainWindow());
        printClickRows("Same clicks on " + fileName(bare) + ", which has no handlers",
                       timeCalculateClicks(window, L"12", false, clicks));
    }
    RunningProgram running = launch(program);
    const CalculatorWindow window = findCalculatorWindow(running.mainWindow());
    printClickRows("Calculate, \"12\"", timeCalculateClicks(window, L"12", true, clicks));
    // The longest text Wine's edit control handles in reasonable time; it
    // names no level, so the label stays empty and the click ends with the
    // handler.
    const std::wstring longText(65'537, L'7');
    printClickRows("Calculate, 65,537 characters", timeCalculateClicks(window, longText, false, clicks));
    return 0;
}

int usage() {
    std::fputs("usage: bench_harness startup PROGRAM BARE [RUNS]\n"
               "       bench_harness clicks PROGRAM BARE [CLICKS]\n",
               stderr);
    return 2;
}

int run(const std::vector<std::wstring>& arguments) {
    if (arguments.size() >= 3 && arguments[0] == L"startup") {
        const int runs = arguments.size() > 3 ? std::stoi(arguments[3]) : 20;
        return measureStartup(arguments[1], arguments[2], runs);
    }
    if (arguments.size() >= 3 && arguments[0] == L"clicks") {
        const int clicks = arguments.size() > 3 ? std::stoi(arguments[3]) : 1000;
        return measureClicks(arguments[1], arguments[2], clicks);
    }
    return usage();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Plain LF line ends for the script that reads the rows.
    _setmode(_fileno(stdout), _O_BINARY);
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_harness: %s\n", error.what());
        return 1;
    }
}
