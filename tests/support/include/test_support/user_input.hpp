#pragma once

// Input as the user gives it: through SendInput, into the system's input
// queue, to whichever window is in front and has the focus.

#include <windows.h>

#include <initializer_list>
#include <string_view>

namespace support {

// Puts the window in front, where input goes; false if it will not go.
[[nodiscard]] bool TryBringToFront(HWND window);

// Each character as a Unicode keystroke (down and up).
void TypeText(std::wstring_view text);

// Presses and releases a key while holding the given keys (VK_SHIFT, VK_MENU).
void PressKey(WORD key, std::initializer_list<WORD> held = {});

// Moves the mouse to a point on the screen and clicks the left button there.
void ClickAt(POINT point);

// The centre of a window, in screen coordinates.
[[nodiscard]] POINT CentreOf(HWND window);

// Puts the mouse pointer there and waits until the system has it there, so
// that a click sent next lands on that point and not where the pointer was;
// false when it did not get there.
[[nodiscard]] bool TryMovePointerTo(POINT screenPoint);

}  // namespace support
