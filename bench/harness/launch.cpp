#include "launch.hpp"

#include "stopwatch.hpp"

#include <psapi.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr DWORD StartTimeoutMilliseconds = 30'000;
constexpr DWORD ExitTimeoutMilliseconds = 10'000;

struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK checkTopLevelWindow(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && IsWindowVisible(window) &&
        GetWindow(window, GW_OWNER) == nullptr) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND visibleMainWindow(DWORD processId) {
    WindowSearch search{processId, nullptr};
    EnumWindows(checkTopLevelWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool hasExited(HANDLE process) {
    return WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
}

std::string narrow(const std::wstring& text) {
    return {text.begin(), text.end()};
}

PROCESS_INFORMATION startProcess(const std::wstring& program) {
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &process)) {
        throw std::runtime_error("cannot start " + narrow(program) + ": error " +
                                 std::to_string(GetLastError()));
    }
    return process;
}

}  // namespace

RunningProgram::RunningProgram(PROCESS_INFORMATION process, HWND mainWindow,
                               double startupMilliseconds)
    : process_(process), mainWindow_(mainWindow), startupMilliseconds_(startupMilliseconds) {}

RunningProgram::RunningProgram(RunningProgram&& other) noexcept
    : process_(std::exchange(other.process_, {})),
      mainWindow_(other.mainWindow_),
      startupMilliseconds_(other.startupMilliseconds_) {}

RunningProgram::~RunningProgram() {
    close();
}

SIZE_T RunningProgram::peakWorkingSet() const {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process_.hProcess, &counters, sizeof counters)) {
        throw std::runtime_error("GetProcessMemoryInfo failed: error " +
                                 std::to_string(GetLastError()));
    }
    return counters.PeakWorkingSetSize;
}

void RunningProgram::close() {
    if (process_.hProcess == nullptr) {
        return;
    }
    if (mainWindow_ != nullptr) {
        PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process_.hProcess, ExitTimeoutMilliseconds) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, ExitTimeoutMilliseconds);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
    process_ = {};
}

RunningProgram launch(const std::wstring& program) {
    const Stopwatch stopwatch;
    PROCESS_INFORMATION process = startProcess(program);
    WaitForInputIdle(process.hProcess, StartTimeoutMilliseconds);
    HWND window = visibleMainWindow(process.dwProcessId);
    while (window == nullptr && !hasExited(process.hProcess) &&
           stopwatch.milliseconds() < StartTimeoutMilliseconds) {
        SwitchToThread();
        window = visibleMainWindow(process.dwProcessId);
    }
    const double elapsed = stopwatch.milliseconds();
    RunningProgram running(process, window, elapsed);
    if (window == nullptr) {
        throw std::runtime_error(narrow(program) + (hasExited(process.hProcess)
                                                        ? " ended without showing a window"
                                                        : " showed no window in time"));
    }
    return running;
}
