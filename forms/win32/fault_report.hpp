#pragma once

// What the program does when its code fails where nothing can handle the
// failure: it says so in a message box titled with the application's title,
// in Russian for the person using it (what happened, that nothing is lost,
// that the program closes), with the fault's own description below for a
// report, and ends with FaultExitCode. A handler that stopped half way
// leaves the window in a state nobody planned; the program keeps nothing
// that ending could lose, and starting again gives a window that is right.

#include <string>
#include <string_view>

namespace forms {

inline constexpr unsigned FaultExitCode = 3;

[[noreturn]] void ReportFaultAndEnd(std::string_view fault) noexcept;

// The text of the report shown when the main form cannot be built at
// start-up, DETAIL saying why: the fault is in the program itself, so
// starting it again would not help.
[[nodiscard]] std::wstring StartupFaultReport(std::wstring_view detail);

}  // namespace forms
