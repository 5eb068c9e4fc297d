#include "test_support/running_program.hpp"

#include "test_support/started_programs.hpp"
#include "test_support/time_limit.hpp"
#include "test_support/utf8.hpp"
#include "test_support/window_controls.hpp"
#include "test_support/window_text.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr auto inputIdleLimit = 30s;

bool isWanted(HWND window, const wchar_t* windowClass, std::wstring_view caption) {
    return IsWindowVisible(window) != FALSE &&
           (windowClass == nullptr || IsOfClass(window, windowClass)) &&
           WindowText(window) == caption;
}

}  // namespace

RunningProgram::RunningProgram(const std::filesystem::path& program, const ProgramOptions& options)
    : name_(Utf8(program.filename().wstring())),
      ending_(name_ + " ending when told to"),
      pollEvery_(options.pollEvery) {
    // Stretched once here, where a bad TEST_TIME_SCALE may throw, and not
    // first in the destructor.
    (void)TimeLimit(EndingLimit);
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    if (!options.arguments.empty()) {
        commandLine += L" " + options.arguments;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (options.output != nullptr) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = options.output;
        startup.hStdError = options.output;
    }
    startedAt_ = std::chrono::steady_clock::now();
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr,
                       options.output != nullptr ? TRUE : FALSE, 0, nullptr, nullptr, &startup,
                       &process_) == FALSE) {
        startError_ = GetLastError();
        process_ = {};
        return;
    }
    RememberStartedProgram(process_.hProcess);
    (void)TryWaitForInputIdle(inputIdleLimit);
}

RunningProgram::~RunningProgram() {
    if (!Started()) {
        return;
    }
    ForgetStartedProgram(process_.hProcess);
    if (!HasExited()) {
        TerminateProcess(process_.hProcess, 255);
        (void)TryWaitFor(ending_, [this] { return HasExited(); }, EndingLimit);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

bool RunningProgram::HasExited() const {
    return !Started() || WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
}

HWND RunningProgram::WaitForWindow(const wchar_t* windowClass, const wchar_t* caption,
                                   std::chrono::milliseconds timeout) const {
    const std::string what = name_ + " (process " + std::to_string(process_.dwProcessId) +
                             ") showing a window " +
                             (windowClass == nullptr ? "" : "of class " + Utf8(windowClass) + " ") +
                             "captioned \"" + Utf8(caption) + "\"";
    HWND found = nullptr;
    (void)TryWaitFor(what, [&] {
        const std::vector<HWND> windows = TopLevelWindowsOf(process_.dwProcessId);
        const auto wanted = std::ranges::find_if(
            windows, [&](HWND window) { return isWanted(window, windowClass, caption); });
        found = wanted == windows.end() ? nullptr : *wanted;
        return found != nullptr || HasExited();
    }, timeout, pollEvery_);
    return found;
}

bool RunningProgram::TryWaitForInputIdle(std::chrono::milliseconds limit) const {
    return TryWaitFor(name_ + " waiting for input", [this] {
        return WaitForInputIdle(process_.hProcess, 0) != WAIT_TIMEOUT;
    }, limit, pollEvery_);
}

// No caller times an ending, so it is polled at the usual pace even for one
// that times the start without sleeping.
std::optional<DWORD> RunningProgram::WaitForExit(std::chrono::milliseconds timeout) const {
    if (!Started() ||
        !TryWaitFor(name_ + " (process " + std::to_string(process_.dwProcessId) + ") ending",
                    [this] { return HasExited(); }, timeout)) {
        return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

}  // namespace support
