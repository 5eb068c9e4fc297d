#pragma once

// A window's text read and written as any other program (a screen reader,
// say) would, through the wide API, so no code page comes between.

#include <windows.h>

#include <chrono>
#include <string>
#include <string_view>

namespace support {

// The text the system keeps for the window (GetWindowTextW). For a window
// of another process, a label's caption say, it takes no message, so it
// costs that window nothing; for one's own windows it asks them.
[[nodiscard]] std::wstring WindowText(HWND window);

// The text the window itself gives (WM_GETTEXT): the only way to another
// process's edit's text. Throws std::runtime_error when the window does not
// answer within the limit, which only guards against waiting for ever:
// a window may take a while to give a long text.
[[nodiscard]] std::wstring TextOf(HWND window,
                                  std::chrono::milliseconds limit = std::chrono::seconds(60));

void SetTextOf(HWND window, std::wstring_view text);

// A click on a button, returning once its handler has run in its program.
void Press(HWND button);

// Whether the window's thread takes and answers a message in that time.
[[nodiscard]] bool Answers(HWND window, std::chrono::milliseconds limit = std::chrono::seconds(5));

}  // namespace support
