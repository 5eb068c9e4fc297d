#include "launch.hpp"

#include <psapi.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono_literals;

constexpr auto StartTimeout = 30s;
constexpr auto ExitTimeout = 10s;
// Polled without sleeping: a sleep would be timed as part of the start.
constexpr auto BusyPolling = 0ms;

std::string narrow(const std::wstring& text) {
    return {text.begin(), text.end()};
}

}  // namespace

LaunchedProgram::LaunchedProgram(const std::wstring& program) : program_(program) {
    if (!program_.Started()) {
        throw std::runtime_error("cannot start " + narrow(program) + ": error " +
                                 std::to_string(program_.StartError()));
    }
    mainWindow_ = program_.WaitForMainWindow(StartTimeout, BusyPolling);
    visibleMilliseconds_ = sinceStart_.milliseconds();
    if (mainWindow_ == nullptr) {
        throw std::runtime_error(narrow(program) + (program_.HasExited()
                                                        ? " ended without showing a window"
                                                        : " showed no window in time"));
    }
    const auto idleTimeout = std::chrono::duration_cast<std::chrono::milliseconds>(StartTimeout);
    if (WaitForInputIdle(program_.Process(), static_cast<DWORD>(idleTimeout.count())) != 0) {
        throw std::runtime_error(narrow(program) + " did not come to wait for input in time");
    }
    inputIdleMilliseconds_ = sinceStart_.milliseconds();
}

LaunchedProgram::~LaunchedProgram() {
    if (mainWindow_ != nullptr) {
        PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
        // A program that does not end in time is ended when program_ goes.
        (void)program_.WaitForExit(ExitTimeout);
    }
}

SIZE_T LaunchedProgram::peakWorkingSet() const {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(program_.Process(), &counters, sizeof counters)) {
        throw std::runtime_error("GetProcessMemoryInfo failed: error " +
                                 std::to_string(GetLastError()));
    }
    return counters.PeakWorkingSetSize;
}
