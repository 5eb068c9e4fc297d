// Measures programs under Wine and prints each figure as a row of a Markdown
// table: figure | measured | floor | goal | met.
//
//   bench_harness startup RUNS FLOOR PROGRAM...  start-up time (to the window
//                                                ready for input and to the
//                                                first visible window) and
//                                                memory of each program
//                                                against the floor
//   bench_harness clicks PROGRAM BARE [CLICKS]   latency of Calculate
#include "calculator_window.hpp"
#include "launch.hpp"
#include "statistics.hpp"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double startupRatioGoal = 1.05;
constexpr double memoryRatioGoal = 1.10;
constexpr double clickRatioGoal = 1.5;
constexpr double mebibyte = 1024.0 * 1024.0;
// A pause after each program has ended, for Wine to finish with it.
constexpr DWORD settleMilliseconds = 100;

struct StartupSamples {
    std::wstring program;
    std::vector<double> visible;
    std::vector<double> inputIdle;
    std::vector<double> peakWorkingSet;
};

std::string fileName(const std::wstring& program) {
    return std::filesystem::path(program).filename().string();
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}

void printRow(const std::string& figure, const std::string& measured,
              const std::string& floor = "", const std::string& goal = "",
              const std::string& met = "") {
    std::printf("| %s | %s | %s | %s | %s |\n", figure.c_str(), measured.c_str(), floor.c_str(),
                goal.c_str(), met.c_str());
}

std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void printRatioRow(const std::string& figure, double ratio, double goal) {
    printRow(figure, formatted("%.3f", ratio), "1", formatted("at most %.2f", goal),
             ratio <= goal ? "yes" : "no");
}

void sampleStartup(StartupSamples& samples) {
    const LaunchedProgram running(samples.program);
    samples.visible.push_back(running.VisibleMilliseconds());
    samples.inputIdle.push_back(running.InputIdleMilliseconds());
    samples.peakWorkingSet.push_back(static_cast<double>(running.PeakWorkingSet()));
}

// Round after round, each program once: a spell of other work on the machine
// then slows a program and the floor alike. The order within
// a round is shuffled, because a start right after another program ended is
// slower (Wine is still tearing that one down).
std::vector<StartupSamples> sampleRounds(const std::vector<std::wstring>& programs, int runs) {
    std::vector<StartupSamples> samples;
    for (const std::wstring& program : programs) {
        // One untimed start first, so that none pays for a cold file cache.
        {
            const LaunchedProgram warmUp(program);
        }
        samples.push_back({program, {}, {}, {}});
    }
    std::vector<std::size_t> order(samples.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::mt19937 shuffler(20261217);
    for (int round = 0; round < runs; ++round) {
        std::ranges::shuffle(order, shuffler);
        for (const std::size_t i : order) {
            sampleStartup(samples[i]);
            Sleep(settleMilliseconds);
        }
    }
    return samples;
}

// The median, and the fastest: other work on a shared machine only adds time.
std::string startupTime(const std::vector<double>& milliseconds) {
    return formatted("%.1f ms", Median(milliseconds)) +
           formatted(" (fastest %.1f ms)", *std::ranges::min_element(milliseconds));
}

// The two moments of a start: the window ready for a person (painted, the
// program waiting for input), and its first visible window. Each program's
// median and fastest, and the ratio of its median to the floor's.
struct StartupMoment {
    const char* name;
    std::vector<double> StartupSamples::*times;
};

constexpr StartupMoment startupMoments[] = {
    {"Start-up to ready for input", &StartupSamples::inputIdle},
    {"Start-up to the first visible window", &StartupSamples::visible},
};

int measureStartup(int runs, const std::vector<std::wstring>& programs) {
    const std::vector<StartupSamples> samples = sampleRounds(programs, runs);
    const StartupSamples& floor = samples.front();
    const std::string count = std::to_string(runs);
    for (const StartupMoment& moment : startupMoments) {
        const std::vector<double>& floorTimes = floor.*moment.times;
        const std::string floorTime = startupTime(floorTimes);
        const std::string figure = moment.name;
        printRow(joined({figure, ", ", fileName(floor.program), " (the floor), median of ", count}),
                 floorTime, floorTime);
        for (std::size_t i = 1; i < samples.size(); ++i) {
            const StartupSamples& program = samples[i];
            const std::vector<double>& times = program.*moment.times;
            const std::string name = fileName(program.program);
            printRow(joined({figure, ", ", name, ", median of ", count}), startupTime(times), floorTime);
            const double ratio = Median(times) / Median(floorTimes);
            const std::string ratioFigure =
                joined({figure, ", ", name, " to the floor, ratio of the medians (", count, " shuffled pairs)"});
            if (i == 1) {
                printRatioRow(ratioFigure, ratio, startupRatioGoal);
            } else {
                printRow(ratioFigure, formatted("%.3f", ratio), "1");
            }
        }
    }

    const StartupSamples& program = samples[1];
    const std::string floorMemory =
        formatted("%.2f MiB", Median(floor.peakWorkingSet) / mebibyte);
    printRow("Peak working set, " + fileName(program.program),
             formatted("%.2f MiB", Median(program.peakWorkingSet) / mebibyte), floorMemory);
    printRatioRow("Peak working set, " + fileName(program.program) + " to the floor",
                  Median(program.peakWorkingSet) / Median(floor.peakWorkingSet), memoryRatioGoal);
    return 0;
}

struct ClickFloor {
    std::string median;
    std::string percentile;
    double medianMilliseconds = 0;
};

// With a floor, also the ratio of the medians, against the goal when there is one.
ClickFloor printClickRows(const std::string& figure, const std::vector<double>& times,
                          const ClickFloor& floor = {}, double goal = 0) {
    ClickFloor measured{formatted("%.3f ms", Median(times)),
                        formatted("%.3f ms", Percentile(times, 99)), Median(times)};
    printRow(figure + ", median of " + std::to_string(times.size()), measured.median,
             floor.median.empty() ? measured.median : floor.median);
    printRow(figure + ", 99th percentile", measured.percentile,
             floor.percentile.empty() ? measured.percentile : floor.percentile);
    if (floor.medianMilliseconds > 0) {
        const double ratio = measured.medianMilliseconds / floor.medianMilliseconds;
        const std::string ratioFigure = figure + " to the floor, ratio of the medians";
        if (goal > 0) {
            printRatioRow(ratioFigure, ratio, goal);
        } else {
            printRow(ratioFigure, formatted("%.3f", ratio), "1");
        }
    }
    return measured;
}

int measureClicks(const std::wstring& program, const std::wstring& bare, int clicks) {
    ClickFloor floor;
    {
        // The least the same steps cost: the bare window's buttons do nothing.
        const LaunchedProgram bareWindow(bare);
        const support::MainFormControls window = support::FindControls(bareWindow.Window());
        floor = printClickRows("Same clicks on " + fileName(bare) + " (the floor), no handlers",
                               TimeCalculateClicks(window, L"12", false, clicks));
    }
    const LaunchedProgram running(program);
    const support::MainFormControls window = support::FindControls(running.Window());
    printClickRows("Calculate, \"12\"", TimeCalculateClicks(window, L"12", true, clicks), floor,
                   clickRatioGoal);
    // The longest text Wine's edit control handles in reasonable time; it
    // names no level, so the label stays empty and the click ends with the
    // handler.
    const std::wstring longText(65'537, L'7');
    printClickRows("Calculate, 65,537 characters",
                   TimeCalculateClicks(window, longText, false, clicks), floor);
    return 0;
}

int usage() {
    std::fputs("usage: bench_harness startup RUNS FLOOR PROGRAM...\n"
               "       bench_harness clicks PROGRAM BARE [CLICKS]\n",
               stderr);
    return 2;
}

int run(const std::vector<std::wstring>& arguments) {
    if (arguments.size() >= 4 && arguments[0] == L"startup") {
        return measureStartup(std::stoi(arguments[1]), {arguments.begin() + 2, arguments.end()});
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
