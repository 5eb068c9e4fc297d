#pragma once

// What the program does when its code fails where nothing can handle the
// failure: it says so in a message box titled with the application's title,
// naming the fault, and ends with FaultExitCode. A handler that stopped half
// way leaves the window in a state nobody planned; the program keeps nothing
// that ending could lose, and starting again gives a window that is right.

#include <string_view>

namespace forms {

inline constexpr unsigned FaultExitCode = 3;

[[noreturn]] void ReportFaultAndEnd(std::string_view fault) noexcept;

}  // namespace forms
