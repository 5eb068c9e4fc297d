#pragma once

// When the program cannot go on, a message box says in Russian what happened, whether starting again
// helps and whom to tell, with the fault's own description below.

#include <string_view>

namespace forms {

inline constexpr unsigned FaultExitCode = 3;

// The reports' title where the version resource names no product; TITLE must last as long as the program.
void SetReportTitle(const wchar_t* title) noexcept;

// A handler that stopped half way leaves a window nobody planned, so the program, which keeps nothing,
// ends once the box is closed. Allocates nothing, so running out of memory can be reported too.
[[noreturn]] void ReportFaultAndEnd(std::string_view fault) noexcept;

// Why the main form could not be built at start-up.
enum class StartupFault {
    // The stored description is missing or damaged: starting again will not help.
    InProgram,
    // Windows, short of memory or handles, gave no window: starting again may help.
    NoWindow,
};

// Shows the start-up report, DETAIL saying why, and returns when the box is closed.
void ShowStartupFault(StartupFault fault, std::wstring_view detail);

}  // namespace forms
