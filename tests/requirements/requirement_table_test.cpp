/*
 * Checks the requirement table and its legend in two ways: against the values recorded in the
 * oracle, and against the arithmetic that ties one level to the next. splitLines first cuts each
 * text at its LF CR separators, and the pieces are then compared as strings or parsed by number.
 * Table index i stands for level i + 1, so index 11 is the last of the twelve levels.
 */
#include "oracle/main_form.hpp"
#include "requirements/requirements.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using requirements::LegendText;
using requirements::LevelCount;
using requirements::LevelIndexError;
using requirements::LevelKeys;
using requirements::RequirementText;
using requirements::RequirementTexts;

namespace {

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        // On the last piece separator is npos, and substr limits the oversized length to what is
        // left. Empty input gives one empty line and a trailing separator an empty last line, so
        // the line counts in the tests notice a stray separator.
        const std::size_t separator = text.find("\n\r", start);
        lines.emplace_back(text.substr(start, separator - start));
        if (separator == std::string_view::npos) {
            return lines;
        }
        start = separator + 2;
    }
}

std::optional<std::uint64_t> number(const std::string& value) {
    std::uint64_t n = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole string has to be a number: "?", an empty string, trailing characters or a value
    // past 64 bits give nothing, which compares unequal to any expected number.
    if (error != std::errc{} || end != value.data() + value.size()) {
        return std::nullopt;
    }
    return n;
}

// The four values and the three two-byte separators between them.
std::size_t joinedLength(const oracle::Level& level) {
    // Four values start the sum at 2 * 3 = 6 bytes, before their own lengths are added.
    return std::accumulate(level.values.begin(), level.values.end(),
                           2 * (level.values.size() - 1),
                           [](std::size_t sum, std::string_view value) { return sum + value.size(); });
}

// Decodes the Windows-1251 letters the legend uses (Cyrillic А..я) to UTF-8.
std::string utf8FromCp1251(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else if (c >= 0xC0) {
            // 0xC0 becomes U+0410, bytes D0 90, and 0xFF becomes U+044F, bytes D1 8F, so two UTF-8
            // bytes are enough for the whole range.
            const unsigned code = 0x410u + (c - 0xC0u);
            out += static_cast<char>(0xC0u | (code >> 6));
            out += static_cast<char>(0x80u | (code & 0x3Fu));
        } else {
            ADD_FAILURE() << "unexpected byte " << unsigned{c};
        }
    }
    return out;
}

}  // namespace

TEST(RequirementTable, EveryRowMatchesThePublishedValues) {
    ASSERT_EQ(oracle::Levels.size(), LevelCount);
    for (std::size_t i = 0; i < LevelCount; ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const oracle::Level& row = oracle::Levels[i];
        EXPECT_EQ(LevelKeys[i], row.key);
        EXPECT_EQ(RequirementTexts[i].size(), joinedLength(row));
        const std::vector<std::string> lines = splitLines(RequirementTexts[i]);
        ASSERT_EQ(lines.size(), 4u) << "three LF CR separators, four values";
        for (std::size_t v = 0; v < 4; ++v) {
            EXPECT_EQ(lines[v], row.values[v]);
        }
        EXPECT_EQ(RequirementTexts[i].find('\r'), RequirementTexts[i].find("\n\r") + 1);
        EXPECT_NE(RequirementTexts[i].back(), '\r');
        EXPECT_EQ(RequirementText(static_cast<int>(i)), RequirementTexts[i]);
    }
}

TEST(RequirementTable, ValuesFollowTheCraftingRules) {
    // Going up one level multiplies the level-1 stones by 3, 4, 5 or 6.
    const std::uint64_t factor[LevelCount] = {0, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6};
    std::uint64_t levelOneStones = 1;
    for (std::size_t i = 0; i < LevelCount; ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        if (i > 0) {
            // Runs through 3, 9 and 27 to 108 at level 5, and reaches 7,776,000 at level 12.
            levelOneStones *= factor[i];
        }
        const std::vector<std::string> lines = splitLines(RequirementTexts[i]);
        ASSERT_EQ(lines.size(), 4u);
        if (i == 0) {
            EXPECT_EQ(lines[0], "?");
            EXPECT_EQ(number(lines[2]), 530u) << "the price of one level-1 stone";
        } else {
            EXPECT_EQ(number(lines[0]), levelOneStones);
            EXPECT_EQ(number(lines[2]), levelOneStones * 530);
        }
        if (i < 4) {
            EXPECT_EQ(lines[1], "?");
            EXPECT_EQ(lines[3], "?");
        } else {
            // 108 is 3 * 3 * 3 * 4, the level-1 stones in one level-5 stone, so level 5 itself
            // needs 1 stone and costs 60000.
            ASSERT_EQ(levelOneStones % 108, 0u);
            const std::uint64_t levelFiveStones = levelOneStones / 108;
            EXPECT_EQ(number(lines[1]), levelFiveStones);
            EXPECT_EQ(number(lines[3]), levelFiveStones * 60000);
        }
    }
}

TEST(RequirementTable, LargestValuesNeedMoreThan32Bits) {
    const std::vector<std::string> lines = splitLines(RequirementTexts[11]);
    ASSERT_EQ(lines.size(), 4u);
    // 7,776,000 / 108 = 72,000 level-5 stones at 60000 each, just above the 32-bit limit of
    // 4,294,967,295.
    EXPECT_EQ(number(lines[3]), 4'320'000'000u);
    EXPECT_GT(number(lines[3]).value_or(0), std::uint64_t{UINT32_MAX});
}

TEST(RequirementTable, LegendIsFourWindows1251Lines) {
    // Counted in bytes: 70 for the four lines and 6 for the three separators.
    EXPECT_EQ(LegendText.size(), 76u);
    const std::vector<std::string> lines = splitLines(LegendText);
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        EXPECT_EQ(utf8FromCp1251(lines[line]), oracle::LegendLines.at(line).utf8) << "line " << line;
    }
}

TEST(RequirementTable, IndexOutsideTheTableThrows) {
    // -1 and 12 are the nearest indexes outside 0 to 11.
    for (const int index : {-1, 12, 1000, INT32_MIN}) {
        EXPECT_THROW((void)RequirementText(index), LevelIndexError) << index;
    }
}
