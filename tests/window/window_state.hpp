#pragma once

// What a window shows, read through the Win32 API as any other program
// (a screen reader, say) would read it.

#include <windows.h>

#include <string>
#include <string_view>

struct EditSelection {
    DWORD start;
    DWORD end;
    bool operator==(const EditSelection&) const = default;
};
[[nodiscard]] EditSelection SelectionOf(HWND edit);

[[nodiscard]] RECT ScreenRect(HWND window);
[[nodiscard]] LONG WidthOf(HWND window);
[[nodiscard]] LONG HeightOf(HWND window);

// The size of one line of text in the font the control draws with.
[[nodiscard]] SIZE TextExtent(HWND control, std::wstring_view text);

[[nodiscard]] HFONT FontOf(HWND control);

// How many pixels of a rectangle of the screen are not the form's background
// colour: what is drawn there.
[[nodiscard]] int InkIn(const RECT& screenRect);
