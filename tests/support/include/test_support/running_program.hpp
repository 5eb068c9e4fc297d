#pragma once

// A program started as its own process, owned for as long as a test or a
// measurement needs it: the one place that starts a program. A program still
// running when the object goes is ended, so nothing is left behind to
// disturb the next run.

#include "test_support/waiting.hpp"

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace support {

struct ProgramOptions {
    // Put after the program's own quoted path on its command line.
    std::wstring arguments;
    // Its standard output and error, inherited; nullptr keeps this program's.
    HANDLE output = nullptr;
    // How often the waits for its window and for its input look, as
    // TryWaitFor takes it: zero for a caller that times the start.
    std::chrono::milliseconds pollEvery = PollEvery;
};

class RunningProgram {
public:
    // Starts the program and waits until it waits for input, or until a
    // (stretched) 30 s have passed.
    explicit RunningProgram(const std::filesystem::path& program, const ProgramOptions& options = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    [[nodiscard]] bool Started() const { return process_.hProcess != nullptr; }
    // Why the start failed (GetLastError), when it did.
    [[nodiscard]] DWORD StartError() const { return startError_; }
    // The program's file name, as the waits name it.
    [[nodiscard]] const std::string& Name() const { return name_; }
    // Just before the process was made.
    [[nodiscard]] std::chrono::steady_clock::time_point StartedAt() const { return startedAt_; }

    [[nodiscard]] HANDLE Process() const { return process_.hProcess; }
    [[nodiscard]] DWORD ProcessId() const { return process_.dwProcessId; }
    [[nodiscard]] DWORD ThreadId() const { return process_.dwThreadId; }
    [[nodiscard]] bool HasExited() const;

    // The program's visible top-level window of this class (any class for
    // nullptr) and caption, once it is there; nullptr when the time ran out
    // or the program ended first.
    [[nodiscard]] HWND WaitForWindow(const wchar_t* windowClass, const wchar_t* caption,
                                     std::chrono::milliseconds timeout) const;

    // Whether the program waits for input (WaitForInputIdle) within LIMIT; a
    // program with no window to take input never does, and true is said at once.
    [[nodiscard]] bool TryWaitForInputIdle(std::chrono::milliseconds limit) const;

    // The exit code, or nothing if the program is still running at the end.
    [[nodiscard]] std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout) const;

private:
    std::string name_;  // the program's file name, to name what is awaited
    // The wait for the program to end when the object goes, named
    // beforehand, so that the destructor throws nothing.
    std::string ending_;
    std::chrono::milliseconds pollEvery_;
    std::chrono::steady_clock::time_point startedAt_;
    PROCESS_INFORMATION process_{};
    DWORD startError_ = ERROR_SUCCESS;
};

}  // namespace support
