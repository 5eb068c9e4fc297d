#pragma once

#include "test_support/program_driver.hpp"

#include <windows.h>

#include <string>

// A program started for measuring, through the tests' driver. Its going
// closes the main window and waits for the process to end, so that Wine has
// finished with one program before the next is timed.
class LaunchedProgram {
public:
    // Starts the program and returns once its main window is visible,
    // painted, and it waits for input. Throws std::runtime_error when it does
    // not get there.
    explicit LaunchedProgram(const std::wstring& program);
    ~LaunchedProgram();
    LaunchedProgram(const LaunchedProgram&) = delete;
    LaunchedProgram& operator=(const LaunchedProgram&) = delete;

    [[nodiscard]] const support::ProgramDriver& Driver() const { return driver_; }
    [[nodiscard]] HWND Window() const { return driver_.Form(); }
    // From the start to its first visible top-level window (ShowWindow:
    // before the first paint, before it waits for input).
    [[nodiscard]] double VisibleMilliseconds() const { return visibleMilliseconds_; }
    // From the start to the window ready for a person: nothing of it
    // left to paint, a message sent to it answered, and WaitForInputIdle
    // returned (see launch.cpp).
    [[nodiscard]] double InputIdleMilliseconds() const { return inputIdleMilliseconds_; }
    // The largest working set the process has had so far, in bytes.
    [[nodiscard]] SIZE_T PeakWorkingSet() const;

private:
    support::ProgramDriver driver_;
    double visibleMilliseconds_ = 0;
    double inputIdleMilliseconds_ = 0;
};
