/*
 * Measures text in pixels as a font would show it, on a screen device context. Both functions hand
 * their measuring call to one helper, which selects the font, and puts the old one back before the
 * context is released.
 */
#include "test_support/text_extent.hpp"

namespace support {
namespace {

// Runs MEASURE on a screen device context that has FONT selected.
template <class Measure>
SIZE MeasuredOnTheScreen(HFONT font, Measure measure) {
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    const SIZE size = measure(screen);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return size;
}

}  // namespace

// Takes the text as a single line: line breaks in it start no new one.
SIZE LineExtent(HFONT font, std::wstring_view text) {
    return MeasuredOnTheScreen(font, [text](HDC screen) {
        SIZE size{};
        GetTextExtentPoint32W(screen, text.data(), static_cast<int>(text.size()), &size);
        return size;
    });
}

SIZE LinesExtent(HFONT font, std::wstring_view text) {
    return MeasuredOnTheScreen(font, [text](HDC screen) {
        RECT bounds{};
        // DT_CALCRECT draws nothing and only grows the rectangle to fit the lines. DT_NOPREFIX
        // measures an ampersand as a character, not as an underline mark.
        DrawTextW(screen, text.data(), static_cast<int>(text.size()), &bounds,
                  DT_CALCRECT | DT_LEFT | DT_NOPREFIX);
        return SIZE{bounds.right - bounds.left, bounds.bottom - bounds.top};
    });
}

}  // namespace support
