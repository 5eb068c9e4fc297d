#pragma once

// Waiting on the system and on other processes' windows, which move in their
// own time.

#include <windows.h>

#include <chrono>
#include <functional>
#include <string_view>

namespace support {

// Polls until the condition holds; false when the time (stretched by
// TimeLimit) ran out first. WHAT names the awaited state for the case
// watchdog ("the window in front"). Between polls it sleeps POLL_EVERY, or
// with zero only gives up its turn, for a caller that times what it waits for.
[[nodiscard]] bool WaitUntil(std::string_view what, const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(10),
                             std::chrono::milliseconds pollEvery = std::chrono::milliseconds(10));

// The same, throwing std::runtime_error that names WHAT and the limit.
void WaitFor(std::string_view what, const std::function<bool()>& condition,
             std::chrono::milliseconds limit = std::chrono::seconds(10));

// Puts the window in front, where input goes; false if it will not go.
[[nodiscard]] bool BringToFront(HWND window);

}  // namespace support
