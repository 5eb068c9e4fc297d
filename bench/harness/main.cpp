// Measures programs under Wine and prints each figure as a row of a Markdown
// table: figure | measured | floor | goal | met.
//
//   bench_harness startup RUNS FLOOR PROGRAM...  start-up time (to the window
//                                                ready for input and to the
//                                                first visible window) and
//                                                memory of each program
//                                                against the floor
//   bench_harness clicks PROGRAM FLOOR [PAIRS [answers]]
//                                                latency of Calculate, clicked in
//                                                pairs with the same click on
//                                                the floor; "answers": the
//                                                floor shows the values too
#include "calculator_window.hpp"
#include "launch.hpp"
#include "statistics.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double startupRatioGoal = 1.02;
// On a quiet machine; under load every start takes longer, the program's and the floor's alike.
constexpr double startupDifferenceGoal = 2.0;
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

// The machine's load averages over 1, 5 and 15 minutes, as Linux gives them
// (Wine shows its files on drive Z:), and how many processors it has: other
// work slows every start alike, so a constant cost shrinks in the ratio and
// the difference in milliseconds is the figure to compare between runs.
std::string machineLoad() {
    std::string load = "unknown";
    std::ifstream file("Z:\\proc\\loadavg");
    if (std::string one, five, fifteen; file >> one >> five >> fifteen) {
        load = one + " " + five + " " + fifteen;
    }
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    return load + " on " + std::to_string(system.dwNumberOfProcessors) + " processors";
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

std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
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

// Beside each ratio, what it is in time: the difference of the medians, and
// the median of the rounds' differences (each round starts every program once).
void printDifferenceRows(const std::string& figure, const std::vector<double>& times,
                         const std::vector<double>& floorTimes, bool hasGoal) {
    const double difference = Median(times) - Median(floorTimes);
    const std::string measured = formatted("%+.1f ms", difference);
    if (hasGoal) {
        printRow(figure + ", difference of the medians", measured, "0 ms",
                 formatted("under %.0f ms on a quiet machine", startupDifferenceGoal),
                 difference < startupDifferenceGoal ? "yes" : "no");
    } else {
        printRow(figure + ", difference of the medians", measured, "0 ms");
    }
    printRow(figure + ", median of the rounds' differences",
             formatted("%+.1f ms", Median(PairedDifferences(times, floorTimes))), "0 ms");
}

int measureStartup(int runs, const std::vector<std::wstring>& programs) {
    const std::string loadBefore = machineLoad();
    const std::vector<StartupSamples> samples = sampleRounds(programs, runs);
    printRow("Machine load (load averages over 1, 5 and 15 minutes) before and after the start-ups",
             loadBefore + "; " + machineLoad());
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
            printDifferenceRows(joined({figure, ", ", name, " to the floor"}), times, floorTimes, i == 1);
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

// One window's clicks, in the order they were taken.
struct ClickSeries {
    std::vector<double> painted;
    int paintedLater = 0;

    void add(const ClickTimes& times) {
        painted.push_back(times.painted);
        paintedLater += times.paintedLater ? 1 : 0;
    }
};

struct PairedClicks {
    ClickSeries floor;
    ClickSeries program;
};

// Pair after pair, one click on each window, which of the two goes first
// drawn at random: a spell of other work on the machine then slows the
// program's clicks and the floor's alike.
// A floor that answers shows the values as the program does; one that does
// not leaves its label empty.
PairedClicks timePairedClicks(const CalculatorWindow& floor, bool floorAnswers,
                              const CalculatorWindow& program, bool namesLevel, int pairs,
                              std::mt19937& shuffler) {
    PairedClicks clicks;
    std::bernoulli_distribution floorFirst;
    const bool floorNamesLevel = floorAnswers && namesLevel;
    for (int pair = 0; pair < pairs; ++pair) {
        if (floorFirst(shuffler)) {
            clicks.floor.add(TimeCalculateClick(floor, floorNamesLevel));
            clicks.program.add(TimeCalculateClick(program, namesLevel));
        } else {
            clicks.program.add(TimeCalculateClick(program, namesLevel));
            clicks.floor.add(TimeCalculateClick(floor, floorNamesLevel));
        }
    }
    return clicks;
}

std::string milliseconds(double value) {
    return formatted("%.3f ms", value);
}

// The figures of one kind of click against its floor, clicked in the same
// pairs, with the goal when there is one.
void printClickRows(const std::string& figure, const std::string& floorName,
                    const PairedClicks& clicks, double goal) {
    const std::string pairs = std::to_string(clicks.program.painted.size());
    const std::string floorFigure = figure + ", the same clicks on " + floorName;
    const std::vector<double>& floor = clicks.floor.painted;
    const std::vector<double>& program = clicks.program.painted;
    const std::string floorMedian = milliseconds(Median(floor));
    const std::string floorPercentile = milliseconds(Percentile(floor, 99));
    printRow(floorFigure + ", median of " + pairs, floorMedian, floorMedian);
    printRow(floorFigure + ", 99th percentile", floorPercentile, floorPercentile);
    printRow(figure + ", median of " + pairs, milliseconds(Median(program)), floorMedian);
    printRow(figure + ", 99th percentile", milliseconds(Percentile(program, 99)), floorPercentile);
    printRow(figure + ", clicks whose result was painted after the click was answered",
             std::to_string(clicks.program.paintedLater) + " of " + pairs,
             std::to_string(clicks.floor.paintedLater) + " of " + pairs);
    const double ratio = Median(program) / Median(floor);
    const double pairRatio = Median(PairedRatios(program, floor));
    const std::string ratioFigure = figure + " to the floor, ";
    const std::string ofMedians = "ratio of the medians (" + pairs + " shuffled pairs)";
    const std::string ofPairs = "median of the " + pairs + " pairs' ratios";
    if (goal > 0) {
        printRatioRow(ratioFigure + ofMedians, ratio, goal);
        printRatioRow(ratioFigure + ofPairs, pairRatio, goal);
    } else {
        printRow(ratioFigure + ofMedians, formatted("%.3f", ratio), "1");
        printRow(ratioFigure + ofPairs, formatted("%.3f", pairRatio), "1");
    }
}

// Both programs run at once, side by side, so that neither window covers the other.
void placeBeside(HWND moved, HWND fixed) {
    RECT beside{};
    GetWindowRect(fixed, &beside);
    SetWindowPos(moved, nullptr, beside.right + 16, beside.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The floors' clicks: the bare window's buttons do nothing, the least the
// same steps cost; the answering floor's do what any program that shows the
// values must.
struct ClickFloor {
    std::wstring program;
    bool answers;

    [[nodiscard]] std::string Name() const {
        return fileName(program) + (answers ? " (the floor that answers: the values label sized and given the values)"
                                            : " (the floor, no handlers)");
    }
};

int measureClicks(const std::wstring& program, const ClickFloor& floorProgram, int pairs) {
    const LaunchedProgram floorWindow(floorProgram.program);
    const LaunchedProgram running(program);
    placeBeside(floorWindow.Window(), running.Window());
    const CalculatorWindow floor(floorWindow.Driver());
    const CalculatorWindow window(running.Driver());
    std::mt19937 shuffler(20261217);
    const std::string floorName = floorProgram.Name();
    // The goal is set against the floor with no handlers.
    const double goal = floorProgram.answers ? 0 : clickRatioGoal;

    TypeInto(floor, L"12");
    TypeInto(window, L"12");
    printClickRows("Calculate, \"12\"", floorName,
                   timePairedClicks(floor, floorProgram.answers, window, true, pairs, shuffler), goal);
    // The longest text Wine's edit control handles in reasonable time; it
    // names no level, so the label stays empty.
    const std::wstring longText(65'537, L'7');
    TypeInto(floor, longText);
    TypeInto(window, longText);
    printClickRows("Calculate, 65,537 characters", floorName,
                   timePairedClicks(floor, floorProgram.answers, window, false, pairs, shuffler), 0);
    return 0;
}

int usage() {
    std::fputs("usage: bench_harness startup RUNS FLOOR PROGRAM...\n"
               "       bench_harness clicks PROGRAM FLOOR [PAIRS [answers]]\n"
               "         answers: FLOOR shows the values in its label as the program does\n",
               stderr);
    return 2;
}

int run(const std::vector<std::wstring>& arguments) {
    if (arguments.size() >= 4 && arguments[0] == L"startup") {
        return measureStartup(std::stoi(arguments[1]), {arguments.begin() + 2, arguments.end()});
    }
    if (arguments.size() >= 3 && arguments[0] == L"clicks") {
        const int pairs = arguments.size() > 3 ? std::stoi(arguments[3]) : 1000;
        const bool answers = arguments.size() > 4 && arguments[4] == L"answers";
        if (arguments.size() > 5 || (arguments.size() == 5 && !answers)) {
            return usage();
        }
        return measureClicks(arguments[1], {arguments[2], answers}, pairs);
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
