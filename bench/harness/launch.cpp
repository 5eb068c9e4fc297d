#include "launch.hpp"

#include "test_support/painted.hpp"

#include <psapi.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono_literals;

constexpr auto startTimeout = 30s;
constexpr auto exitTimeout = 10s;

support::ProgramStart startOf(const std::wstring& program) {
    // Any window class: the floors' are their own. Polled without sleeping,
    // since a sleep would be timed as part of the start.
    return {.program = program, .windowClass = nullptr, .windowLimit = startTimeout, .pollEvery = 0ms};
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

LaunchedProgram::LaunchedProgram(const std::wstring& program)
    : driver_(startOf(program)),
      visibleMilliseconds_(std::chrono::duration<double, std::milli>(driver_.ShownAfter()).count()) {
    // Ready for a person: the window painted whole, the program back in its
    // message loop (it answers a message sent to it) and idle as the system
    // sees it. Under Wine WaitForInputIdle alone returns before the window
    // is even visible: Wine's own message peeks while the window is made
    // count as idle.
    if (!support::TryWaitForPainted(Window(), startTimeout, 0ms) ||
        !driver_.Program().TryWaitForInputIdle(startTimeout)) {
        throw std::runtime_error(driver_.Program().Name() +
                                 (driver_.Program().HasExited() ? " ended before it was ready for input"
                                                                : " was not ready for input in time"));
    }
    inputIdleMilliseconds_ = millisecondsSince(driver_.Program().StartedAt());
}

LaunchedProgram::~LaunchedProgram() {
    // A program that does not end in time is ended when the driver goes.
    try {
        (void)driver_.CloseBy(support::WayOut::WmClose, exitTimeout);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // Only the wait's name could not be made; the driver ends the program.
    }
}

SIZE_T LaunchedProgram::PeakWorkingSet() const {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(driver_.Program().Process(), &counters, sizeof counters)) {
        throw std::runtime_error("GetProcessMemoryInfo failed: error " +
                                 std::to_string(GetLastError()));
    }
    return counters.PeakWorkingSetSize;
}
