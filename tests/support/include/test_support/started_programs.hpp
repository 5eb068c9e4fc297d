#pragma once

// The processes this program has started and not yet let go, so that a case
// that hangs can be ended without leaving them on the screen for the next.

#include <windows.h>

#include <chrono>

namespace support {

// How long a process told to end may take to go.
inline constexpr std::chrono::milliseconds EndingLimit = std::chrono::seconds(5);

// PROCESS stays this program's to close; it is forgotten before it is closed.
void RememberStartedProgram(HANDLE process);
void ForgetStartedProgram(HANDLE process);

// Ends every remembered process with exit code HungExitCode and waits up to
// EndingLimit for each to go.
void EndStartedPrograms();

}  // namespace support
