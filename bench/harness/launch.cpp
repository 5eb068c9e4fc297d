#include "launch.hpp"

#include "painting.hpp"

#include <psapi.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace {

using namespace std::chrono_literals;

constexpr auto startTimeout = 30s;
constexpr auto exitTimeout = 10s;
// Polled without sleeping: a sleep would be timed as part of the start.
constexpr auto busyPolling = 0ms;

std::string narrow(const std::wstring& text) {
    return {text.begin(), text.end()};
}

}  // namespace

LaunchedProgram::LaunchedProgram(const std::wstring& program) : program_(program) {
    if (!program_.Started()) {
        throw std::runtime_error("cannot start " + narrow(program) + ": error " +
                                 std::to_string(program_.StartError()));
    }
    window_ = program_.WaitForUnownedWindow(startTimeout, busyPolling);
    visibleMilliseconds_ = sinceStart_.Milliseconds();
    if (window_ == nullptr) {
        throw std::runtime_error(narrow(program) + (program_.HasExited()
                                                        ? " ended without showing a window"
                                                        : " showed no window in time"));
    }
    // Ready for a person: the window painted whole, the program back in its
    // message loop (it answers a message sent to it) and idle as the system
    // sees it. Under Wine WaitForInputIdle alone returns before the window
    // is even visible: Wine's own message peeks while the window is made
    // count as idle.
    const auto timeout = std::chrono::duration_cast<std::chrono::milliseconds>(startTimeout);
    const auto timeoutMilliseconds = static_cast<DWORD>(timeout.count());
    while (WaitsForPaint(window_)) {
        if (program_.HasExited() || sinceStart_.Milliseconds() > static_cast<double>(timeout.count())) {
            throw std::runtime_error(narrow(program) + " did not paint its window in time");
        }
    }
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMilliseconds, &answer) == 0 ||
        WaitForInputIdle(program_.Process(), timeoutMilliseconds) != 0) {
        throw std::runtime_error(narrow(program) + " did not come to wait for input in time");
    }
    inputIdleMilliseconds_ = sinceStart_.Milliseconds();
}

LaunchedProgram::~LaunchedProgram() {
    if (window_ != nullptr) {
        PostMessageW(window_, WM_CLOSE, 0, 0);
        // A program that does not end in time is ended when program_ goes.
        (void)program_.WaitForExit(exitTimeout);
    }
}

SIZE_T LaunchedProgram::PeakWorkingSet() const {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(program_.Process(), &counters, sizeof counters)) {
        throw std::runtime_error("GetProcessMemoryInfo failed: error " +
                                 std::to_string(GetLastError()));
    }
    return counters.PeakWorkingSetSize;
}
