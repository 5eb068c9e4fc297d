#pragma once

// A program started as its own process, owned for as long as a test or a
// measurement needs it. A program still running when the object goes is
// ended, so nothing is left behind to disturb the next run.

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace support {

class RunningProgram {
public:
    // Starts the program and waits until it waits for input, or until a
    // (stretched) 30 s have passed.
    explicit RunningProgram(const std::filesystem::path& program);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    [[nodiscard]] bool Started() const { return process_.hProcess != nullptr; }
    // Why CreateProcessW failed (GetLastError), when it did.
    [[nodiscard]] DWORD StartError() const { return startError_; }

    [[nodiscard]] HANDLE Process() const { return process_.hProcess; }
    [[nodiscard]] DWORD ProcessId() const { return process_.dwProcessId; }
    [[nodiscard]] DWORD ThreadId() const { return process_.dwThreadId; }
    [[nodiscard]] bool HasExited() const;

    // The program's visible top-level window of this class and caption, once
    // it is there; nullptr when the time ran out or the program ended first.
    [[nodiscard]] HWND WaitForWindow(const wchar_t* windowClass, const wchar_t* caption,
                                     std::chrono::milliseconds timeout) const;

    // Its first visible top-level window that no other window owns, whatever
    // it is called. POLL_EVERY as WaitUntil takes it: zero for a caller that
    // times the start.
    [[nodiscard]] HWND WaitForUnownedWindow(std::chrono::milliseconds timeout,
                                         std::chrono::milliseconds pollEvery) const;

    // The exit code, or nothing if the program is still running at the end.
    [[nodiscard]] std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout) const;

private:
    [[nodiscard]] HWND WaitForWindowWhere(const std::string& what,
                                          const std::function<bool(HWND)>& wanted,
                                          std::chrono::milliseconds timeout,
                                          std::chrono::milliseconds pollEvery) const;

    std::string name_;  // the program's file name, to name what is awaited
    // The wait for the program to end when the object goes, named and
    // stretched beforehand, so that the destructor throws nothing.
    std::string ending_;
    std::chrono::milliseconds endingLimit_;
    PROCESS_INFORMATION process_{};
    DWORD startError_ = ERROR_SUCCESS;
};

}  // namespace support
