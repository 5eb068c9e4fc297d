#include "window_state.hpp"

#include "test_support/text_extent.hpp"

#include <vector>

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

int InkIn(const RECT& screenRect) {
    const LONG width = screenRect.right - screenRect.left;
    const LONG height = screenRect.bottom - screenRect.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, screenRect.left, screenRect.top, SRCCOPY);
    GdiFlush();
    const COLORREF background = GetSysColor(COLOR_BTNFACE);
    // A DIB's pixels are blue, green, red and an unused byte.
    const DWORD backgroundPixel = static_cast<DWORD>(GetBValue(background)) |
                                  static_cast<DWORD>(GetGValue(background)) << 8 |
                                  static_cast<DWORD>(GetRValue(background)) << 16;
    const auto* pixels = static_cast<const DWORD*>(bits);
    int ink = 0;
    for (LONG i = 0; i < width * height; ++i) {
        ink += (pixels[i] & 0xffffffU) != backgroundPixel ? 1 : 0;
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ink;
}
