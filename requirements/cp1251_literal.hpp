#pragma once

// Turns a UTF-8 string literal into its Windows-1251 bytes at compile time,
// so the sources stay readable whichever compiler builds them. A character
// that Windows-1251 does not hold (beyond ASCII and the Russian alphabet)
// stops the build.

#include <array>
#include <cstddef>
#include <string_view>

namespace requirements {

// Not constexpr: reaching it while a literal is converted stops the build.
void onlyAsciiAndRussianLettersAreAllowed();

template <std::size_t Capacity>
class Cp1251Literal {
public:
    consteval explicit Cp1251Literal(const char8_t (&utf8)[Capacity]) {
        for (std::size_t i = 0; i + 1 < Capacity;) {
            const unsigned lead = utf8[i];
            if (lead < 0x80) {
                push(lead);
                i += 1;
                continue;
            }
            if ((lead & 0xE0u) != 0xC0u || i + 2 >= Capacity) {
                onlyAsciiAndRussianLettersAreAllowed();
            }
            push(fromCodePoint(((lead & 0x1Fu) << 6) | (utf8[i + 1] & 0x3Fu)));
            i += 2;
        }
    }

    [[nodiscard]] constexpr std::string_view View() const { return {bytes_.data(), size_}; }

private:
    static consteval unsigned fromCodePoint(unsigned codePoint) {
        if (codePoint >= 0x410 && codePoint <= 0x44F) {
            return codePoint - 0x410 + 0xC0;  // А..я
        }
        if (codePoint == 0x401) {
            return 0xA8;  // Ё
        }
        if (codePoint == 0x451) {
            return 0xB8;  // ё
        }
        onlyAsciiAndRussianLettersAreAllowed();
        return 0;
    }

    consteval void push(unsigned byte) { bytes_[size_++] = static_cast<char>(byte); }

    std::array<char, Capacity> bytes_{};
    std::size_t size_ = 0;
};

}  // namespace requirements
