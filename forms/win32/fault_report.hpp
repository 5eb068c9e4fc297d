#pragma once

// What the program does when it cannot go on: it says so in a message box
// titled with the program's name, in Russian for the person using it (what
// happened, whether starting again helps, whom to tell), with the fault's own
// description below for a report.
//
// The program's name is the ProductName of its version resource (the name
// Explorer shows among the file's properties); a program without one is
// named by the application's title.

#include <string_view>

namespace forms {

inline constexpr unsigned FaultExitCode = 3;

// A handler that stopped half way, or the C++ library that failed under it:
// the window is in a state nobody planned, so the program ends with
// FaultExitCode when the box is closed. It keeps nothing that ending could
// lose, and starting again gives a window that is right. Reporting allocates
// nothing, so running out of memory can be reported too.
[[noreturn]] void ReportFaultAndEnd(std::string_view fault) noexcept;

// Why the main form could not be built at start-up.
enum class StartupFault {
    // The form's stored description is missing or damaged: the fault is in
    // the program's file, and starting it again would not help.
    InProgram,
    // Windows gave the form no window (short of memory or of the handles it
    // gives programs, say): closing other programs and starting again may help.
    NoWindow,
};

// Shows the start-up report, DETAIL saying why, and returns when the box is closed.
void ShowStartupFault(StartupFault fault, std::wstring_view detail);

}  // namespace forms
