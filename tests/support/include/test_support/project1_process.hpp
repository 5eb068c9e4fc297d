#pragma once

// Project1 started beside this program, seen from outside: its form, the
// top-level window TForm1, once it shows.

#include "test_support/running_program.hpp"

#include <windows.h>

#include <filesystem>

namespace support {

class Project1Process {
public:
    // Throws when the program does not start or shows no main window.
    Project1Process();
    // The same for a copy of Project1 elsewhere.
    explicit Project1Process(const std::filesystem::path& program);

    [[nodiscard]] HWND Form() const { return form_; }
    // From the start, so it still names the process once its window is gone.
    [[nodiscard]] DWORD ProcessId() const { return program_.ProcessId(); }
    [[nodiscard]] const RunningProgram& Program() const { return program_; }

private:
    RunningProgram program_;
    HWND form_ = nullptr;
};

}  // namespace support
