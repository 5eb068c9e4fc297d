#pragma once

// The window as it must be laid out at 96, 120 and 144 pixels per inch: the
// form's published figures, written out as numbers rather than worked out
// again, so that a fault in the resolution rule cannot hide in its
// expectation. At 96 they are the design's; elsewhere the font's height is
// the design's scaled by the resolutions, and every place and size the
// design's scaled by the text height of that font (MS Sans Serif's, which
// comes in steps: 16 pixels at 120, 20 at 144) to the design's 13.

#include "oracle/main_form.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace oracle {

// A control's place in the form's client area. A label takes the size of
// the text it shows, so its width and height are left at 0 here.
struct Place {
    int left, top, width, height;
};

struct LaidOut {
    int pixelsPerInch;
    int fontHeight;  // the form's font as asked for (negative: without leading)
    int textHeight;  // a line of that font, which the layout follows
    int clientWidth, clientHeight;
    std::array<Place, Controls.size()> places;  // in Controls' order
};

inline constexpr std::array<LaidOut, 3> LaidOutAt = {{
    {96, -11, 13, 223, 198, {{
        {8, 8, 129, 21},     // Edit1
        {144, 8, 65, 41},    // Button1
        {8, 32, 129, 17},    // Button2
        {0, 64, 0, 0},       // Label4
        {8, 80, 65, 17},     // Button3
        {72, 80, 65, 17},    // Button4
        {8, 96, 0, 0},       // Label2
        {152, 96, 0, 0},     // Label1
        {0, 184, 0, 0},      // Label5
        {136, 184, 0, 0},    // Label3
    }}},
    {120, -14, 16, 274, 244, {{
        {10, 10, 159, 26},
        {177, 10, 80, 50},
        {10, 39, 159, 21},
        {0, 79, 0, 0},
        {10, 98, 80, 21},
        {89, 98, 80, 21},
        {10, 118, 0, 0},
        {187, 118, 0, 0},
        {0, 226, 0, 0},
        {167, 226, 0, 0},
    }}},
    {144, -17, 20, 343, 305, {{
        {12, 12, 198, 32},
        {222, 12, 100, 63},
        {12, 49, 198, 26},
        {0, 98, 0, 0},
        {12, 123, 100, 26},
        {111, 123, 100, 26},
        {12, 148, 0, 0},
        {234, 148, 0, 0},
        {0, 283, 0, 0},
        {209, 283, 0, 0},
    }}},
}};

static_assert(LaidOutAt[0].pixelsPerInch == Form1.pixelsPerInch &&
                  LaidOutAt[0].fontHeight == Form1.fontHeight &&
                  LaidOutAt[0].textHeight == Form1.textHeight &&
                  LaidOutAt[0].clientWidth == Form1.clientWidth &&
                  LaidOutAt[0].clientHeight == Form1.clientHeight,
              "at 96 pixels per inch the window is as designed");

[[nodiscard]] constexpr bool StandsAsDesigned(const Control& design, const Place& place) {
    const bool sized = !SizesToText(design);
    return place.left == design.left && place.top == design.top &&
           place.width == (sized ? design.width : 0) && place.height == (sized ? design.height : 0);
}

[[nodiscard]] constexpr bool EveryControlStandsAsDesignedAt96() {
    for (std::size_t index = 0; index < Controls.size(); ++index) {
        if (!StandsAsDesigned(Controls[index], LaidOutAt[0].places[index])) {
            return false;
        }
    }
    return true;
}

static_assert(EveryControlStandsAsDesignedAt96(),
              "at 96 pixels per inch every control stands where the design puts it");

// The layout at that resolution; throws std::out_of_range for one not here.
[[nodiscard]] inline const LaidOut& LaidOutFor(int pixelsPerInch) {
    const auto* const found = std::ranges::find(LaidOutAt, pixelsPerInch, &LaidOut::pixelsPerInch);
    if (found == LaidOutAt.end()) {
        throw std::out_of_range("no layout is written down for " + std::to_string(pixelsPerInch) +
                                " pixels per inch");
    }
    return *found;
}

}  // namespace oracle
