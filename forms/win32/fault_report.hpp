#pragma once

// What the program does when it cannot go on: a message box titled with the
// program's name (its version resource's ProductName, else the application's
// title) says in Russian what happened, whether starting again helps and whom
// to tell, with the fault's own description below for a report.

#include <string_view>

namespace forms {

inline constexpr unsigned FaultExitCode = 3;

// A handler that stopped half way, or the C++ library failing under it, leaves
// a window nobody planned: the program, which keeps nothing, ends with
// FaultExitCode when the box is closed. Reporting allocates nothing, so
// running out of memory can be reported too.
[[noreturn]] void ReportFaultAndEnd(std::string_view fault) noexcept;

// Why the main form could not be built at start-up.
enum class StartupFault {
    // The stored description is missing or damaged: starting again will not help.
    InProgram,
    // Windows gave the form no window, short of memory or handles: closing
    // other programs and starting again may help.
    NoWindow,
};

// Shows the start-up report, DETAIL saying why, and returns when the box is closed.
void ShowStartupFault(StartupFault fault, std::wstring_view detail);

}  // namespace forms
