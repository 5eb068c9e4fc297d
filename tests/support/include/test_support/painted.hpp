#pragma once

// Whether another process's window has drawn what it was last told to show:
// a picture of it taken before then may hold a control not yet drawn, and on
// a slow machine no pause between two of its paints is too long to happen.

#include <windows.h>

#include <chrono>

namespace support {

// Waits until neither WINDOW nor any window in it has a part still to be
// painted, and its thread has answered a message since, so that a paint it
// had begun has ended too. False when that did not come about within LIMIT
// (stretched by TimeLimit).
[[nodiscard]] bool WaitUntilPainted(HWND window,
                                    std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace support
