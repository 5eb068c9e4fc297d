#pragma once

// Waiting on another process's window, which moves in its own time.

#include <windows.h>

#include <chrono>
#include <functional>

namespace proof {

// Polls until the condition holds; false when the time ran out first.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(10));

// Puts the window in front, where input goes; throws if it will not go.
void BringToFront(HWND window);

// Puts the mouse pointer there and waits until the system has it there, so
// that a click sent next lands on that point and not where the pointer was.
void MovePointerTo(POINT screenPoint);

}  // namespace proof
