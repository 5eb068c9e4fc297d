#pragma once

// What stops a reading: the syntax reports it for the lines, the reader for their meaning.

#include <cstddef>
#include <string>

namespace forms {

struct DescriptionError {
    int line = 0;  // 1-based; 0 when the fault belongs to no single line
    std::string message;
};

// The longest line a description may hold, in bytes, line end not counted.
inline constexpr std::size_t MaxLineLength = 4096;

}  // namespace forms
