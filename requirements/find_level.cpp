#include "requirements/requirements.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace requirements {

// Not constexpr: reaching it while the lookup's table is built stops the build.
void twoKeysOfOneLengthEndAlike();

namespace {

// Case folding for Windows-1251: Latin A-Z, Cyrillic А-Я and Ё. Today's keys
// are digits, which have no case, but FindLevel means what the platform's
// case-ignoring comparison of two Windows-1251 texts means, for any keys.
constexpr unsigned char foldCase(unsigned char c) noexcept {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF)) {
        return static_cast<unsigned char>(c + 0x20);
    }
    if (c == 0xA8) {
        return 0xB8;
    }
    return c;
}

consteval std::array<unsigned char, 256> foldTable() {
    std::array<unsigned char, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = foldCase(static_cast<unsigned char>(byte));
    }
    return table;
}

constexpr std::array<unsigned char, 256> folded = foldTable();

constexpr unsigned char fold(char c) noexcept {
    return folded[static_cast<unsigned char>(c)];
}

constexpr std::size_t longestKey = std::ranges::max(LevelKeys, {}, &std::string_view::size).size();

// For each text length and last byte, the one key that a text of that length
// ending in that byte can equal with case ignored, or noKey. A text equals a
// key only if their lengths are equal and their last bytes fold alike, so the
// lookup is one comparison with the key found here, its last byte already done.
using CandidateTable = std::array<std::array<std::uint8_t, 256>, longestKey + 1>;
constexpr std::uint8_t noKey = 0xFF;
static_assert(LevelCount < noKey);

consteval CandidateTable candidates() {
    CandidateTable table{};
    for (auto& row : table) {
        row.fill(noKey);
    }
    for (std::size_t key = 0; key < LevelCount; ++key) {
        const std::string_view text = LevelKeys[key];
        for (unsigned byte = 0; byte < 256; ++byte) {
            if (folded[byte] != fold(text.back())) {
                continue;
            }
            std::uint8_t& entry = table[text.size()][byte];
            if (entry != noKey) {
                twoKeysOfOneLengthEndAlike();
            }
            entry = static_cast<std::uint8_t>(key);
        }
    }
    return table;
}

constexpr CandidateTable candidateKey = candidates();

static_assert(std::ranges::none_of(LevelKeys, &std::string_view::empty),
              "an empty key would need a row of its own");

// All but the last bytes, which the candidate table has compared already.
constexpr bool leadingBytesFoldAlike(std::string_view typed, std::string_view key) noexcept {
    for (std::size_t i = 0; i + 1 < typed.size(); ++i) {
        if (fold(typed[i]) != fold(key[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

int FindLevel(std::string_view typed) noexcept {
    if (typed.empty() || typed.size() > longestKey) {
        return -1;
    }
    const std::uint8_t key = candidateKey[typed.size()][static_cast<unsigned char>(typed.back())];
    if (key == noKey || !leadingBytesFoldAlike(typed, LevelKeys[key])) {
        return -1;
    }
    return key;
}

}  // namespace requirements
