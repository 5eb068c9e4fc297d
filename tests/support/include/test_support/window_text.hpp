#pragma once

// A window's text read and written as any other program (a screen reader,
// say) would, through the wide API, so no code page comes between.

#include "test_support/bounded_send.hpp"

#include <windows.h>

#include <chrono>
#include <string>
#include <string_view>

namespace support {

// The text the system keeps for the window (GetWindowTextW). For a window
// of another process, a label's caption say, it takes no message, so it
// costs that window nothing; for one's own windows it asks them.
[[nodiscard]] std::wstring WindowText(HWND window);

// Each limit below is stretched by TimeLimit; a window that does not answer
// within it makes the call throw std::runtime_error naming the message and
// the window. For texts it only guards against waiting for ever: a window
// may take a while to take or give a long text.
inline constexpr std::chrono::milliseconds TextLimit = std::chrono::seconds(60);

// The text the window itself gives (WM_GETTEXT): the only way to another
// process's edit's text.
[[nodiscard]] std::wstring TextOf(HWND window, std::chrono::milliseconds limit = TextLimit);

void SetTextOf(HWND window, std::wstring_view text, std::chrono::milliseconds limit = TextLimit);

// A click on a button sent as BM_CLICK (no real input), returning once its
// handler has run in its program.
void SendClick(HWND button, std::chrono::milliseconds limit = AnswerLimit);

// Whether the window's thread takes and answers a message in that time.
inline constexpr std::chrono::milliseconds ResponsiveLimit = std::chrono::seconds(5);
[[nodiscard]] bool Answers(HWND window, std::chrono::milliseconds limit = ResponsiveLimit);

}  // namespace support
