#pragma once

#include <string>
#include <string_view>

namespace support {

// A wide text as UTF-8, for messages and file names.
[[nodiscard]] std::string Utf8(std::wstring_view text);

}  // namespace support
