#pragma once

// A program started as its own process, for as long as a test needs it. A
// program still running when the object goes is ended, so no test leaves one
// behind.

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>

class RunningProgram {
public:
    explicit RunningProgram(const std::filesystem::path& program);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    [[nodiscard]] bool Started() const { return process_.hProcess != nullptr; }

    // The program's visible top-level window of this class and caption, once
    // it is there.
    [[nodiscard]] HWND WaitForWindow(const wchar_t* windowClass, const wchar_t* caption,
                                     std::chrono::milliseconds timeout) const;

    // The exit code, or nothing if the program is still running at the end.
    [[nodiscard]] std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout) const;

    [[nodiscard]] DWORD ThreadId() const { return process_.dwThreadId; }

private:
    PROCESS_INFORMATION process_{};
};
