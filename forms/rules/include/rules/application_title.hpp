#pragma once

#include <string>
#include <string_view>

namespace forms {

// The program file's name without its folder and from its first full stop on, every letter after the
// first in lower case: "C:\Apps\PROJECT1.EXE" gives "Project1".
[[nodiscard]] std::wstring DefaultApplicationTitle(std::wstring_view programPath);

}  // namespace forms
