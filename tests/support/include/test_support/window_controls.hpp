#pragma once

// The controls of a window, found from any process by what the system knows
// of them: their class and their place.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace support {

// The top-level windows that a process owns, visible or not.
[[nodiscard]] std::vector<HWND> TopLevelWindowsOf(DWORD processId);

// Every child window, children's children included, in the system's order.
[[nodiscard]] std::vector<HWND> ChildrenOf(HWND parent);

// The window's class without the version visual styles put before it
// ("6.0.0.0!Button" is "Button").
[[nodiscard]] std::wstring ClassNameOf(HWND window);

// Whether the window is of that class, versioned or not; the system's class
// names ignore case.
[[nodiscard]] bool IsOfClass(HWND window, std::wstring_view className);

// The window's rectangle on the screen, frame included.
[[nodiscard]] RECT ScreenRectOf(HWND window);

// The window's client area on the screen.
[[nodiscard]] RECT ClientRectOnScreen(HWND window);

[[nodiscard]] SIZE SizeOf(const RECT& rect);

// The control's rectangle in its parent's client coordinates.
[[nodiscard]] RECT PlaceInParent(HWND control, HWND parent);

// The screen's pixels per inch, which the window's design pixels scale by.
[[nodiscard]] int ScreenPixelsPerInch();

}  // namespace support
