// Any text gives -1..11, and i exactly when the text equals LevelKeys[i] with
// ASCII case ignored; -1 exactly when it equals none of the keys.

#include "requirements/requirements.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr char asciiLower(char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, asciiLower, asciiLower);
}

int expectedLevel(std::string_view typed) {
    const auto& keys = requirements::LevelKeys;
    const auto position = std::ranges::distance(
        keys.begin(), std::ranges::find_if(keys, [typed](std::string_view key) {
            return equalIgnoringAsciiCase(typed, key);
        }));
    return position == std::ranges::ssize(keys) ? -1 : static_cast<int>(position);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const int found = requirements::FindLevel(typed);
    if (found < -1 || found >= static_cast<int>(requirements::LevelCount) ||
        found != expectedLevel(typed)) {
        std::abort();
    }
    return 0;
}
