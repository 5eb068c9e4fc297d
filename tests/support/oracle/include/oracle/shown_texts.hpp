#pragma once

// The oracle's texts of several lines as a window shows them: a label's
// text joins its lines with CR LF, whatever its caption was given.

#include "oracle/main_form.hpp"

#include <string>
#include <string_view>

namespace oracle {

template <class Lines, class Line>
std::wstring ShownLines(const Lines& lines, Line wide) {
    std::wstring shown;
    for (const auto& line : lines) {
        if (!shown.empty()) {
            shown += L"\r\n";
        }
        shown += wide(line);
    }
    return shown;
}

inline std::wstring ShownLegend() {
    return ShownLines(LegendLines, [](const Text& line) { return std::wstring(line.wide); });
}

// The values label showing a level; its digits and "?" are the same in
// every encoding, so they widen one for one.
inline std::wstring ShownValues(const Level& level) {
    return ShownLines(level.values, [](std::string_view line) {
        return std::wstring(line.begin(), line.end());
    });
}

}  // namespace oracle
