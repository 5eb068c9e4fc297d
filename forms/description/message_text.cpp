#include "message_text.hpp"


namespace forms::messages {
namespace {

constexpr std::size_t longestQuotedToken = 40;

}  // namespace

std::string Quoted(std::string_view token) {
    // Exactly 40 bytes pass whole; 41 become the first 40 followed by "...".
    const bool cut = token.size() > longestQuotedToken;
    std::string quoted(1, '\'');
    quoted += token.substr(0, longestQuotedToken);
    quoted += cut ? "...'" : "'";
    return quoted;
}

std::string JoinWithOr(std::span<const std::string_view> names) {
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // For three names, i = 1 adds a comma and i = 2, the last, adds " or ".
            joined += i + 1 == names.size() ? " or " : ", ";
        }
        joined += names[i];
    }
    return joined;
}

}  // namespace forms::messages
