#include "window_state.hpp"

#include "test_support/bounded_send.hpp"
#include "test_support/screenshot.hpp"
#include "test_support/text_extent.hpp"
#include "test_support/window_controls.hpp"

#include <cstddef>
#include <vector>

EditSelection SelectionOf(HWND edit) {
    // The message writes both ends through the pointers, in full 32 bits; its return value has
    // room for only 16 bits each.
    EditSelection selection{};
    support::SendWithin(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start),
                        reinterpret_cast<LPARAM>(&selection.end));
    return selection;
}

LONG WidthOf(HWND window) {
    return support::SizeOf(support::ScreenRectOf(window)).cx;
}

LONG HeightOf(HWND window) {
    return support::SizeOf(support::ScreenRectOf(window)).cy;
}

HFONT FontOf(HWND control) {
    return reinterpret_cast<HFONT>(support::SendWithin(control, WM_GETFONT, 0, 0));
}

SIZE TextExtent(HWND control, std::wstring_view text) {
    return support::LineExtent(FontOf(control), text);
}

int InkIn(const RECT& screenRect) {
    const support::ScreenPixels shown = support::CopyFromScreen(screenRect);
    const COLORREF background = GetSysColor(COLOR_BTNFACE);
    int ink = 0;
    for (UINT row = 0; row < shown.height; ++row) {
        // Rows start a stride apart, which can exceed three bytes per pixel times the width: with
        // a stride of 16, row 2 starts at byte 32. Each pixel is stored blue, green, red.
        const BYTE* pixel = shown.bgr.data() + static_cast<std::size_t>(row) * shown.stride;
        for (UINT column = 0; column < shown.width; ++column, pixel += 3) {
            const bool isBackground = pixel[0] == GetBValue(background) &&
                                      pixel[1] == GetGValue(background) &&
                                      pixel[2] == GetRValue(background);
            ink += isBackground ? 0 : 1;
        }
    }
    return ink;
}
