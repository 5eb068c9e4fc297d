// Any text gives -1..11, and i exactly when the text equals LevelKeys[i] with
// Windows-1251 case ignored; -1 exactly when it equals none of the keys.

#include "requirements/requirements.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Windows-1251's capital letters, and at the same place each one's small
// letter: Latin A-Z, Cyrillic А-Я (0xC0-0xDF) and Ё (0xA8).
constexpr std::string_view capitals =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF"
    "\xA8";
constexpr std::string_view smallLetters =
    "abcdefghijklmnopqrstuvwxyz"
    "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF"
    "\xB8";
static_assert(capitals.size() == smallLetters.size());

char smallLetter(char c) noexcept {
    const std::size_t at = capitals.find(c);
    return at == std::string_view::npos ? c : smallLetters[at];
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, smallLetter, smallLetter);
}

int expectedLevel(std::string_view typed) {
    const auto& keys = requirements::LevelKeys;
    const auto position = std::ranges::distance(
        keys.begin(), std::ranges::find_if(keys, [typed](std::string_view key) {
            return equalIgnoringCase(typed, key);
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
