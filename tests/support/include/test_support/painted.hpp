#pragma once

// Whether another process's window has drawn what it was last told to show:
// a picture of it taken before then may hold a control not yet drawn, and on
// a slow machine no pause between two of its paints is too long to happen.

#include "test_support/waiting.hpp"

#include <windows.h>

#include <chrono>

namespace support {

// Whether some part of WINDOW, or of a window in it, is still to be painted.
// The system keeps each window's update region itself, so asking sends the
// program no message.
[[nodiscard]] bool WaitsForPaint(HWND window);

// Waits until nothing of WINDOW is left to paint and its thread has answered
// a message since, so that a paint it had begun has ended too. False when
// that did not come about within LIMIT; POLL_EVERY as TryWaitFor takes it.
[[nodiscard]] bool TryWaitForPainted(HWND window, std::chrono::milliseconds limit = WaitLimit,
                                     std::chrono::milliseconds pollEvery = PollEvery);

}  // namespace support
