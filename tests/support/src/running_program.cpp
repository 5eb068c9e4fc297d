#include "test_support/running_program.hpp"

#include "test_support/awaited.hpp"
#include "test_support/started_programs.hpp"
#include "test_support/time_limit.hpp"
#include "test_support/utf8.hpp"
#include "test_support/waiting.hpp"
#include "test_support/window_controls.hpp"

#include <algorithm>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr auto inputIdleLimit = 30s;
constexpr auto windowPolling = 20ms;
// How long an ended program's process may take to go once it is told to.
constexpr auto terminationLimit = 5s;

HWND VisibleWindowOf(DWORD processId, const std::function<bool(HWND)>& wanted) {
    const std::vector<HWND> windows = TopLevelWindowsOf(processId);
    const auto found = std::ranges::find_if(windows, [&wanted](HWND window) {
        return IsWindowVisible(window) != FALSE && wanted(window);
    });
    return found == windows.end() ? nullptr : *found;
}

bool HasClassAndCaption(HWND window, std::wstring_view windowClass, std::wstring_view caption) {
    wchar_t name[256]{};
    GetClassNameW(window, name, 256);
    if (windowClass != name) {
        return false;
    }
    GetWindowTextW(window, name, 256);
    return caption == name;
}

}  // namespace

RunningProgram::RunningProgram(const std::filesystem::path& program)
    : name_(Utf8(program.filename().wstring())),
      ending_(name_ + " ending when told to"),
      endingLimit_(TimeLimit(terminationLimit)) {
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &startup, &process_) == FALSE) {
        startError_ = GetLastError();
        process_ = {};
        return;
    }
    RememberStartedProgram(process_.hProcess);
    const auto limit = TimeLimit(inputIdleLimit);
    const Awaiting awaiting(name_ + " waiting for input", limit);
    WaitForInputIdle(process_.hProcess, static_cast<DWORD>(limit.count()));
}

// Nothing here can throw: the wait's name and limit were made with the
// object (a bad TEST_TIME_SCALE throws there, not in a destructor).
RunningProgram::~RunningProgram() {
    if (!Started()) {
        return;
    }
    ForgetStartedProgram(process_.hProcess);
    if (!HasExited()) {
        TerminateProcess(process_.hProcess, 255);
        const Awaiting awaiting(ending_, endingLimit_);
        WaitForSingleObject(process_.hProcess, static_cast<DWORD>(endingLimit_.count()));
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

bool RunningProgram::HasExited() const {
    return !Started() || WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
}

HWND RunningProgram::WaitForWindow(const wchar_t* windowClass, const wchar_t* caption,
                                   std::chrono::milliseconds timeout) const {
    return WaitForWindowWhere(
        "a window of class " + Utf8(windowClass) + " captioned \"" + Utf8(caption) + "\"",
        [&](HWND window) { return HasClassAndCaption(window, windowClass, caption); }, timeout,
        windowPolling);
}

HWND RunningProgram::WaitForUnownedWindow(std::chrono::milliseconds timeout,
                                       std::chrono::milliseconds pollEvery) const {
    return WaitForWindowWhere(
        "its main window", [](HWND window) { return GetWindow(window, GW_OWNER) == nullptr; },
        timeout, pollEvery);
}

HWND RunningProgram::WaitForWindowWhere(const std::string& what,
                                        const std::function<bool(HWND)>& wanted,
                                        std::chrono::milliseconds timeout,
                                        std::chrono::milliseconds pollEvery) const {
    HWND found = nullptr;
    (void)WaitUntil(
        name_ + " (process " + std::to_string(process_.dwProcessId) + ") showing " + what,
        [&] {
            found = VisibleWindowOf(process_.dwProcessId, wanted);
            return found != nullptr || HasExited();
        },
        timeout, pollEvery);
    return found;
}

std::optional<DWORD> RunningProgram::WaitForExit(std::chrono::milliseconds timeout) const {
    if (!Started()) {
        return std::nullopt;
    }
    const auto limit = TimeLimit(timeout);
    const Awaiting awaiting(
        name_ + " (process " + std::to_string(process_.dwProcessId) + ") ending", limit);
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(limit.count())) !=
        WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

}  // namespace support
