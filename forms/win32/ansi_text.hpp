#pragma once

// The program's texts are Windows-1251 bytes; windows are always given and
// asked for UTF-16, so they read right whatever the system's code page is.

#include <string>
#include <string_view>

namespace forms {

inline constexpr unsigned TextCodePage = 1251;

[[nodiscard]] std::wstring WideFromAnsi(std::string_view text);

// Characters that Windows-1251 cannot hold become '?', never a look-alike
// (no best-fit mapping: a fullwidth "１" does not turn into "1").
[[nodiscard]] std::string AnsiFromWide(std::wstring_view text);

}  // namespace forms
