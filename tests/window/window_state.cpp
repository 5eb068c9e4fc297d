#include "window_state.hpp"

#include "test_support/text_extent.hpp"

EditSelection SelectionOf(HWND edit) {
    EditSelection selection{};
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start),
                 reinterpret_cast<LPARAM>(&selection.end));
    return selection;
}

RECT ScreenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

LONG WidthOf(HWND window) {
    const RECT rect = ScreenRect(window);
    return rect.right - rect.left;
}

LONG HeightOf(HWND window) {
    const RECT rect = ScreenRect(window);
    return rect.bottom - rect.top;
}

HFONT FontOf(HWND control) {
    return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

SIZE TextExtent(HWND control, std::wstring_view text) {
    return support::LineExtent(FontOf(control), text);
}
