#pragma once

// Project1 seen from outside: started as every test program starts it, and
// what is left of it after it ends.

#include "test_support/project1_process.hpp"

#include <windows.h>

#include <string_view>

namespace proof {

using support::Project1Process;

// The top-level and child windows that a process owns.
[[nodiscard]] int WindowCountOf(DWORD processId);

// Whether any process of that program file name is running.
[[nodiscard]] bool AnyProcessNamed(std::wstring_view fileName);

}  // namespace proof
