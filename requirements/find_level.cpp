#include "requirements/requirements.hpp"

#include <algorithm>

namespace requirements {
namespace {

// Case folding for Windows-1251: Latin A-Z, Cyrillic А-Я and Ё.
constexpr unsigned char foldCase(unsigned char c) noexcept {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF)) {
        return static_cast<unsigned char>(c + 0x20);
    }
    if (c == 0xA8) {
        return 0xB8;
    }
    return c;
}

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b) noexcept {
    return std::ranges::equal(a, b, [](char x, char y) {
        return foldCase(static_cast<unsigned char>(x)) == foldCase(static_cast<unsigned char>(y));
    });
}

}  // namespace

int FindLevel(std::string_view typed) noexcept {
    for (std::size_t i = 0; i < LevelCount; ++i) {
        // std::ranges::equal compares the sizes first, so a long text costs
        // no more than a short one.
        if (equalIgnoringCase(typed, LevelKeys[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace requirements
