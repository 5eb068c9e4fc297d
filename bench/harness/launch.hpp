#pragma once

#include <windows.h>

#include <string>

// A program started for measuring: it owns the process, and closing it (or
// destroying it) closes the main window and waits for the process to end.
class RunningProgram {
public:
    RunningProgram(PROCESS_INFORMATION process, HWND mainWindow, double startupMilliseconds);
    RunningProgram(RunningProgram&& other) noexcept;
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    RunningProgram& operator=(RunningProgram&&) = delete;
    ~RunningProgram();

    [[nodiscard]] HWND mainWindow() const { return mainWindow_; }
    [[nodiscard]] HANDLE process() const { return process_.hProcess; }
    // From CreateProcessW to the main window visible and WaitForInputIdle returned.
    [[nodiscard]] double startupMilliseconds() const { return startupMilliseconds_; }
    // The largest working set the process has had so far, in bytes.
    [[nodiscard]] SIZE_T peakWorkingSet() const;

    void close();

private:
    PROCESS_INFORMATION process_;
    HWND mainWindow_;
    double startupMilliseconds_;
};

// Starts the program and returns once its main window is visible and it waits
// for input. Throws std::runtime_error when it does not get there.
[[nodiscard]] RunningProgram launch(const std::wstring& program);
