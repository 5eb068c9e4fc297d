#pragma once

// What it takes to make a stone of each level from 1 to 12. Every value is a
// ready-made text; nothing is computed. Texts are Windows-1251 bytes, and a
// multi-line text joins its lines with LF CR ("\n\r", in that order).

#include <array>
#include <cstddef>
#include <exception>
#include <string_view>

namespace requirements {

inline constexpr std::size_t LevelCount = 12;

// "1" to "12": the key at index i is level i + 1. A constant of each source
// that uses it, not an inline variable: an inline one is put in a shared
// (COMDAT) section named after it, which the released build's link-time
// optimisation leaves without its symbol, and the linker warned of that.
constexpr std::array<std::string_view, LevelCount> LevelKeys = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
};

// For each level, four lines: level-1 stones, level-5 stones, price made from
// level-1 stones, price made from level-5 stones; "?" where none applies.
extern const std::array<std::string_view, LevelCount> RequirementTexts;

// Names the four lines of a requirement text, in the same order.
extern const std::string_view LegendText;

// The index of the level key that the whole typed text equals, case ignored,
// or -1 when it equals none. Nothing is trimmed or parsed.
[[nodiscard]] int FindLevel(std::string_view typed) noexcept;

// What RequirementText throws for an index that FindLevel never returns. It
// holds no text of its own, so throwing it needs no allocation and brings
// none of the standard exception classes' string machinery into the program.
// Defined here, so that its virtual functions are compiled only where it is
// thrown: a program built without exceptions then holds no trace of it, nor
// of std::exception and its type information.
class LevelIndexError : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "requirement text index out of range"; }
};

// The requirement text of a level index from FindLevel; any other index throws
// LevelIndexError (or, built without exceptions, aborts).
[[nodiscard]] std::string_view RequirementText(int index);

}  // namespace requirements
