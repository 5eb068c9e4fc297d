#pragma once

// What a window shows, read through the Win32 API as any other program
// (a screen reader, say) would read it. The windows are the form the test
// made on its own thread, so a message sent to them is a direct call that
// waits on no other thread, and needs no time limit.

#include <windows.h>

#include <string>
#include <string_view>

struct EditSelection {
    DWORD start;
    DWORD end;
    bool operator==(const EditSelection&) const = default;
};
[[nodiscard]] EditSelection SelectionOf(HWND edit);

[[nodiscard]] LONG WidthOf(HWND window);
[[nodiscard]] LONG HeightOf(HWND window);

// The size of one line of text in the font the control draws with.
[[nodiscard]] SIZE TextExtent(HWND control, std::wstring_view text);

[[nodiscard]] HFONT FontOf(HWND control);

// How many pixels of a rectangle of the screen are not the form's background
// colour: what is drawn there.
[[nodiscard]] int InkIn(const RECT& screenRect);
