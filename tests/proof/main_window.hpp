#pragma once

// The program's main window seen from another process: its controls found by
// kind, caption and place, and their texts read and written through the wide
// messages.

#include <windows.h>

#include <chrono>
#include <string>
#include <string_view>

namespace proof {

struct MainWindow {
    HWND form;
    HWND edit;
    HWND calculate;
    HWND clear;
    HWND show;
    HWND hide;
    HWND values;   // empty at start, the right one of the two
    HWND legend;   // empty at start, the left one of the two
    HWND heading;
    HWND maker;
    HWND contact;
};

// Finds the controls of a window in its starting state, where the values and
// the legend are the two empty labels; throws when one is missing.
[[nodiscard]] MainWindow FindControls(HWND form);

// The text the window itself gives (WM_GETTEXT): the only way to an edit's.
[[nodiscard]] std::wstring TextOf(HWND window);
// The text the system keeps for the window (GetWindowTextW), which for a
// label is its caption. It takes no message, so it costs the window nothing.
[[nodiscard]] std::wstring CaptionOf(HWND window);
void SetTextOf(HWND window, std::wstring_view text);
void Press(HWND button);

// Whether the window's thread takes and answers a message in that time.
[[nodiscard]] bool Answers(HWND window,
                           std::chrono::milliseconds limit = std::chrono::seconds(5));

// A rectangle in the client coordinates of the form.
[[nodiscard]] RECT PlaceInForm(HWND control, HWND form);

}  // namespace proof
