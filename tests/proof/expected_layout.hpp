#pragma once

// The window as the resolution rule lays it out on a screen of a given
// resolution, worked out from the oracle's design with the form's font made
// here, in the test's own process: what a start of the program at that
// resolution must show.

#include "oracle/main_form.hpp"

#include <windows.h>

#include <string>

namespace proof {

// The form's font as a screen of that resolution should have it.
class ExpectedFont {
public:
    explicit ExpectedFont(int pixelsPerInch);
    ~ExpectedFont();
    ExpectedFont(const ExpectedFont&) = delete;
    ExpectedFont& operator=(const ExpectedFont&) = delete;

    // The height asked for, the design's scaled by the resolutions.
    [[nodiscard]] int Height() const { return height_; }
    // The height of a line of text, which the layout follows.
    [[nodiscard]] int TextHeight() const;
    // The height of the font the system made (tmHeight), as the probe reads a control's.
    [[nodiscard]] int RealisedHeight() const;
    // The size of a label's text on the screen: an empty one is one blank.
    [[nodiscard]] SIZE LabelExtent(const std::wstring& text) const;

private:
    int height_;
    HFONT font_;
};

class ExpectedLayout {
public:
    explicit ExpectedLayout(int pixelsPerInch);

    [[nodiscard]] const ExpectedFont& Font() const { return font_; }
    // Design pixels on this screen.
    [[nodiscard]] int Scaled(int designPixels) const;
    [[nodiscard]] SIZE ClientSize() const;
    // The control's place in the client area; a label's size is that of the
    // text it shows.
    [[nodiscard]] RECT PlaceOf(const oracle::Control& design, const std::wstring& shown) const;

private:
    int pixelsPerInch_;
    ExpectedFont font_;
    int textHeight_;
};

}  // namespace proof
