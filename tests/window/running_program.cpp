/*
 * Runs a program as a child process and lets a test wait for its window and its exit. The
 * constructor fills the process information that everything else reads; after a failed start it is
 * all zero, and the waits then return at once with nothing. The window search enumerates top-level
 * windows repeatedly, passing its criteria and result through one struct. The destructor ends a
 * process that is still running and closes both handles.
 */
#include "running_program.hpp"

#include "time_limit.hpp"

#include <string>
#include <thread>

namespace {

struct WindowSearch {
    DWORD processId;
    const wchar_t* windowClass;
    const wchar_t* caption;
    HWND found;
};

// Both must match exactly. The buffer holds 255 characters and a terminator, so a longer caption
// is cut and cannot match.
bool HasClassAndCaption(HWND window, const WindowSearch& search) {
    wchar_t name[256]{};
    GetClassNameW(window, name, 256);
    if (std::wstring_view(name) != search.windowClass) {
        return false;
    }
    GetWindowTextW(window, name, 256);
    return std::wstring_view(name) == search.caption;
}

BOOL CALLBACK MatchWindow(HWND window, LPARAM searchParameter) {
    auto& search = *reinterpret_cast<WindowSearch*>(searchParameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search.processId && IsWindowVisible(window) != FALSE &&
        HasClassAndCaption(window, search)) {
        search.found = window;
        // FALSE ends the enumeration at the first match. EnumWindows then returns FALSE too, so
        // callers go by the found field instead.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

RunningProgram::RunningProgram(const std::filesystem::path& program) {
    // CreateProcessW may write to the command line, so it needs a modifiable string. The quotes
    // keep a path with spaces together as one argument.
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &startup, &process_) == FALSE) {
        process_ = {};
        return;
    }
    WaitForInputIdle(process_.hProcess, static_cast<DWORD>(TimeLimit(std::chrono::seconds(10)).count()));
}

RunningProgram::~RunningProgram() {
    if (!Started()) {
        return;
    }
    // A zero timeout only asks whether the process is still running.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 255);
        // TerminateProcess returns before the process has gone, so this gives it up to five
        // seconds to end.
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND RunningProgram::WaitForWindow(const wchar_t* windowClass, const wchar_t* caption,
                                   std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + TimeLimit(timeout);
    WindowSearch search{process_.dwProcessId, windowClass, caption, nullptr};
    while (Started()) {
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        // Checked after the search, so even a zero timeout gets one full look.
        if (search.found != nullptr || std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return search.found;
}

std::optional<DWORD> RunningProgram::WaitForExit(std::chrono::milliseconds timeout) const {
    if (!Started() ||
        WaitForSingleObject(process_.hProcess, static_cast<DWORD>(TimeLimit(timeout).count())) !=
            WAIT_OBJECT_0) {
        return std::nullopt;
    }
    DWORD code = 0;
    // Read only once the process has ended; before that the code would be STILL_ACTIVE.
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}
