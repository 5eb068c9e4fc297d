#pragma once

// The processes this program has started and not yet let go, so that a case
// that hangs can be ended without leaving them on the screen for the next.

#include <windows.h>

namespace support {

// PROCESS stays this program's to close; it is forgotten before it is closed.
void RememberStartedProgram(HANDLE process);
void ForgetStartedProgram(HANDLE process);

// Ends every remembered process and waits a little for each to go.
void EndStartedPrograms();

}  // namespace support
