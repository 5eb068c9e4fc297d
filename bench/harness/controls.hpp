#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Reaching the controls of another process's window. The system carries the
// texts of WM_GETTEXT and WM_SETTEXT across processes.

// The child window of `parent` of the window class `className` (a versioned
// class such as "6.0.0.0!Button" counts as "Button") whose text is `caption`,
// or nullptr.
[[nodiscard]] HWND findControlByCaption(HWND parent, std::wstring_view className,
                                        std::wstring_view caption);

// The child window of that class whose top-left corner, in client coordinates,
// is nearest to `designPosition` given in pixels at 96 pixels per inch and
// scaled to the screen's resolution; nullptr when there is none of that class.
[[nodiscard]] HWND findControlNearest(HWND parent, std::wstring_view className,
                                      POINT designPosition);

[[nodiscard]] std::wstring windowText(HWND window);
void setWindowText(HWND window, const std::wstring& text);
