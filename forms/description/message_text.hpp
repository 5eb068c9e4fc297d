#pragma once

// Pieces of the reader's error messages.

#include <span>
#include <string>
#include <string_view>

namespace forms::messages {

// 'name' in quotes, cut short so that a huge token cannot make a huge message.
[[nodiscard]] std::string Quoted(std::string_view token);

// "a", "a or b", "a, b or c"
[[nodiscard]] std::string JoinWithOr(std::span<const std::string_view> names);

}  // namespace forms::messages
