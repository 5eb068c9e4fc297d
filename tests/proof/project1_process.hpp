#pragma once

// Project1 started beside this test program, seen from outside: its main
// window once it shows, and what is left of it after it ends.

#include "test_support/running_program.hpp"

#include <windows.h>

namespace proof {

class Project1Process {
public:
    // Throws when the program does not start or shows no main window.
    Project1Process();

    [[nodiscard]] HWND MainWindow() const { return mainWindow_; }
    // From the start, so it still names the process once its window is gone.
    [[nodiscard]] DWORD ProcessId() const { return program_.ProcessId(); }
    [[nodiscard]] const support::RunningProgram& Program() const { return program_; }

private:
    support::RunningProgram program_;
    HWND mainWindow_ = nullptr;
};

// The top-level and child windows that a process owns.
[[nodiscard]] int WindowCountOf(DWORD processId);

// Whether any process of that program file name is running.
[[nodiscard]] bool AnyProcessNamed(std::wstring_view fileName);

}  // namespace proof
