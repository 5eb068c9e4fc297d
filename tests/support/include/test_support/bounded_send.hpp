#pragma once

// Messages sent to another process's window, each with a time limit: a
// program that stops answering fails the call that waited for it, and the
// failure names the message and the window, instead of the test hanging.
// The one bounded send of the library, the pair of the bounded wait
// (waiting.hpp) and named alike: TrySendWithin gives nothing where
// SendWithin throws.

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

namespace support {

// How long a window may take to answer an ordinary message.
inline constexpr std::chrono::milliseconds AnswerLimit = std::chrono::seconds(10);

// The message's result, or nothing when the window gave no answer within
// LIMIT (stretched by TimeLimit).
[[nodiscard]] std::optional<DWORD_PTR> TrySendWithin(HWND window, UINT message, WPARAM wParam,
                                                     LPARAM lParam,
                                                     std::chrono::milliseconds limit = AnswerLimit);

// The same, throwing std::runtime_error that names the message and the window.
DWORD_PTR SendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                     std::chrono::milliseconds limit = AnswerLimit);

// "BM_CLICK", or the number of a message without a name here.
[[nodiscard]] std::string MessageName(UINT message);

// The window's handle, class, caption and process, read without sending it
// anything, so that describing a hung window cannot hang too.
[[nodiscard]] std::string DescribeWindow(HWND window);

}  // namespace support
