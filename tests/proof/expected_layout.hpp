#pragma once

// The window as a start at a given resolution must show it: the oracle's
// layout written down for that resolution (oracle/laid_out.hpp), with the
// form's font made here, in the test's own process, for what depends on the
// fonts the system has: how large a label's text is, and how high the font
// it realises.

#include "oracle/laid_out.hpp"
#include "oracle/main_form.hpp"

#include <windows.h>

#include <string>

namespace proof {

// The form's font as the layout at a resolution asks for it.
class ExpectedFont {
public:
    explicit ExpectedFont(const oracle::LaidOut& layout);
    ~ExpectedFont();
    ExpectedFont(const ExpectedFont&) = delete;
    ExpectedFont& operator=(const ExpectedFont&) = delete;

    // The height asked for.
    [[nodiscard]] int Height() const { return height_; }
    // The height of a line of text in the font the system made.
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
    // Throws for a resolution the oracle has no layout for.
    explicit ExpectedLayout(int pixelsPerInch);

    [[nodiscard]] const oracle::LaidOut& Written() const { return layout_; }
    [[nodiscard]] const ExpectedFont& Font() const { return font_; }
    [[nodiscard]] SIZE ClientSize() const;
    // The control's place in the client area; a label's size is that of the
    // text it shows.
    [[nodiscard]] RECT PlaceOf(const oracle::Control& design, const std::wstring& shown) const;

private:
    const oracle::LaidOut& layout_;
    ExpectedFont font_;
};

}  // namespace proof
