#pragma once

// Processes and their windows looked up from outside, by process id or file
// name: what a program has open, and whether any of it is left after it ends.

#include <windows.h>

#include <string_view>

namespace proof {

// The top-level and child windows that a process owns.
[[nodiscard]] int WindowCountOf(DWORD processId);

// The threads a process runs.
[[nodiscard]] int ThreadCountOf(DWORD processId);

// Whether any process of that program file name is running.
[[nodiscard]] bool AnyProcessNamed(std::wstring_view fileName);

}  // namespace proof
