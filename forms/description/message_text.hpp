#pragma once

// Pieces of the reader's error messages.

#include <span>
#include <string>
#include <string_view>

namespace forms::messages {

// 'name' in quotes, cut short so that a huge token cannot make a huge message.
[[nodiscard]] std::string Quoted(std::string_view token);

// Visible ASCII: not a blank, not a control byte, not beyond 0x7E.
[[nodiscard]] bool IsPrintable(char byte);

// 'x' for a printable character, otherwise "byte 0x00".
[[nodiscard]] std::string DescribeByte(char byte);

// "a", "a or b", "a, b or c"
[[nodiscard]] std::string JoinWithOr(std::span<const std::string_view> names);

}  // namespace forms::messages
