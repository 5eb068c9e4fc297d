#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace forms::messages {

// 'name' in quotes, cut short so that a huge token cannot make a huge message.
[[nodiscard]] inline std::string Quoted(std::string_view token) {
    constexpr std::size_t longest = 40;
    std::string quoted(1, '\'');
    quoted += token.substr(0, longest);
    quoted += token.size() > longest ? "...'" : "'";
    return quoted;
}

// "a", "a or b", "a, b or c"
[[nodiscard]] inline std::string JoinWithOr(std::span<const std::string_view> names) {
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            joined += i + 1 == names.size() ? " or " : ", ";
        }
        joined += names[i];
    }
    return joined;
}

}  // namespace forms::messages
