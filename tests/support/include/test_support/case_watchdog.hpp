#pragma once

// A watchdog over the cases of a test program. When a case makes no
// progress (no wait of this library ends) for TEST_CASE_LIMIT seconds
// (60 when unset) stretched by TimeLimit, and no wait under way is still
// inside its own limit, it prints "[   HUNG   ] Suite.Case" with what the
// case was waiting for, saves the screen as screenshots/hung-<case>.png,
// ends the programs the case started and ends this program with exit code
// 124, so that a stuck case names itself instead of holding the run.

#include <chrono>
#include <string_view>

namespace support {

inline constexpr unsigned HungExitCode = 124;
// How long a wait may overrun its own limit (stretched) before it counts as
// stuck: it should fail by itself well within this.
inline constexpr std::chrono::milliseconds WaitOverrunAllowed = std::chrono::seconds(5);

void StartCaseWatchdog();
void StopCaseWatchdog();

// The case (or the suite's set-up) that runs from now on.
void WatchCase(std::string_view name);

}  // namespace support
